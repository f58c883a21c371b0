"""Chinese text as SVG paths, taken from the brush-style font at build time.

Converting glyph outlines here means the pictures never depend on which fonts the machine
that rasterises them has installed.
"""
import functools
import os

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

FONT_DIR = "/usr/share/fonts/truetype/lxgw-wenkai"
BRUSH_FONT = os.environ.get("WULIN_BRUSH_FONT", os.path.join(FONT_DIR, "LXGWWenKai-Bold.ttf"))


@functools.lru_cache(maxsize=None)
def _font(path):
    return TTFont(path)


def text_path(text, x, y, size, anchor="middle", spacing=0.0, font=BRUSH_FONT):
    """Path data for `text` with its baseline at y; x is the start, middle or end per anchor."""
    tt = _font(font)
    cmap = tt.getBestCmap()
    glyphs = tt.getGlyphSet()
    upm = tt["head"].unitsPerEm
    k = size / upm
    names = []
    for ch in text:
        if ord(ch) not in cmap:
            raise ValueError(f"the brush font has no glyph for {ch!r}")
        names.append(cmap[ord(ch)])
    advances = [glyphs[n].width * k for n in names]
    total = sum(advances) + spacing * size * (len(names) - 1)
    start = x - {"start": 0, "middle": total / 2, "end": total}[anchor]
    pen = SVGPathPen(glyphs)
    pos = start
    for n, adv in zip(names, advances):
        glyphs[n].draw(TransformPen(pen, (k, 0, 0, -k, pos, y)))
        pos += adv + spacing * size
    return pen.getCommands()
