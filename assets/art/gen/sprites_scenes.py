"""Painted pictures: the title, the hub's meridian chart, the three story pages, the battle
arena, and the speakers' and bosses' portraits. Big pictures are painted at half the screen's
resolution (the scenes draw them larger): washes and mist lose nothing by it."""
import math
import re

import characters
from glyphs import text_path
from ink import (fibres, GOLD, GOLD_PALE, INK, INK_SOFT, JADE, JADE_PALE, MIST, PAPER, PAPER_SHADE, SEAL, SEAL_BRIGHT, doc, f,
                 f_blur, f_brush, f_glow, f_grain, f_wash, linear, path_smooth, radial, stroke_shape)
from landscape import bamboo, birds, mist, noise1, pine, ridge, roof
from sprites_ui import SKILL_HUE, seal_stamp
from bleed import bleed


def paper_defs(w, h, tone=PAPER, edge=PAPER_SHADE):
    return (radial("paper", [(0, tone, 1), (0.75, tone, 1), (1, edge, 1)], r="75%")
            + f_grain("grain", freq=4.0 / max(w, h), amount=0.06)
            + f_blur("soft", sd=max(w, h) * 0.012)
            + f_wash("wash", freq=3.0 / max(w, h), seed=3, strength=0.45, scale=max(w, h) * 0.015))


def painted(w, h, layers, defs, tone=PAPER, edge=PAPER_SHADE):
    """Paper, then the layers, all under the paper's grain."""
    return doc(w, h, f'<g filter="url(#grain)"><rect width="{f(w)}" height="{f(h)}" fill="url(#paper)"/>{fibres(w, h)}{layers}</g>',
               paper_defs(w, h, tone, edge) + defs)


def ranges(w, base_y, ridge_list):
    """Several ridges, back to front: ridge_list of (id, base offset, height, seed, colour, alpha)."""
    defs, body = "", ""
    for gid, dy, hgt, seed, col, alpha in ridge_list:
        g, d = ridge(gid, -w * 0.05, w * 1.05, base_y + dy, hgt, seed, col, alpha)
        defs += g
        body += f'<path d="{d}" fill="url(#{gid})" filter="url(#wash)"/>'
    return defs, body


# ---- title -----------------------------------------------------------------------------------

def title_bg(w, h):
    defs, hills = ranges(w, h * 0.6, [("r1", 0, h * 0.22, 1, "#7d8a94", 0.55), ("r2", h * 0.06, h * 0.2, 4, "#56606a", 0.7),
                                      ("r3", h * 0.14, h * 0.2, 7, INK_SOFT, 0.85)])
    defs += radial("sun", [(0, SEAL_BRIGHT, 0.95), (0.7, SEAL, 0.85), (1, SEAL, 0)])
    body = (f'<circle cx="{f(w*0.5)}" cy="{f(h*0.27)}" r="{f(w*0.3)}" fill="url(#sun)" filter="url(#wash)"/>'
            + birds(w * 0.12, h * 0.12, w * 0.03, 4) + hills
            + mist(w * 0.5, h * 0.66, w * 1.4, h * 0.06, 0.85) + mist(w * 0.3, h * 0.76, w * 1.0, h * 0.05, 0.7)
            # a lone pagoda on the far ridge
            + f'<g opacity="0.75">{"".join(roof(w*0.78, h*(0.47 - i*0.025), w*(0.09 - i*0.015), h*0.015, INK_SOFT) for i in range(4))}'
            f'<rect x="{f(w*0.77)}" y="{f(h*0.47)}" width="{f(w*0.02)}" height="{f(h*0.03)}" fill="{INK_SOFT}"/></g>'
            # near cliff with a pine, lower left
            + f'<path d="M0 {f(h*0.82)} Q{f(w*0.2)} {f(h*0.78)} {f(w*0.32)} {f(h*0.9)} L{f(w*0.4)} {f(h)} L0 {f(h)} Z" fill="{INK}" '
            f'opacity="0.9" filter="url(#wash)"/>'
            + pine(w * 0.16, h * 0.82, h * 0.2, INK, 1)
            + wanderer(w * 0.3, h * 0.835, h * 0.075)
            + f'<path d="M{f(w)} {f(h*0.9)} Q{f(w*0.8)} {f(h*0.88)} {f(w*0.7)} {f(h)} L{f(w)} {f(h)} Z" fill="{INK}" opacity="0.8" '
            f'filter="url(#wash)"/>'
            + mist(w * 0.6, h * 0.96, w * 0.9, h * 0.05, 0.5))
    return painted(w, h, body, defs)


def wanderer(x, y, s):
    """The hero as a small ink silhouette on the cliff, looking towards the sun, ribbon in the wind."""
    return (f'<g fill="{INK}">'
            f'<circle cx="{f(x)}" cy="{f(y - s*0.86)}" r="{f(s*0.1)}"/>'
            f'<circle cx="{f(x + s*0.02)}" cy="{f(y - s*0.98)}" r="{f(s*0.05)}"/>'
            f'<path d="M{f(x - s*0.02)} {f(y - s*0.98)} C{f(x - s*0.2)} {f(y - s*1.0)} {f(x - s*0.32)} {f(y - s*0.9)} {f(x - s*0.42)} {f(y - s*0.95)} '
            f'C{f(x - s*0.3)} {f(y - s*0.86)} {f(x - s*0.18)} {f(y - s*0.94)} {f(x - s*0.02)} {f(y - s*0.92)} Z"/>'
            f'<path d="M{f(x - s*0.1)} {f(y - s*0.76)} L{f(x + s*0.1)} {f(y - s*0.76)} L{f(x + s*0.2)} {f(y - s*0.05)} '
            f'L{f(x - s*0.2)} {f(y)} L{f(x - s*0.28)} {f(y - s*0.08)} Z"/>'
            f'<path d="M{f(x - s*0.08)} {f(y - s*0.7)} C{f(x - s*0.3)} {f(y - s*0.5)} {f(x - s*0.36)} {f(y - s*0.3)} {f(x - s*0.46)} {f(y - s*0.22)} '
            f'L{f(x - s*0.3)} {f(y - s*0.36)} Z"/>'
            f'<path d="M{f(x + s*0.06)} {f(y - s*0.66)} L{f(x + s*0.5)} {f(y - s*0.9)} L{f(x + s*0.52)} {f(y - s*0.87)} L{f(x + s*0.08)} {f(y - s*0.6)} Z"/>'
            f'</g>')


