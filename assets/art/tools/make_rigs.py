#!/usr/bin/env python3
"""Writes the rigs into assets/skeletons/ and the rig parts' sizes into assets/sprites.json.

    make_rigs.py [--check]

The animation names, durations and repeat counts already in each skeleton file are kept.
With --check nothing is written; the exit status is 1 when a file is not what the rig
sources make (so a hand edit of a generated file, or a forgotten run, shows in the tests).
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(HERE, "..", "gen"))

import characters  # noqa: E402
import rigs  # noqa: E402


def dump(obj, indent=0):
    """JSON with every object of plain values (a bone, a slot, a key) on one line."""
    pad = "  " * indent
    if isinstance(obj, dict) and obj and not all(isinstance(v, (str, int, float, bool)) for v in obj.values()):
        items = [f'{pad}  {json.dumps(k)}: {dump(v, indent + 1).lstrip()}' for k, v in obj.items()]
        return pad + "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(obj, list) and obj:
        items = [dump(v, indent + 1) for v in obj]
        return pad + "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return pad + json.dumps(obj, ensure_ascii=False, separators=(", ", ": "))


def expected():
    files = {}
    sk_dir = os.path.join(ASSETS, "skeletons")
    for fn in sorted(os.listdir(sk_dir)):
        if not fn.endswith(".json"):
            continue
        path = os.path.join(sk_dir, fn)
        with open(path, encoding="utf-8") as fh:
            current = json.load(fh)
        table = {a: {"duration": v["duration"], "repeat": v.get("repeat", 0)} for a, v in current["animations"].items()}
        files[path] = dump(rigs.build(fn[:-5], table)) + "\n"
    sprites_path = os.path.join(ASSETS, "sprites.json")
    with open(sprites_path, encoding="utf-8") as fh:
        sprites = json.load(fh)
    for name in characters.FIGHTERS:
        for sprite, (_svg, size, _pivot) in characters.parts(name).items():
            sprites[sprite] = list(size)
    files[sprites_path] = json.dumps(sprites, indent=2) + "\n"
    return files


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for path, text in expected().items():
        with open(path, encoding="utf-8") as fh:
            same = fh.read() == text
        if same:
            continue
        stale.append(os.path.relpath(path, ASSETS))
        if not check:
            with open(path, "w", encoding="utf-8") as fh:
                fh.write(text)
    if check and stale:
        print("make_rigs: out of date (run assets/art/tools/make_rigs.py): " + ", ".join(stale), file=sys.stderr)
        sys.exit(1)
    if not check:
        print(f"make_rigs: wrote {len(stale)} file(s)")


if __name__ == "__main__":
    main()
