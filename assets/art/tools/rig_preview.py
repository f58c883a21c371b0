#!/usr/bin/env python3
"""Poses a rig at given times and draws contact sheets of its animations.

    rig_preview.py SKELETON.json --media MEDIA/sprites --out SHEET.png [--frames 6] [--flip]

Posing follows the rig format exactly: timelines are offsets from the setup pose (rotate
adds, translate adds, scale multiplies), `ease` on a key shapes the segment to the next key,
values hold before the first and after the last key, a looping animation wraps, a finite
one holds its last pose. `pose()` is also what the rig tests use.
"""
import argparse
import base64
import json
import math
import os
import subprocess
import sys

EASES = {
    "linear": lambda u: u,
    "in": lambda u: u * u,
    "out": lambda u: 1 - (1 - u) * (1 - u),
    "inout": lambda u: 2 * u * u if u < 0.5 else 1 - 2 * (1 - u) * (1 - u),
    "step": lambda u: 0.0,
}


def parse_color(c):
    c = c.lstrip("#")
    if len(c) == 6:
        c += "ff"
    if len(c) != 8:
        raise ValueError(f"bad colour #{c}")
    return [int(c[i:i + 2], 16) / 255 for i in range(0, 8, 2)]


def sample(keys, t, fields):
    """The value of a timeline at time t: a tuple of the given fields of its keys."""
    value = lambda k: tuple(parse_color(k["v"]) if f == "color" else k[f] for f in fields)
    if t <= keys[0]["t"]:
        return _flat(value(keys[0]))
    for a, b in zip(keys, keys[1:]):
        if t < b["t"]:
            span = b["t"] - a["t"]
            u = EASES[a.get("ease", "linear")]((t - a["t"]) / span if span > 0 else 1.0)
            va, vb = _flat(value(a)), _flat(value(b))
            return tuple(x + (y - x) * u for x, y in zip(va, vb))
    return _flat(value(keys[-1]))


def _flat(v):
    out = []
    for x in v:
        out.extend(x if isinstance(x, list) else [x])
    return tuple(out)


def anim_time(anim, t):
    d = anim["duration"]
    if anim.get("repeat", 0) == 0:
        return math.fmod(t, d) if d > 0 else 0.0
    return min(t, d)


def mat_mul(a, b):
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
            a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def local(x, y, rot, sx, sy):
    r = math.radians(rot)
    c, s = math.cos(r), math.sin(r)
    return (c * sx, s * sx, -s * sy, c * sy, x, y)


def pose(rig, anim_name=None, t=0.0):
    """World matrices of every bone and the draw list [(slot, sprite, matrix, rgba)] in order."""
    anim = rig["animations"][anim_name] if anim_name else {}
    at = anim_time(anim, t) if anim_name else 0.0
    tracks = anim.get("bones", {})
    world = {}
    for b in rig["bones"]:
        x, y, r = b.get("x", 0), b.get("y", 0), b.get("rotation", 0)
        sx, sy = b.get("sx", 1), b.get("sy", 1)
        tr = tracks.get(b["name"], {})
        if "rotate" in tr:
            r += sample(tr["rotate"], at, ["v"])[0]
        if "translate" in tr:
            dx, dy = sample(tr["translate"], at, ["x", "y"])
            x, y = x + dx, y + dy
        if "scale" in tr:
            kx, ky = sample(tr["scale"], at, ["x", "y"])
            sx, sy = sx * kx, sy * ky
        m = local(x, y, r, sx, sy)
        parent = b.get("parent")
        world[b["name"]] = mat_mul(world[parent], m) if parent else m
    draws = []
    slot_tracks = anim.get("slots", {})
    for s in rig["slots"]:
        st = slot_tracks.get(s["name"], {})
        rgba = parse_color(s.get("color", "#ffffffff"))
        if "color" in st:
            rgba = list(sample(st["color"], at, ["color"]))
        sprite = s.get("sprite")
        if "sprite" in st:
            sprite = next((k["v"] for k in reversed(st["sprite"]) if k["t"] <= at), st["sprite"][0]["v"])
        if not sprite:
            continue
        m = mat_mul(world[s["bone"]], local(s.get("x", 0), s.get("y", 0), s.get("rotation", 0), s.get("sx", 1), s.get("sy", 1)))
        draws.append((s["name"], sprite, m, rgba))
    return world, draws


