"""Full-screen pictures for screens taller than 9:16. The scenes draw them 720 x 1680, the
canvas of a 9:21 screen, centred: a 9:16 screen shows the middle 1280 and a taller one more of
the bands above and below. The picture is painted for the 9:16 middle; each band carries its
edge on, mirrored at the seam (so nothing breaks there) and fading into the picture's paper
tone away from it."""
import re

from ink import f, linear

# The 9:21 canvas's height over the 9:16 one's.
TALL = 1680 / 1280


def _ids(svg, prefix):
    svg = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', svg)
    return re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{prefix}{m.group(1)})', svg)


def bleed(paint, tone):
    """A generator of the tall picture from `paint(w, h)`, the 9:16 one; `tone` is the colour
    the bands fade into."""
    def draw(w, h):
        core = h / TALL
        band = (h - core) / 2
        inner = _ids(paint(w, core), "m_").strip()
        inner = re.sub(r'<svg ', '<svg id="m_picture" ', inner, count=1)
        defs = (linear("fade_up", [(0, tone, 0.95), (0.35, tone, 0.9), (1, tone, 0)], 0, 0, 0, 1)
                + linear("fade_down", [(0, tone, 0), (0.65, tone, 0.9), (1, tone, 0.95)], 0, 0, 0, 1)
                + f'<clipPath id="top_band"><rect width="{f(w)}" height="{f(band)}"/></clipPath>'
                + f'<clipPath id="bottom_band"><rect y="{f(band + core)}" width="{f(w)}" height="{f(band)}"/></clipPath>')
        body = (f'<g transform="translate(0 {f(band)})">{inner}</g>'
                f'<g clip-path="url(#top_band)"><use href="#m_picture" xlink:href="#m_picture" '
                f'transform="matrix(1 0 0 -1 0 {f(band)})"/></g>'
                f'<g clip-path="url(#bottom_band)"><use href="#m_picture" xlink:href="#m_picture" '
                f'transform="matrix(1 0 0 -1 0 {f(2 * core + band)})"/></g>'
                f'<rect width="{f(w)}" height="{f(band)}" fill="url(#fade_up)"/>'
                f'<rect y="{f(band + core)}" width="{f(w)}" height="{f(band)}" fill="url(#fade_down)"/>')
        return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{f(w)}" height="{f(h)}" viewBox="0 0 {f(w)} {f(h)}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')
    return draw