# ---- hub: the meridian chart -----------------------------------------------------------------

SKILL_POS = [(-240, 290), (-80, 290), (80, 290), (240, 290), (-240, 110), (-80, 110), (80, 110), (240, 110)]
# Where each meridian meets the seated figure, in screen pixels from the centre.
BODY_POINT = [(0, 160), (-40, 230), (-70, 150), (40, 215), (70, 150), (30, 205), (90, 230), (0, 240)]


def main_bg(w, h):
    """A dark study: an unrolled meridian chart with a seated figure, each channel running out
    to its skill's place on the screen, under lamp light."""
    k = w / 720
    sx = lambda x: w / 2 + x * k
    sy = lambda y: h / 2 - y * k
    defs = (radial("lamp", [(0, "#6a4a2a", 0.55), (1, "#6a4a2a", 0)], cx="50%", cy="30%", r="60%")
            + linear("scroll", [(0, "#3b2f2a", 1), (0.5, "#2d2420", 1), (1, "#3b2f2a", 1)], 0, 0, 1, 0)
            + linear("wood", [(0, "#5a3218", 1), (0.5, "#9a6a34", 1), (1, "#40200e", 1)])
            + f_glow("mglow", blur=w * 0.006, strength=1.5))
    top, bottom = sy(400), sy(-60)   # the bottom runs on behind the skill info panel
    body = (f'<rect width="{f(w)}" height="{f(h)}" fill="url(#lamp)"/>'
            f'<rect x="{f(w*0.03)}" y="{f(top)}" width="{f(w*0.94)}" height="{f(bottom-top)}" fill="url(#scroll)" filter="url(#wash)"/>'
            f'<rect x="{f(w*0.05)}" y="{f(top + w*0.015)}" width="{f(w*0.9)}" height="{f(bottom-top - w*0.03)}" fill="none" '
            f'stroke="{GOLD}" stroke-width="{f(w*0.003)}" opacity="0.6"/>')
    body += f'<rect x="0" y="{f(top - w*0.018)}" width="{f(w)}" height="{f(w*0.036)}" rx="{f(w*0.01)}" fill="url(#wood)"/>'
    # the seated figure, drawn in faded gold line
    fx, fy = sx(0), sy(200)
    s = 120 * k
    fig = (f'<circle cx="{f(fx)}" cy="{f(fy - s*0.95)}" r="{f(s*0.2)}"/>'
           f'<path d="M{f(fx - s*0.12)} {f(fy - s*0.75)} Q{f(fx - s*0.45)} {f(fy - s*0.7)} {f(fx - s*0.5)} {f(fy - s*0.2)} '
           f'Q{f(fx - s*0.55)} {f(fy + s*0.15)} {f(fx - s*0.25)} {f(fy + s*0.2)} M{f(fx + s*0.12)} {f(fy - s*0.75)} '
           f'Q{f(fx + s*0.45)} {f(fy - s*0.7)} {f(fx + s*0.5)} {f(fy - s*0.2)} Q{f(fx + s*0.55)} {f(fy + s*0.15)} {f(fx + s*0.25)} {f(fy + s*0.2)}"/>'
           f'<path d="M{f(fx - s*0.85)} {f(fy + s*0.55)} Q{f(fx)} {f(fy + s*0.2)} {f(fx + s*0.85)} {f(fy + s*0.55)} '
           f'Q{f(fx)} {f(fy + s*0.75)} {f(fx - s*0.85)} {f(fy + s*0.55)} Z"/>'
           f'<path d="M{f(fx - s*0.3)} {f(fy - s*0.72)} L{f(fx - s*0.32)} {f(fy + s*0.3)} M{f(fx + s*0.3)} {f(fy - s*0.72)} '
           f'L{f(fx + s*0.32)} {f(fy + s*0.3)}"/>')
    body += (f'<g fill="none" stroke="{GOLD_PALE}" stroke-width="{f(w*0.004)}" opacity="0.45">{fig}</g>'
             f'<circle cx="{f(fx)}" cy="{f(fy - s*0.2)}" r="{f(s*0.12)}" fill="{GOLD}" opacity="0.35" filter="url(#soft)"/>')
    # the channels: from each skill's place into the body, in its own colour
    chans = ""
    for i, ((bx, by), (px, py)) in enumerate(zip(SKILL_POS, BODY_POINT)):
        x0, y0, x1, y1 = sx(bx), sy(by), sx(px), sy(py)
        mx, my = (x0 + x1) / 2 + (y1 - y0) * 0.25, (y0 + y1) / 2 - (x1 - x0) * 0.1
        chans += (f'<path d="M{f(x0)} {f(y0)} Q{f(mx)} {f(my)} {f(x1)} {f(y1)}" stroke="{SKILL_HUE[i]}" stroke-width="{f(w*0.005)}" '
                  f'fill="none" stroke-dasharray="{f(w*0.012)} {f(w*0.008)}" opacity="0.8"/>'
                  f'<circle cx="{f(x1)}" cy="{f(y1)}" r="{f(w*0.008)}" fill="{SKILL_HUE[i]}"/>')
    body += f'<g filter="url(#mglow)">{chans}</g>'
    body += f'<path d="{text_path("经络图", sx(-310), sy(362), 24 * k, "start", spacing=0.15)}" fill="{GOLD}" opacity="0.8"/>'
    body += seal_stamp(sx(310), sy(370), 26 * k, "脉")
    # lower half: a dark desk with a lamp glow
    body += (f'<rect x="0" y="{f(sy(-40))}" width="{f(w)}" height="{f(h - sy(-40))}" fill="#120e10" opacity="0.55" filter="url(#wash)"/>'
             + mist(w * 0.5, sy(-420), w * 1.2, h * 0.12, 0.08, "#d9a93f"))
    return painted(w, h, body, defs, tone="#2a2226", edge="#0e0a0c")


# ---- story pages -----------------------------------------------------------------------------

