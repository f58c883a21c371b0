#!/usr/bin/env python3
"""The launcher icons of the app, at every density, from the game's icon (drawn by
assets/art/gen/icon.py into the build's media/icons/wulin.svg).

    icon_layers.py ICON.svg RES_DIR

Writes into RES_DIR/mipmap-<density>/:
  ic_launcher.png             the whole icon at 48 dp, for phones before Android 8
  ic_launcher_background.png  the adaptive icon's back layer at 108 dp: the icon's ground (its
                              first shape's fill) reaching every edge
  ic_launcher_foreground.png  its front layer at 108 dp: every shape after the ground, scaled
                              so that the figure stays inside the 66 dp circle that every
                              launcher's mask keeps
"""
import copy
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SVG = "http://www.w3.org/2000/svg"
DENSITIES = {"mdpi": 1, "hdpi": 1.5, "xhdpi": 2, "xxhdpi": 3, "xxxhdpi": 4}
LEGACY_DP = 48
LAYER_DP = 108
# The figure's farthest point from the icon's centre (the seal's outer corner) lies at 0.52 of
# the icon's width: drawn 62 dp wide, it stays 1 dp inside the 33 dp radius of the safe circle.
FIGURE_DP = 62

ET.register_namespace("", SVG)
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")


def layers(icon):
    """(background, foreground) SVG trees from the icon's tree."""
    root = icon.getroot()
    shapes = [c for c in root if c.tag != f"{{{SVG}}}defs"]
    if len(shapes) < 2 or "fill" not in shapes[0].attrib:
        sys.exit("icon_layers: the icon should be a filled ground followed by the figure")
    size = float(root.get("viewBox").split()[2])

    def document(children):
        out = ET.Element(f"{{{SVG}}}svg", {"viewBox": root.get("viewBox"), "width": str(size), "height": str(size)})
        out.extend(copy.deepcopy(c) for c in root if c.tag == f"{{{SVG}}}defs")
        out.extend(children)
        return ET.ElementTree(out)

    ground = ET.Element(f"{{{SVG}}}rect", {"width": str(size), "height": str(size), "fill": shapes[0].get("fill")})
    k = FIGURE_DP / LAYER_DP
    offset = f"{size * (1 - k) / 2:.2f}"
    figure = ET.Element(f"{{{SVG}}}g", {"transform": f"translate({offset} {offset}) scale({k:.5f})"})
    figure.extend(copy.deepcopy(c) for c in shapes[1:])
    return document([ground]), document([figure])


def rasterise(svg_path, px, out_path):
    subprocess.run(["rsvg-convert", "-w", str(px), "-h", str(px), svg_path, "-o", out_path], check=True)


def main():
    icon_path, res = sys.argv[1], sys.argv[2]
    background, foreground = layers(ET.parse(icon_path))
    with tempfile.TemporaryDirectory() as tmp:
        sources = {"ic_launcher": (icon_path, LEGACY_DP)}
        for name, tree in (("ic_launcher_background", background), ("ic_launcher_foreground", foreground)):
            path = os.path.join(tmp, name + ".svg")
            tree.write(path)
            sources[name] = (path, LAYER_DP)
        for density, scale in DENSITIES.items():
            folder = os.path.join(res, f"mipmap-{density}")
            os.makedirs(folder, exist_ok=True)
            for name, (svg, dp) in sources.items():
                rasterise(svg, round(dp * scale), os.path.join(folder, name + ".png"))


if __name__ == "__main__":
    main()
