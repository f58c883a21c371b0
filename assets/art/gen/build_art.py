#!/usr/bin/env python3
"""Writes every sprite's SVG and rasterises it with rsvg-convert at 1x and 2x.

    build_art.py --sprites assets/sprites.json --svg-dir DIR --out MEDIA/sprites [--icons MEDIA/icons]

Only sprites whose SVG changed (or whose PNGs are missing) are rasterised again. A sprite
that cannot be made names its generator and stops the build with a non-zero exit.
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import sprites_characters  # noqa: E402
import sprites_arena  # noqa: E402
import sprites_hub  # noqa: E402
import sprites_portraits  # noqa: E402
import sprites_story  # noqa: E402
import sprites_title  # noqa: E402
import sprites_ui  # noqa: E402
import sprites_world  # noqa: E402
import icon  # noqa: E402

MODULES = [sprites_ui, sprites_world, sprites_title, sprites_story, sprites_hub, sprites_arena, sprites_portraits,
           sprites_characters]
ICON_SIZES = [16, 24, 32, 48, 64, 128, 256, 512]
# Sprites lose nothing visible in a 256-colour palette without dithering and shrink to a
# third; pngquant gives up (and the plain PNG stays) where it would show. Big painted pictures
# keep more colours, so their long washes and the sun's halo do not band.
QUANT = ["pngquant", "--nofs", "--speed", "3", "--strip", "--skip-if-larger", "--force"]
QUALITY_BIG, QUALITY_SMALL, BIG = "60-95", "45-90", 150_000


def quality(w, h):
    return QUALITY_BIG if w * h >= BIG else QUALITY_SMALL


def generators():
    table = {}
    for m in MODULES:
        for name, fn in m.SPRITES.items():
            if name in table:
                raise SystemExit(f"art: sprite {name} is made by two generators")
            table[name] = (fn, m.__file__)
    return table


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as fh:
            if fh.read() == text:
                return False
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)
    return True


def rasterise(svg, png, w, h, source):
    tmp = png + ".tmp.png"
    r = subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", tmp, svg],
                       capture_output=True, text=True)
    if r.returncode != 0 or not os.path.exists(tmp):
        raise RuntimeError(f"rsvg-convert failed on {svg} (from {source}): {r.stderr.strip()}")
    if shutil.which("pngquant"):
        subprocess.run(QUANT + ["--quality", quality(w, h), "--output", tmp, tmp], capture_output=True)
    os.replace(tmp, png)


def stale(svg, outputs):
    return any(not os.path.exists(o) or os.path.getmtime(o) < os.path.getmtime(svg) for o in outputs)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--sprites", required=True)
    ap.add_argument("--svg-dir", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--icons")
    ap.add_argument("--jobs", type=int, default=6)
    a = ap.parse_args()
    with open(a.sprites, encoding="utf-8") as fh:
        sizes = json.load(fh)
    table = generators()
    missing = sorted(set(sizes) - set(table))
    extra = sorted(set(table) - set(sizes))
    if missing:
        raise SystemExit(f"art: no generator for sprite(s) {', '.join(missing)} listed in {a.sprites}")
    if extra:
        raise SystemExit(f"art: sprite(s) {', '.join(extra)} are drawn but not listed in {a.sprites}")
    os.makedirs(a.svg_dir, exist_ok=True)
    os.makedirs(a.out, exist_ok=True)
    jobs = []
    failed = []
    for name, (w, h) in sizes.items():
        fn, source = table[name]
        svg = os.path.join(a.svg_dir, name + ".svg")
        try:
            write_if_changed(svg, fn(w, h))
        except Exception as e:  # a generator bug is reported as that sprite's failure
            failed.append(f"art: sprite {name} (from {source}) failed: {type(e).__name__}: {e}")
            continue
        outs = [(os.path.join(a.out, f"{name}.png"), w, h), (os.path.join(a.out, f"{name}@2x.png"), 2 * w, 2 * h)]
        if stale(svg, [o[0] for o in outs]):
            jobs += [(svg, png, round(pw), round(ph), source) for png, pw, ph in outs]
    if a.icons:
        os.makedirs(a.icons, exist_ok=True)
        svg = os.path.join(a.icons, "wulin.svg")
        write_if_changed(svg, icon.svg())
        outs = [(os.path.join(a.icons, f"wulin-{s}.png"), s) for s in ICON_SIZES]
        if stale(svg, [o[0] for o in outs]):
            jobs += [(svg, png, s, s, icon.__file__) for png, s in outs]
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        for fut in [pool.submit(rasterise, *j) for j in jobs]:
            try:
                fut.result()
            except RuntimeError as e:
                failed.append(f"art: {e}")
    for line in failed:
        print(line, file=sys.stderr)
    if failed:
        sys.exit(1)
    print(f"art: {len(sizes)} sprites, {len(jobs)} pictures rasterised")


if __name__ == "__main__":
    main()