class Pictures:
    """Sprite PNGs from the media directory, embedded into the sheet's SVG."""

    def __init__(self, media, sizes):
        self.media, self.sizes, self.cache = media, sizes, {}

    def href(self, name):
        if name not in self.cache:
            path = os.path.join(self.media, name + "@2x.png")
            with open(path, "rb") as fh:
                self.cache[name] = "data:image/png;base64," + base64.b64encode(fh.read()).decode()
        return self.cache[name]


def svg_rig(rig, pics, anim, t, ox, oy, k=1.0, flip=False):
    """SVG group of the posed rig with its origin at (ox, oy) on a y-down sheet, k sheet px per rig px."""
    _, draws = pose(rig, anim, t)
    out = []
    fx = -k if flip else k
    for _name, sprite, m, rgba in draws:
        w, h = pics.sizes[sprite]
        a, b, c, d, e, f = m
        # rig space (y up) -> sheet (y down); the picture itself is drawn upright in its own space
        M = (fx * a, -k * b, -fx * c, k * d, ox + fx * e, oy - k * f)
        tint = ""
        if rgba[:3] != [1, 1, 1] or rgba[3] < 1:
            fid = "c" + "".join(f"{int(v*255):02x}" for v in rgba)
            out.append(f'<filter id="{fid}"><feColorMatrix type="matrix" values="{rgba[0]} 0 0 0 0 0 {rgba[1]} 0 0 0 0 0 {rgba[2]} 0 0 '
                       f'0 0 0 {rgba[3]} 0"/></filter>')
            tint = f' filter="url(#{fid})"'
        out.append(f'<g transform="matrix({" ".join(f"{v:.4f}" for v in M)})"><image x="{-w/2}" y="{-h/2}" width="{w}" height="{h}" '
                   f'xlink:href="{pics.href(sprite)}"{tint}/></g>')
    return "".join(out)


def contact_sheet(rig, pics, frames, cell, k, flip):
    anims = list(rig["animations"])
    cw, ch = cell
    W, H = cw * frames + 120, ch * len(anims)
    body = [f'<rect width="{W}" height="{H}" fill="#8c8470"/>']
    for row, a in enumerate(anims):
        anim = rig["animations"][a]
        d = anim["duration"]
        finite = anim.get("repeat", 0) != 0
        body.append(f'<text x="8" y="{row*ch + 24}" font-family="DejaVu Sans" font-size="18" fill="#fff">{a}</text>'
                    f'<text x="8" y="{row*ch + 46}" font-family="DejaVu Sans" font-size="13" fill="#eee">{d}s{" once" if finite else " loop"}</text>')
        for i in range(frames):
            t = d * i / (frames - 1 if finite else frames)
            ox, oy = 120 + cw * i + cw / 2, row * ch + ch * 0.86
            body.append(f'<line x1="{ox-cw*0.45}" y1="{oy}" x2="{ox+cw*0.45}" y2="{oy}" stroke="#5a5446"/>')
            body.append(svg_rig(rig, pics, a, t, ox, oy, k, flip))
            body.append(f'<text x="{ox-cw/2+4}" y="{row*ch + ch - 4}" font-family="DejaVu Sans" font-size="11" fill="#222">t={t:.2f}</text>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{W}" height="{H}">'
            + "".join(body) + "</svg>")


def render(svg_text, out_png):
    svg_path = out_png[:-4] + ".svg"
    with open(svg_path, "w", encoding="utf-8") as fh:
        fh.write(svg_text)
    subprocess.run(["rsvg-convert", "-o", out_png, svg_path], check=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("skeleton")
    ap.add_argument("--media", required=True, help="directory of the built sprite PNGs")
    ap.add_argument("--sprites", default=os.path.join(os.path.dirname(__file__), "..", "..", "sprites.json"))
    ap.add_argument("--out", required=True)
    ap.add_argument("--frames", type=int, default=6)
    ap.add_argument("--cell", type=int, nargs=2, default=[200, 300])
    ap.add_argument("--zoom", type=float, default=0.8)
    ap.add_argument("--flip", action="store_true")
    a = ap.parse_args()
    with open(a.skeleton, encoding="utf-8") as fh:
        rig = json.load(fh)
    with open(a.sprites, encoding="utf-8") as fh:
        sizes = json.load(fh)
    render(contact_sheet(rig, Pictures(a.media, sizes), a.frames, a.cell, a.zoom, a.flip), a.out)


if __name__ == "__main__":
    sys.exit(main())
