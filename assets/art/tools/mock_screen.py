#!/usr/bin/env python3
"""Composes a screen of the game from its scene file and the built sprites, to judge the art
in place: the canvas's images and texts where the scene puts them and, for the battle, a
staged fight (arena, hero, enemies, a boss, shots, pickups) seen through the battle camera.

    mock_screen.py SCENE.json --media MEDIA/sprites --out SCREEN.png [--show PATH ...] [--hide PATH ...] [--fight]

Objects the scene leaves active are drawn; --show and --hide override that by object path
(for example --show canvas/ui_talk). Texts use the brush font, white unless the scene says.
"""
import argparse
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "gen"))
sys.path.insert(0, HERE)

from glyphs import text_path  # noqa: E402
import rig_preview  # noqa: E402

W, H = 720, 1280
HERO_START = (0.0, -1.8)
camera = {"at": (0.0, 0.0), "ppu": 100.0}   # set from the scene's camera rig


def aim_camera(scene):
    """The camera rig's view, following the hero at its start and clamped as the rig clamps."""
    for obj in scene.get("objects", []):
        for c in obj.get("components", []):
            if c["type"] == "CameraRig":
                lo, hi = c["min"], c["max"]
                camera["at"] = tuple(min(max(v, a), b) for v, a, b in zip(HERO_START, lo, hi))
                camera["ppu"] = H / c["view_height"]


class Screen:
    def __init__(self, media, sizes):
        self.pics = rig_preview.Pictures(media, sizes)
        self.sizes = sizes
        self.parts = []

    def image(self, sprite, x, y, w, h, rot=0.0, alpha=1.0):
        """A sprite centred at screen (x, y) (y down), w x h pixels, turned rot degrees counter-clockwise."""
        sw, sh = self.sizes[sprite]  # stretched as the game stretches it, not fitted
        self.parts.append(f'<g transform="translate({x:.1f} {y:.1f}) rotate({-rot:.1f}) scale({w/sw:.4f} {h/sh:.4f})" opacity="{alpha}">'
                          f'<image x="{-sw/2:.1f}" y="{-sh/2:.1f}" width="{sw}" height="{sh}" '
                          f'xlink:href="{self.pics.href(sprite)}"/></g>')

    def text(self, s, x, y, size, color="#ffffff"):
        if not s.strip():
            return
        d = text_path(s.replace("\t", ""), x, y + size * 0.36, size)
        self.parts.append(f'<path d="{d}" fill="{color}" stroke="#000" stroke-opacity="0.35" stroke-width="2" paint-order="stroke"/>')

    def rig(self, rig, anim, t, x, y, scale, flip):
        self.parts.append(rig_preview.svg_rig(rig, self.pics, anim, t, x, y, scale, flip))

    def save(self, out):
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{W}" height="{H}">'
               f'<rect width="{W}" height="{H}" fill="#000"/>' + "".join(self.parts) + "</svg>")
        rig_preview.render(svg, out)


def world_to_screen(x, y):
    (cx, cy), ppu = camera["at"], camera["ppu"]
    return W / 2 + (x - cx) * ppu, H / 2 - (y - cy) * ppu


def draw_canvas(screen, node, path, ox, oy, show, hide):
    active = node.get("active", True)
    if path in show:
        active = True
    if path in hide:
        active = False
    if not active:
        return
    px, py = (node.get("position") or [0, 0])[:2]
    x, y = ox + px, oy + py
    sx, sy = W / 2 + x, H / 2 - y
    for c in node.get("components", []):
        if c["type"] == "Image" and c.get("sprite"):
            w, h = c.get("size") or screen.sizes[c["sprite"]]
            screen.image(c["sprite"], sx, sy, w, h)
        elif c["type"] == "Text":
            screen.text(c.get("text", ""), sx, sy, c.get("size", 32), c.get("color", "#ffffff"))
    for child in node.get("children", []):
        draw_canvas(screen, child, f"{path}/{child['name']}", x, y, show, hide)


def load(path):
    with open(path, encoding="utf-8") as fh:
        return json.load(fh)


