#!/usr/bin/env python3
"""Every sprite the game can ask for is listed in sprites.json and was built at 1x and 2x with
the listed pixel size: the names in scenes and templates, in rig slots and sprite swaps, and
in the game code (literal loadSprite names, names passed through a variable or a helper, and
numbered families like "item" + index)."""
import os
import re

from art_paths import args, load, png_size, report

# Numbered sprite families the code builds as prefix + index, and how many members each has.
FAMILIES = {"item": 7, "ui_talk": 4}


def scene_sprites(node, out, where):
    if isinstance(node, dict):
        for c in node.get("components", []):
            if "sprite" in c:
                out.append((c["sprite"], where))
        for child in node.get("children", []):
            scene_sprites(child, out, where)
        for o in node.get("objects", []):
            scene_sprites(o, out, where)
    elif isinstance(node, list):
        for o in node:
            scene_sprites(o, out, where)


def code_sprites(src):
    """(name, where) for every sprite the C++ game code loads by name."""
    found = []
    lit = re.compile(r'"([^"\\]*)"')
    for root, dirs, files in os.walk(src):
        dirs[:] = [d for d in dirs if d not in ("engine", "platform", "backends")]  # the engine only defines loadSprite
        for fn in files:
            if not fn.endswith((".cpp", ".h")):
                continue
            path = os.path.join(root, fn)
            with open(path, encoding="utf-8") as fh:
                text = fh.read()
            for m in re.finditer(r"loadSprite\(([^;]*)\);", text):
                arg = m.group(1)
                where = f"{os.path.relpath(path, src)}"
                prefix = re.match(r'\s*"([^"]+)"\s*\+', arg)
                if prefix:
                    p = prefix.group(1)
                    if p not in FAMILIES:
                        found.append((f"{p}<n> (add the family to FAMILIES)", where))
                    else:
                        found += [(f"{p}{i}", where) for i in range(FAMILIES[p])]
                    continue
                names = lit.findall(arg)
                var = re.fullmatch(r"\s*([A-Za-z_]\w*)\s*", arg)
                if var:
                    v = var.group(1)
                    # a local set from literals: `const char* v = cond ? "a" : "b";`
                    for d in re.finditer(rf"\b{v}\s*=\s*([^;]*);", text):
                        names += lit.findall(d.group(1))
                    # a helper taking the name: `auto f = [..](const char* v, ...)` called as f("a", ...)
                    for h in re.finditer(rf"auto\s+(\w+)\s*=\s*\[[^\]]*\]\s*\(\s*const char\*\s*{v}\b", text):
                        names += re.findall(rf'\b{h.group(1)}\(\s*"([^"]+)"', text)
                if not names:
                    found.append((f"<unresolved loadSprite({arg.strip()})>", where))
                found += [(n, where) for n in names]
    return found


def main():
    a = args()
    sizes = load(os.path.join(a.assets, "sprites.json"))
    used = []
    for sub in ("scenes", "Pre"):
        d = os.path.join(a.assets, sub)
        for fn in sorted(os.listdir(d)):
            if fn.endswith(".json"):
                scene_sprites(load(os.path.join(d, fn)), used, f"{sub}/{fn}")
    skd = os.path.join(a.assets, "skeletons")
    for fn in sorted(os.listdir(skd)):
        rig = load(os.path.join(skd, fn))
        used += [(s["sprite"], f"skeletons/{fn}") for s in rig.get("slots", []) if s.get("sprite")]
        for anim in rig.get("animations", {}).values():
            for tracks in anim.get("slots", {}).values():
                used += [(k["v"], f"skeletons/{fn}") for k in tracks.get("sprite", [])]
    used += code_sprites(a.src)
    failures = [f"{where} uses sprite '{n}', which sprites.json does not list" for n, where in used if n not in sizes]
    for name, (w, h) in sizes.items():
        for suffix, k in (("", 1), ("@2x", 2)):
            path = os.path.join(a.media, "sprites", f"{name}{suffix}.png")
            if not os.path.exists(path):
                failures.append(f"{name}{suffix}.png was not built")
                continue
            got = png_size(path)
            if got != (round(w * k), round(h * k)):
                failures.append(f"{name}{suffix}.png is {got[0]}x{got[1]}, sprites.json wants {round(w*k)}x{round(h*k)}")
    for s in (16, 32, 48, 128, 256, 512):
        path = os.path.join(a.media, "icons", f"wulin-{s}.png")
        if not os.path.exists(path) or png_size(path) != (s, s):
            failures.append(f"icon wulin-{s}.png missing or of the wrong size")
    print(f"{len(set(n for n, _ in used))} sprite names in use, {len(sizes)} listed")
    report(failures, "sprites")


if __name__ == "__main__":
    main()