def cg_home(w, h):
    """Leaving home: the palace behind its wall at dawn, a path down to the hills and a cave."""
    defs, hills = ranges(w, h * 0.5, [("r1", 0, h * 0.2, 2, "#8a96a0", 0.5), ("r2", h * 0.05, h * 0.18, 5, "#5e6872", 0.7)])
    defs += radial("dawn", [(0, "#ffd9a8", 0.9), (1, "#ffd9a8", 0)])
    body = (f'<ellipse cx="{f(w*0.7)}" cy="{f(h*0.22)}" rx="{f(w*0.5)}" ry="{f(h*0.18)}" fill="url(#dawn)"/>'
            + birds(w * 0.55, h * 0.1, w * 0.025, 3) + hills
            # the cave mouth on the right hillside
            + f'<path d="M{f(w*0.72)} {f(h*0.46)} Q{f(w*0.78)} {f(h*0.38)} {f(w*0.84)} {f(h*0.46)} Z" fill="{INK}"/>'
            + mist(w * 0.5, h * 0.52, w * 1.3, h * 0.05, 0.8))
    # the palace on the left: wall, gate, roofs, lanterns
    wall_y = h * 0.58
    body += (f'<rect x="{f(-w*0.02)}" y="{f(wall_y - h*0.06)}" width="{f(w*0.55)}" height="{f(h*0.06)}" fill="#8c2a20"/>'
             + roof(w * 0.26, wall_y - h * 0.06, w * 0.6, h * 0.018, INK)
             + roof(w * 0.22, wall_y - h * 0.12, w * 0.42, h * 0.035, INK)
             + f'<rect x="{f(w*0.1)}" y="{f(wall_y - h*0.12)}" width="{f(w*0.24)}" height="{f(h*0.05)}" fill="#a3342a"/>'
             + roof(w * 0.22, wall_y - h * 0.17, w * 0.3, h * 0.03, INK)
             + "".join(f'<ellipse cx="{f(x)}" cy="{f(wall_y - h*0.03)}" rx="{f(w*0.014)}" ry="{f(w*0.02)}" fill="{SEAL_BRIGHT}"/>'
                       for x in (w * 0.08, w * 0.2, w * 0.32, w * 0.44)))
    # the palace stands on a terrace of ground washed into mist
    body += (f'<path d="M{f(-w*0.02)} {f(wall_y - h*0.005)} L{f(w*0.56)} {f(wall_y - h*0.005)} Q{f(w*0.62)} {f(wall_y + h*0.03)} '
             f'{f(w*0.5)} {f(wall_y + h*0.06)} L{f(-w*0.02)} {f(wall_y + h*0.08)} Z" fill="{INK_SOFT}" opacity="0.75" filter="url(#wash)"/>'
             + mist(w * 0.3, wall_y + h * 0.07, w * 0.9, h * 0.05, 0.85))
    # the path winding from the gate to the hills
    body += (f'<path d="M{f(w*0.35)} {f(h)} C{f(w*0.2)} {f(h*0.85)} {f(w*0.75)} {f(h*0.75)} {f(w*0.62)} {f(h*0.6)}" '
             f'stroke="{PAPER_SHADE}" stroke-width="{f(w*0.06)}" fill="none" stroke-linecap="round" opacity="0.9" filter="url(#wash)"/>'
             + pine(w * 0.88, h * 0.74, h * 0.2, INK, -1)
             + f'<path d="M{f(w*0.55)} {f(h)} Q{f(w*0.8)} {f(h*0.7)} {f(w*1.02)} {f(h*0.72)} L{f(w*1.02)} {f(h)} Z" fill="{INK_SOFT}" '
             f'opacity="0.85" filter="url(#wash)"/>'
             + f'<path d="M{f(-w*0.02)} {f(h*0.7)} Q{f(w*0.2)} {f(h*0.66)} {f(w*0.3)} {f(h*0.8)} L{f(w*0.2)} {f(h)} L{f(-w*0.02)} {f(h)} Z" '
             f'fill="{INK_SOFT}" opacity="0.8" filter="url(#wash)"/>')
    return painted(w, h, body, defs)