def stage_fight(screen, assets):
    """A fight in full swing: who stands where, facing whom, doing what."""
    sk = lambda n: load(os.path.join(assets, "skeletons", n + ".json"))
    PPU = camera["ppu"]
    backdrop = next(o for o in load(os.path.join(assets, "scenes", "Game.json"))["objects"] if o["name"] == "backdrop")
    image = next(c for c in backdrop["components"] if c["type"] == "Image")
    bw, bh = image["size"]
    screen.image(image["sprite"], *world_to_screen(*backdrop["position"][:2]), bw / 100 * PPU, bh / 100 * PPU)
    items = [("item0", -2.6, 0.6), ("item3", 2.9, -4.6), ("item6", -1.2, -5.4)]
    for name, x, y in items:
        screen.image(name, *world_to_screen(x, y), 0.8 * PPU, 0.8 * PPU)
    # fighters: (skeleton, animation, time, x, y, object scale, faces right)
    fighters = [
        ("enemy10", "xz", 0.2, -2.8, 1.2, 0.35, True),
        ("enemy2", "gj", 0.3, 1.1, -0.6, 0.4, False),
        ("enemy11", "xz", 0.5, 3.2, -2.6, 0.35, False),
        ("enemy2", "aid", 0.06, -2.0, -3.6, 0.4, True),
        ("hero", "gj", 0.1, 0.0, -1.8, 0.4, True),
        ("boss3", "dj", 0.3, 2.4, -5.4, 0.8, False),
        ("enemy10", "dj", 0.5, -3.4, -6.4, 0.35, True),
    ]
    for name, anim, t, x, y, scale, right in sorted(fighters, key=lambda f: -f[4]):
        sx, sy = world_to_screen(x, y)
        screen.rig(sk(name), anim, t, sx, sy, scale * PPU / 100, right)
        if name == "hero":
            screen.image("efx_lingbo", sx, sy - 0.4 * PPU, 1.6 * PPU, 1.6 * PPU, alpha=0.9)
    # the hero's volley towards the enemy on its right, fanned 10 degrees apart
    for i, a in enumerate((-62, -72, -82)):
        d = 0.9 + i * 0.15
        x, y = -math.sin(math.radians(a)) * d, -1.35 + math.cos(math.radians(a)) * d
        screen.image("player_bullet", *world_to_screen(x, y), 0.2 * PPU, 0.6 * PPU, a)
    # the boss's fire and a ring barrage from a pickup
    for i, a in enumerate((150, 165, 180)):
        x, y = 2.4 - math.sin(math.radians(a)) * (1.2 + i * 0.5), -4.6 + math.cos(math.radians(a)) * (1.2 + i * 0.5)
        screen.image("bullet_e3", *world_to_screen(x, y), 0.28 * PPU, 0.56 * PPU, a + 40)
    for k in range(6):
        a = k * 20
        x, y = -2.6 - math.sin(math.radians(a)) * 1.4, 0.6 + math.cos(math.radians(a)) * 1.4
        screen.image("bullet_item0", *world_to_screen(x, y), 0.4 * PPU, 0.4 * PPU, a)
    screen.image("bullet_e2", *world_to_screen(0.9, -3.0), 0.28 * PPU, 0.56 * PPU, 120)
    hx, hy = world_to_screen(1.1, -0.1)
    screen.rig(sk("hit_efx"), "hit_efx", 0.08, hx, hy, 0.4 * PPU / 100, False)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("scene")
    ap.add_argument("--media", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--show", nargs="*", default=[])
    ap.add_argument("--hide", nargs="*", default=[])
    ap.add_argument("--fight", action="store_true")
    a = ap.parse_args()
    assets = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(a.scene)), ".."))
    screen = Screen(a.media, load(os.path.join(assets, "sprites.json")))
    scene = load(a.scene)
    if a.fight:
        aim_camera(scene)
        stage_fight(screen, assets)
    for obj in scene.get("objects", [scene]):
        if obj.get("name") == "canvas":
            draw_canvas(screen, obj, "canvas", 0, 0, set(a.show), set(a.hide))
    screen.save(a.out)


if __name__ == "__main__":
    main()