def cg_cave(w, h):
    """The cave: a shaft of light on a white jade statue of a woman, a still pool below."""
    defs = (linear("beam", [(0, "#fff6dc", 0.75), (1, "#fff6dc", 0)])
            + radial("glow", [(0, "#fffbe8", 0.9), (0.5, JADE_PALE, 0.3), (1, JADE_PALE, 0)])
            + linear("statue", [(0, "#ffffff", 1), (1, "#b9d8cc", 1)], 0, 0, 1, 0)
            + linear("pool", [(0, "#3a5a58", 0.8), (1, "#141a1c", 1)]))
    cx = w * 0.5
    body = (f'<rect width="{f(w)}" height="{f(h)}" fill="#1a171b" opacity="0.92"/>'
            # rock walls
            + f'<path d="M0 0 L{f(w)} 0 L{f(w)} {f(h*0.72)} Q{f(w*0.85)} {f(h*0.4)} {f(w*0.78)} {f(h*0.22)} Q{f(w*0.62)} {f(h*0.06)} '
            f'{f(w*0.5)} {f(h*0.07)} Q{f(w*0.3)} {f(h*0.06)} {f(w*0.22)} {f(h*0.22)} Q{f(w*0.12)} {f(h*0.42)} 0 {f(h*0.72)} Z" '
            f'fill="#0c0a0d" filter="url(#wash)"/>'
            + f'<path d="M{f(w*0.42)} 0 L{f(w*0.58)} 0 L{f(w*0.8)} {f(h*0.62)} L{f(w*0.2)} {f(h*0.62)} Z" fill="url(#beam)" filter="url(#soft)"/>'
            + f'<ellipse cx="{f(cx)}" cy="{f(h*0.4)}" rx="{f(w*0.35)}" ry="{f(h*0.22)}" fill="url(#glow)"/>')
    # the statue: a standing woman in a long gown, hands folded, her silk ribbons floating
    s = h * 0.34
    top = h * 0.2
    X = lambda u: cx + u * s
    Y = lambda v: top + v * s
    line = f'stroke="#5f7f74" stroke-width="{f(w*0.003)}"'
    ribbon = lambda side: (f'<path d="M{f(X(side*0.07))} {f(Y(0.24))} C{f(X(side*0.35))} {f(Y(0.2))} {f(X(side*0.15))} {f(Y(0.55))} '
                           f'{f(X(side*0.38))} {f(Y(0.72))} S{f(X(side*0.5))} {f(Y(0.95))} {f(X(side*0.42))} {f(Y(1.02))} '
                           f'C{f(X(side*0.44))} {f(Y(0.92))} {f(X(side*0.3))} {f(Y(0.8))} {f(X(side*0.3))} {f(Y(0.72))} '
                           f'C{f(X(side*0.1))} {f(Y(0.56))} {f(X(side*0.28))} {f(Y(0.3))} {f(X(side*0.07))} {f(Y(0.3))} Z" '
                           f'fill="url(#statue)" {line}/>')
    gown = (f'<path d="M{f(X(-0.07))} {f(Y(0.22))} Q{f(X(-0.12))} {f(Y(0.26))} {f(X(-0.11))} {f(Y(0.4))} '
            f'C{f(X(-0.12))} {f(Y(0.6))} {f(X(-0.2))} {f(Y(0.85))} {f(X(-0.26))} {f(Y(1.0))} '
            f'Q{f(X(0))} {f(Y(1.05))} {f(X(0.26))} {f(Y(1.0))} C{f(X(0.2))} {f(Y(0.85))} {f(X(0.12))} {f(Y(0.6))} {f(X(0.11))} {f(Y(0.4))} '
            f'Q{f(X(0.12))} {f(Y(0.26))} {f(X(0.07))} {f(Y(0.22))} Z" fill="url(#statue)" {line}/>'
            + "".join(f'<path d="M{f(X(u))} {f(Y(0.5))} Q{f(X(u*1.4))} {f(Y(0.8))} {f(X(u*2.2))} {f(Y(1.0))}" fill="none" {line} opacity="0.6"/>'
                      for u in (-0.06, 0.0, 0.06))
            # long sleeves meeting over the folded hands
            + f'<path d="M{f(X(-0.1))} {f(Y(0.26))} Q{f(X(-0.2))} {f(Y(0.45))} {f(X(-0.08))} {f(Y(0.6))} L{f(X(0.08))} {f(Y(0.6))} '
            f'Q{f(X(0.2))} {f(Y(0.45))} {f(X(0.1))} {f(Y(0.26))} Q{f(X(0.1))} {f(Y(0.44))} {f(X(0))} {f(Y(0.5))} Q{f(X(-0.1))} {f(Y(0.44))} {f(X(-0.1))} {f(Y(0.26))} Z" '
            f'fill="#f4faf7" {line}/>'
            f'<path d="M{f(X(-0.1))} {f(Y(0.36))} Q{f(X(0))} {f(Y(0.39))} {f(X(0.1))} {f(Y(0.36))}" fill="none" stroke="#7fa898" stroke-width="{f(w*0.006)}"/>')
    head = (f'<path d="M{f(X(-0.025))} {f(Y(0.16))} L{f(X(-0.03))} {f(Y(0.23))} L{f(X(0.03))} {f(Y(0.23))} L{f(X(0.025))} {f(Y(0.16))} Z" fill="url(#statue)"/>'
            f'<ellipse cx="{f(X(0))}" cy="{f(Y(0.12))}" rx="{f(s*0.05)}" ry="{f(s*0.062)}" fill="url(#statue)" {line}/>'
            f'<path d="M{f(X(-0.055))} {f(Y(0.11))} Q{f(X(-0.06))} {f(Y(0.04))} {f(X(0))} {f(Y(0.045))} Q{f(X(0.06))} {f(Y(0.04))} {f(X(0.055))} {f(Y(0.11))} '
            f'Q{f(X(0.03))} {f(Y(0.07))} {f(X(0))} {f(Y(0.075))} Q{f(X(-0.03))} {f(Y(0.07))} {f(X(-0.055))} {f(Y(0.11))} Z" fill="#dfece6" {line}/>'
            f'<ellipse cx="{f(X(0.0))}" cy="{f(Y(0.02))}" rx="{f(s*0.035)}" ry="{f(s*0.03)}" fill="#dfece6" {line}/>'
            f'<path d="M{f(X(0.02))} {f(Y(0.0))} L{f(X(0.09))} {f(Y(-0.03))}" stroke="{GOLD}" stroke-width="{f(w*0.004)}"/>'
            f'<circle cx="{f(X(0.09))}" cy="{f(Y(-0.03))}" r="{f(w*0.005)}" fill="{GOLD_PALE}"/>'
            f'<path d="M{f(X(-0.02))} {f(Y(0.125))} q{f(s*0.01)} {f(s*0.006)} {f(s*0.018)} 0 M{f(X(0.005))} {f(Y(0.125))} q{f(s*0.01)} {f(s*0.006)} {f(s*0.018)} 0" '
            f'stroke="#5f7f74" stroke-width="{f(w*0.002)}" fill="none"/>')
    body += ribbon(-1) + ribbon(1) + gown + head
    body += ("".join(f'<path d="M{f(cx)} {f(Y(1.08))} Q{f(cx + dx*s*0.5)} {f(Y(0.96))} {f(cx + dx*s*0.3)} {f(Y(1.1))} Z" '
                     f'fill="#e8f2ec" {line}/>' for dx in (-1, -0.55, 0.55, 1))
             + f'<ellipse cx="{f(cx)}" cy="{f(Y(1.1))}" rx="{f(s*0.34)}" ry="{f(s*0.05)}" fill="#cfe3da" {line}/>')
    # the pool with the statue's reflection
    body += (f'<path d="M0 {f(h*0.66)} Q{f(w*0.5)} {f(h*0.6)} {f(w)} {f(h*0.66)} L{f(w)} {f(h)} L0 {f(h)} Z" fill="url(#pool)"/>'
             f'<ellipse cx="{f(cx)}" cy="{f(h*0.7)}" rx="{f(w*0.12)}" ry="{f(h*0.05)}" fill="#e8f2ec" opacity="0.25" filter="url(#soft)"/>'
             + "".join(f'<path d="M{f(w*x)} {f(h*y)} h{f(w*l)}" stroke="#a8ead2" stroke-width="{f(w*0.003)}" opacity="0.35"/>'
                       for x, y, l in ((0.3, 0.7, 0.15), (0.55, 0.73, 0.12), (0.4, 0.76, 0.2), (0.2, 0.8, 0.1), (0.62, 0.82, 0.14)))
             # hanging rock teeth
             + "".join(f'<path d="M{f(w*x)} 0 L{f(w*(x+0.03))} {f(h*l)} L{f(w*(x+0.06))} 0 Z" fill="#0c0a0d"/>'
                       for x, l in ((0.05, 0.12), (0.16, 0.08), (0.72, 0.1), (0.86, 0.15))))
    return painted(w, h, body, defs, tone="#3a3438", edge="#0c0a0d")


def cg_gate(w, h):
    """The manor gate at night: a plaque, red lanterns, stone lions, willows over the canal."""
    defs = (radial("night", [(0, "#3a3f55", 1), (1, "#121420", 1)], cy="20%", r="90%")
            + radial("lan", [(0, "#ffd27a", 1), (0.4, SEAL_BRIGHT, 1), (1, "#7a0a08", 1)], cx="40%", cy="40%")
            + radial("lglow", [(0, "#ff8a4a", 0.5), (1, "#ff8a4a", 0)])
            + linear("plaque", [(0, "#3a2414", 1), (1, "#1a0e08", 1)]))
    cx = w / 2
    body = (f'<rect width="{f(w)}" height="{f(h)}" fill="url(#night)"/>'
            f'<circle cx="{f(w*0.8)}" cy="{f(h*0.09)}" r="{f(w*0.07)}" fill="#f3ede0" opacity="0.9" filter="url(#wash)"/>')
    # walls and gatehouse
    gy = h * 0.58
    body += (f'<rect x="0" y="{f(gy - h*0.14)}" width="{f(w)}" height="{f(h*0.14)}" fill="#cfc6b2" opacity="0.85" filter="url(#wash)"/>'
             + roof(w * 0.5, gy - h * 0.14, w * 1.3, h * 0.02, INK)
             + f'<rect x="{f(cx - w*0.28)}" y="{f(gy - h*0.26)}" width="{f(w*0.56)}" height="{f(h*0.26)}" fill="#6a1a14"/>'
             + roof(cx, gy - h * 0.26, w * 0.8, h * 0.06, INK)
             + f'<rect x="{f(cx - w*0.16)}" y="{f(gy - h*0.16)}" width="{f(w*0.32)}" height="{f(h*0.16)}" fill="#2a0c08"/>'
             + "".join(f'<circle cx="{f(cx + dx*w*0.08)}" cy="{f(gy - h*0.16 + h*0.03*r)}" r="{f(w*0.006)}" fill="{GOLD}"/>'
                       for dx in (-1.5, -1, -0.5, 0.5, 1, 1.5) for r in (1, 2, 3, 4))
             + f'<path d="M{f(cx)} {f(gy - h*0.16)} V{f(gy)}" stroke="{INK}" stroke-width="{f(w*0.006)}"/>'
             # the plaque 姑苏山庄
             + f'<rect x="{f(cx - w*0.2)}" y="{f(gy - h*0.245)}" width="{f(w*0.4)}" height="{f(h*0.06)}" fill="url(#plaque)" '
             f'stroke="{GOLD}" stroke-width="{f(w*0.006)}"/>'
             + f'<path d="{text_path("姑苏山庄", cx, gy - h*0.2, h*0.038, spacing=0.12)}" fill="{GOLD_PALE}"/>')
    # lanterns with glow
    for lx in (cx - w * 0.22, cx + w * 0.22):
        ly = gy - h * 0.2
        body += (f'<circle cx="{f(lx)}" cy="{f(ly)}" r="{f(w*0.1)}" fill="url(#lglow)"/>'
                 f'<path d="M{f(lx)} {f(ly - h*0.04)} V{f(ly - h*0.025)}" stroke="{INK}" stroke-width="{f(w*0.004)}"/>'
                 f'<ellipse cx="{f(lx)}" cy="{f(ly)}" rx="{f(w*0.035)}" ry="{f(w*0.045)}" fill="url(#lan)" stroke="{INK}" stroke-width="{f(w*0.004)}"/>'
                 f'<rect x="{f(lx - w*0.015)}" y="{f(ly + w*0.04)}" width="{f(w*0.03)}" height="{f(w*0.012)}" fill="{GOLD}"/>'
                 f'<path d="M{f(lx)} {f(ly + w*0.052)} V{f(ly + w*0.09)}" stroke="{SEAL}" stroke-width="{f(w*0.006)}"/>')
    # steps, stone lions, the canal and willows
    body += (f'<path d="M{f(cx - w*0.3)} {f(gy)} H{f(cx + w*0.3)} L{f(cx + w*0.36)} {f(gy + h*0.04)} H{f(cx - w*0.36)} Z" fill="#8a8478"/>'
             f'<path d="M{f(cx - w*0.36)} {f(gy + h*0.04)} H{f(cx + w*0.36)} L{f(cx + w*0.42)} {f(gy + h*0.08)} H{f(cx - w*0.42)} Z" fill="#6e6a60"/>')
    for sxn in (-1, 1):
        lx = cx + sxn * w * 0.36
        body += (f'<g transform="translate({f(lx)} {f(gy)}) scale({-sxn} 1)">'
                 f'<rect x="{f(-w*0.05)}" y="{f(-h*0.005)}" width="{f(w*0.1)}" height="{f(h*0.03)}" fill="#5a564e"/>'
                 f'<path d="M{f(-w*0.04)} {f(-h*0.005)} Q{f(-w*0.045)} {f(-h*0.06)} {f(0)} {f(-h*0.075)} Q{f(w*0.05)} {f(-h*0.07)} {f(w*0.035)} {f(-h*0.005)} Z" fill="#7a766c"/>'
                 f'<circle cx="{f(w*0.005)}" cy="{f(-h*0.075)}" r="{f(w*0.03)}" fill="#7a766c"/>'
                 f'<circle cx="{f(-w*0.008)}" cy="{f(-h*0.078)}" r="{f(w*0.006)}" fill="{INK}"/></g>')
    body += (f'<rect x="0" y="{f(gy + h*0.08)}" width="{f(w)}" height="{f(h - gy - h*0.08)}" fill="#1a2230"/>'
             + "".join(f'<path d="M{f(w*x)} {f(gy + h*y)} h{f(w*l)}" stroke="#ff8a4a" stroke-width="{f(w*0.004)}" opacity="0.5"/>'
                       for x, y, l in ((0.25, 0.12, 0.1), (0.62, 0.13, 0.12), (0.3, 0.17, 0.2), (0.55, 0.2, 0.08)))
             + willow(w * 0.04, gy - h * 0.3, h * 0.3, w) + willow(w * 0.98, gy - h * 0.28, h * 0.28, w, -1))
    return painted(w, h, body, defs, tone="#2a2c38", edge="#101018")


def willow(x, y, hgt, w, d=1):
    out = f'<path d="M{f(x)} {f(y + hgt*1.1)} Q{f(x + d*w*0.03)} {f(y + hgt*0.5)} {f(x + d*w*0.02)} {f(y)}" stroke="{INK}" stroke-width="{f(w*0.02)}" fill="none"/>'
    for i in range(9):
        sx = x + d * w * (0.02 + i * 0.018)
        out += (f'<path d="M{f(sx)} {f(y + i*hgt*0.015)} Q{f(sx + d*w*0.02)} {f(y + hgt*0.4)} {f(sx + d*w*0.01)} {f(y + hgt*(0.6 + 0.05*math.sin(i)))}" '
                f'stroke="#2c3a2c" stroke-width="{f(w*0.005)}" fill="none"/>')
    return out


# ---- battle arena ----------------------------------------------------------------------------

ARENA_X = (-6.0, 6.0)     # world units the picture covers
ARENA_Y = (-12.0, 7.0)    # the camera's reach on a 9:21 screen
WALK_X = (-4.4, 4.4)      # where fighters can stand
WALK_Y = (-7.4, 2.6)


def arena(w, h):
    """The manor courtyard seen from above: flagstones round a faded taiji, a tiled wall with
    bamboo behind at the top, rocks and a low balustrade along the other edges."""
    u = w / (ARENA_X[1] - ARENA_X[0])
    X = lambda x: (x - ARENA_X[0]) * u
    Y = lambda y: (ARENA_Y[1] - y) * u
    x0, x1, y0, y1 = X(WALK_X[0]), X(WALK_X[1]), Y(WALK_Y[1]), Y(WALK_Y[0])
    defs = (paper_defs(w, h, "#8a8272", "#5a5446")
            + f_wash("stain", freq=0.008, seed=21, strength=0.55, scale=u * 0.3)
            + linear("wallg", [(0, "#8e887a", 1), (1, "#6a6458", 1)])
            + linear("dusk", [(0, "#22242e", 1), (0.7, "#474a55", 1), (1, "#5e5e62", 1)])
            + radial("vig", [(0, "#000", 0), (0.7, "#000", 0), (1, "#000", 0.35)], r="75%"))
    body = f'<rect width="{f(w)}" height="{f(h)}" fill="#756e60"/>'
    # ground stains and moss
    body += "".join(f'<ellipse cx="{f(X(x))}" cy="{f(Y(y))}" rx="{f(r*u)}" ry="{f(r*u*0.7)}" fill="{c}" opacity="{a}" filter="url(#stain)"/>'
                    for x, y, r, c, a in ((-3, -5.5, 1.6, "#4e5a3e", 0.35), (3.2, 1.2, 1.3, "#4e5a3e", 0.3), (2.5, -6.5, 1.2, "#3a342c", 0.3),
                                          (-2.8, 0.8, 1.4, "#9a917c", 0.35), (0.5, -3.5, 2.5, "#8a8270", 0.3)))
    # flagstones: rows of slabs, offset every other row, joints in ink
    slab = 1.1
    joints = ""
    rows = int((y1 - y0) / (slab * u)) + 1
    for r in range(rows + 1):
        yy = y0 + r * slab * u
        joints += f'<path d="M{f(x0)} {f(yy)} H{f(x1)}"/>'
        off = (slab / 2 if r % 2 else 0) * u
        if r < rows:
            xx = x0 + off
            while xx < x1:
                jitter = noise1(r * 3.1 + xx * 0.01, 4) * u * 0.08
                joints += f'<path d="M{f(xx + jitter)} {f(yy)} V{f(min(yy + slab*u, y1))}"/>'
                xx += slab * u * (1 + 0.2 * noise1(xx * 0.02 + r, 2))
    body += f'<g stroke="#3c3830" stroke-width="{f(u*0.035)}" opacity="0.55" filter="url(#wash)">{joints}</g>'
    body += f'<g stroke="#b8ae98" stroke-width="{f(u*0.015)}" opacity="0.3" transform="translate({f(u*0.03)} {f(u*0.03)})">{joints}</g>'
    # the taiji in the middle of the yard, worn into the stone
    tcx, tcy, tr = X(0), Y(-2.4), 2.2 * u
    body += (f'<g opacity="0.18" filter="url(#stain)">'
             f'<circle cx="{f(tcx)}" cy="{f(tcy)}" r="{f(tr)}" fill="none" stroke="#e8e0cc" stroke-width="{f(u*0.12)}"/>'
             f'<path d="M{f(tcx)} {f(tcy - tr*0.82)} A{f(tr*0.82)} {f(tr*0.82)} 0 0 1 {f(tcx)} {f(tcy + tr*0.82)} '
             f'A{f(tr*0.41)} {f(tr*0.41)} 0 0 1 {f(tcx)} {f(tcy)} A{f(tr*0.41)} {f(tr*0.41)} 0 0 0 {f(tcx)} {f(tcy - tr*0.82)} Z" fill="#2a2620"/>'
             f'<circle cx="{f(tcx)}" cy="{f(tcy - tr*0.41)}" r="{f(tr*0.11)}" fill="#e8e0cc"/>'
             f'<circle cx="{f(tcx)}" cy="{f(tcy + tr*0.41)}" r="{f(tr*0.11)}" fill="#2a2620"/>'
             + "".join(f'<g transform="rotate({a} {f(tcx)} {f(tcy)})"><rect x="{f(tcx - tr*0.18)}" y="{f(tcy - tr*1.25)}" width="{f(tr*0.36)}" '
                       f'height="{f(tr*0.07)}" fill="#e8e0cc"/>'
                       + (f'<rect x="{f(tcx - tr*0.18)}" y="{f(tcy - tr*1.13)}" width="{f(tr*0.36)}" height="{f(tr*0.07)}" fill="#e8e0cc"/>'
                          if a % 90 == 0 else "") + '</g>' for a in range(0, 360, 45))
             + '</g>')
    # fallen leaves
    for i in range(26):
        lx = X(-4.2 + 8.4 * ((i * 0.618) % 1))
        ly = Y(-7.2 + 9.6 * ((i * 0.377 + 0.2) % 1))
        a = (i * 47) % 360
        col = ("#a8742a", "#8a4a1a", "#c9a040")[i % 3]
        body += (f'<ellipse cx="{f(lx)}" cy="{f(ly)}" rx="{f(u*0.09)}" ry="{f(u*0.04)}" fill="{col}" opacity="0.75" '
                 f'transform="rotate({a} {f(lx)} {f(ly)})"/>')
    # curbs along the walkable ground
    body += (f'<rect x="{f(x0)}" y="{f(y0)}" width="{f(x1-x0)}" height="{f(y1-y0)}" fill="none" stroke="#3a362e" '
             f'stroke-width="{f(u*0.1)}" filter="url(#wash)" opacity="0.8"/>')
    # beyond the side curbs: gravel, rocks and bamboo
    for side in (-1, 1):
        bx = X(side * 4.4)
        edge = X(ARENA_X[0]) if side < 0 else X(ARENA_X[1])
        body += (f'<rect x="{f(min(bx, edge))}" y="0" width="{f(abs(edge - bx))}" height="{f(h)}" fill="#4a463c"/>')
        for k in range(9):
            ry = Y(4 - k * 1.6)
            rx = bx + side * u * (0.35 + 0.25 * (k % 3))
            rr = u * (0.35 + 0.15 * (k % 2))
            body += (f'<path d="{path_smooth([(rx - rr, ry), (rx - rr*0.5, ry - rr*0.8), (rx + rr*0.4, ry - rr*0.9), (rx + rr, ry - rr*0.1), (rx + rr*0.3, ry + rr*0.5), (rx - rr*0.6, ry + rr*0.4)])}" '
                     f'fill="#5e5a50" stroke="{INK}" stroke-width="{f(u*0.05)}"/>'
                     f'<path d="M{f(rx - rr*0.4)} {f(ry - rr*0.5)} Q{f(rx)} {f(ry - rr*0.7)} {f(rx + rr*0.5)} {f(ry - rr*0.2)}" stroke="#8a867a" '
                     f'stroke-width="{f(u*0.05)}" fill="none"/>')
    # the top: wall with tiles, bamboo and mountains behind it
    wall_top = Y(3.3)
    # dusk above the wall, dark enough for the white HUD text drawn over it
    sky_defs, hills = ranges(w, Y(4.0), [("ra", 0, u * 0.9, 3, "#1a1c24", 0.55), ("rb", u * 0.2, u * 0.7, 6, "#14161c", 0.8)])
    defs += sky_defs
    body += (f'<rect x="0" y="0" width="{f(w)}" height="{f(wall_top)}" fill="url(#dusk)"/>' + hills
             + mist(w * 0.5, Y(3.55), w * 1.2, u * 0.4, 0.35, "#8a8a90")
             + "".join(bamboo(X(x), wall_top, u * (1.6 + 0.3 * math.sin(x * 3)), u * 0.07, "#1c2a22", 0.05 * math.sin(x), int(x * 7 + 20))
                       for x in (-5.6, -4.9, -4.1, -2.7, -1.9, 1.6, 2.4, 3.9, 4.6, 5.4))
             + f'<rect x="0" y="{f(wall_top)}" width="{f(w)}" height="{f(y0 - wall_top)}" fill="url(#wallg)"/>'
             + f'<rect x="0" y="{f(y0 - u*0.12)}" width="{f(w)}" height="{f(u*0.12)}" fill="#5a564c"/>'
             + roof(w / 2, wall_top + u * 0.05, w * 1.5, u * 0.22, "#2e2d34"))
    # a moon gate in the wall, and two windows
    body += (f'<circle cx="{f(X(0))}" cy="{f(Y(2.85))}" r="{f(u*0.32)}" fill="#3a3a40" stroke="{INK}" stroke-width="{f(u*0.05)}"/>'
             + "".join(f'<rect x="{f(X(x) - u*0.25)}" y="{f(Y(3.05))}" width="{f(u*0.5)}" height="{f(u*0.3)}" fill="#4a4a50" '
                       f'stroke="{INK}" stroke-width="{f(u*0.04)}"/>' for x in (-2.6, 2.6)))
    # the bottom: a stone balustrade, then the pond
    rail = Y(-7.65)
    body += (f'<rect x="0" y="{f(rail)}" width="{f(w)}" height="{f(h - rail)}" fill="#2e3a40"/>'
             + "".join(f'<path d="M{f(X(x))} {f(Y(y))} h{f(u*l)}" stroke="#8aa0a8" stroke-width="{f(u*0.03)}" opacity="0.5"/>'
                       for x, y, l in ((-4, -8.6, 1.2), (-1, -9.0, 1.6), (2.2, -8.4, 1.0), (0.5, -9.6, 1.4), (-3, -9.7, 0.8)))
             + f'<rect x="0" y="{f(rail)}" width="{f(w)}" height="{f(u*0.16)}" fill="#a8a090" stroke="{INK}" stroke-width="{f(u*0.04)}"/>'
             + "".join(f'<rect x="{f(X(x) - u*0.09)}" y="{f(rail - u*0.18)}" width="{f(u*0.18)}" height="{f(u*0.34)}" fill="#bdb5a2" '
                       f'stroke="{INK}" stroke-width="{f(u*0.04)}"/>' for x in [i * 1.2 - 6 for i in range(11)])
             + "".join(f'<ellipse cx="{f(X(x))}" cy="{f(Y(y))}" rx="{f(u*0.35)}" ry="{f(u*0.2)}" fill="#3f6a4a" stroke="{INK}" '
                       f'stroke-width="{f(u*0.03)}"/>' for x, y in ((-3.3, -8.9), (2.9, -9.3), (-0.6, -9.5))))
    body += f'<rect width="{f(w)}" height="{f(h)}" fill="url(#vig)"/>'
    return doc(w, h, f'<g filter="url(#grain)">{body}</g>', defs)


# ---- portraits -------------------------------------------------------------------------------

SPEAKERS = {
    # the runaway prince, our hero
    "ui_head0": dict(fighter="hero", backdrop="#8fb0e0", mirror=True),
    # his father the king, who would make him train
    "ui_head1": dict(fighter="king", backdrop="#e0b060", mirror=False),
    # the stranger in the cave, hood down
    "ui_head2": dict(fighter="stranger", backdrop="#b58ad8", mirror=False),
    # the four bosses, on the left of the dialogue strip, turned towards the text
    "ui_talk0": dict(fighter="boss0", backdrop="#d86a4a", mirror=True),
    "ui_talk1": dict(fighter="boss1", backdrop="#6fc8c8", mirror=True),
    "ui_talk2": dict(fighter="boss2", backdrop="#e0b84a", mirror=True),
    "ui_talk3": dict(fighter="boss3", backdrop="#a05ae0", mirror=True),
}

EXTRA_FIGURES = {
    "king": dict(characters.FIGHTERS["boss2"], robe="#d9a93f", robe_dark="#9a6a1a", trim="#8c1a14", sash="#8c1a14",
                 hair="#3a3030", head="king", scale=0.8),
    "stranger": dict(characters.FIGHTERS["boss3"], head="hood_open", skin="#efd2bc", skin_dark="#c49c84", hair="#1a1420"),
}


def _prefix_ids(svg, p):
    svg = re.sub(r'id="([^"]+)"', lambda m: f'id="{p}{m.group(1)}"', svg)
    return re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{p}{m.group(1)})', svg)


def embed(svg, prefix, x, y, scale):
    """Places a part SVG with its top-left at (x, y), scaled."""
    inner = _prefix_ids(svg, prefix)
    m = re.search(r'<svg[^>]*width="([\d.]+)" height="([\d.]+)"', inner)
    w, h = float(m.group(1)), float(m.group(2))
    return re.sub(r'width="[\d.]+" height="[\d.]+"', f'x="{f(x)}" y="{f(y)}" width="{f(w*scale)}" height="{f(h*scale)}"',
                  inner.strip(), count=1)


def enso(cx, cy, r, color):
    """A single brushed circle, left open, swelling and drying out along its stroke."""
    pts_out, pts_in = [], []
    for i in range(41):
        t = i / 40
        a = math.radians(-60 + 320 * t)
        width = r * (0.03 + 0.09 * math.sin(math.pi * min(1, t * 1.2)))
        rr = r * (1 + 0.03 * math.sin(t * 9))
        pts_out.append((cx + (rr + width) * math.cos(a), cy + (rr + width) * math.sin(a)))
        pts_in.append((cx + (rr - width) * math.cos(a), cy + (rr - width) * math.sin(a)))
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts_out + pts_in[::-1]) + " Z"
    return f'<path d="{d}" fill="{color}" opacity="0.55" filter="url(#pw)"/>'


def portrait(w, h, who):
    sp = SPEAKERS[who]
    name = sp["fighter"]
    look = characters.FIGHTERS.get(name) or EXTRA_FIGURES[name]
    head_svg = characters.head(look)
    torso_svg = characters.torso(look)
    arm_svg = characters.arm(look)
    defs = (radial("bd", [(0, sp["backdrop"], 0.85), (0.6, sp["backdrop"], 0.5), (1, sp["backdrop"], 0)])
            + f_wash("pw", freq=0.02, seed=len(who) + ord(who[-1]), strength=0.5, scale=w * 0.06))
    k = w / 260 * 1.55
    (hw, hh), (hpx, hpy) = characters.HEAD
    (tw, th), (tpx, tpy) = characters.TORSO
    neck_x, neck_y = w * 0.52, h * 0.62
    body = (f'<ellipse cx="{f(w*0.5)}" cy="{f(h*0.45)}" rx="{f(w*0.48)}" ry="{f(h*0.42)}" fill="url(#bd)" filter="url(#pw)"/>'
            + enso(w * 0.5, h * 0.4, w * 0.4, sp["backdrop"]))
    fig = (embed(torso_svg, "t", neck_x - tpx * k * 1.25, neck_y + h * 0.02, k * 1.25)
           + embed(arm_svg, "a", neck_x - 52 * k, neck_y + h * 0.1, k * 1.2)
           + embed(head_svg, "h", neck_x - hpx * k, neck_y - hpy * k + 8 * k, k))
    if sp["mirror"]:
        fig = f'<g transform="translate({f(w)} 0) scale(-1 1)">{fig}</g>'
    body += fig
    # fade the bust out at the bottom so it sits on any panel
    defs += linear("fade", [(0, "#fff", 1), (0.8, "#fff", 1), (1, "#fff", 0)])
    defs += f'<mask id="m"><rect width="{f(w)}" height="{f(h)}" fill="url(#fade)"/></mask>'
    return doc(w, h, f'<g mask="url(#m)">{body}</g>', defs)


SPRITES = {
    "ui_title_bg": bleed(title_bg, PAPER_SHADE),
    "ui_main_bg": bleed(main_bg, "#0e0a0c"),
    "ui_cg0": bleed(cg_home, PAPER_SHADE),
    "ui_cg1": bleed(cg_cave, "#0c0a0d"),
    "ui_cg2": bleed(cg_gate, "#101018"),
    "arena": arena,
}
SPRITES.update({n: (lambda n: lambda w, h: portrait(w, h, n))(n) for n in SPEAKERS})
