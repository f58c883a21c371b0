"""The hub's backdrop: a dark study with an unrolled meridian chart, a seated figure whose
channels run out to each skill's place on the screen, under lamp light."""
from glyphs import text_path
from ink import GOLD, GOLD_PALE, INK, f, f_glow, linear, radial
from landscape import bamboo, lit, mist
from painting import Frame, painted
from sprites_ui import SKILL_HUE, seal_stamp

SKILL_POS = [(-240, 290), (-80, 290), (80, 290), (240, 290), (-240, 110), (-80, 110), (80, 110), (240, 110)]
# Where each meridian meets the seated figure, in screen pixels from the centre.
BODY_POINT = [(0, 160), (-40, 230), (-70, 150), (40, 215), (70, 150), (30, 205), (90, 230), (0, 240)]


def main_bg(w, h):
    """A study at night, drawn as the rest of the world: dark wooden walls between posts, a
    round lattice window, the meridian chart hanging as a scroll (each channel running out to
    its skill's place on the screen), and a desk below under the lamp's light."""
    fr = Frame(w, h)
    lw = fr.lw
    k = w / 720
    sx = lambda x: w / 2 + x * k
    sy = lambda y: h / 2 - y * k
    defs = (radial("lamp", [(0, "#8a5a2a", 0.5), (1, "#8a5a2a", 0)], cx="50%", cy="40%", r="60%")
            + lit("wall", ("#3a2c26", "#1c1513"), 0, 0, 0, 1) + lit("post", ("#5a3a26", "#2a1a10"), 0, 0, 1, 0)
            + linear("scroll", [(0, "#332a2c", 1), (0.5, "#282024", 1), (1, "#332a2c", 1)], 0, 0, 1, 0)
            + lit("roller", ("#b27a3c", "#4a2612"), 0, 0, 0, 1) + lit("desk", ("#6a4028", "#2e1a10"), 0, 0, 0, 1)
            + radial("night", [(0, "#3a4058", 1), (1, "#161a26", 1)])
            + f_glow("mglow", blur=w * 0.006, strength=1.5))
    line = f'stroke="{INK}" stroke-width="{f(lw)}" stroke-linejoin="round"'
    body = f'<rect width="{f(w)}" height="{f(h)}" fill="url(#wall)"/>'
    # the wall's boards and posts, and a round window onto the night behind the badges
    body += "".join(f'<path d="M{f(fr.x(u))} 0 V{f(h)}" stroke="{INK}" stroke-width="{f(lw*0.6)}" opacity="0.5"/>'
                    for u in (0.12, 0.24, 0.36, 0.64, 0.76, 0.88))
    body += "".join(f'<rect x="{f(fr.x(u) - w*0.025)}" y="-1" width="{f(w*0.05)}" height="{f(h + 2)}" fill="url(#post)" {line}/>'
                    for u in (0.03, 0.97))
    wx, wy, wr = sx(0), sy(560), w * 0.2
    lattice = "".join(f'<path d="M{f(wx + wr*t)} {f(wy - wr)} V{f(wy + wr)} M{f(wx - wr)} {f(wy + wr*t)} H{f(wx + wr)}"/>'
                      for t in (-0.66, -0.33, 0, 0.33, 0.66))
    body += (f'<circle cx="{f(wx)}" cy="{f(wy)}" r="{f(wr)}" fill="url(#night)"/>'
             + bamboo(wx + wr * 0.5, wy + wr, wr * 1.6, wr * 0.05, "#0e1218", -0.1, 3)
             + f'<g clip-path="url(#win)" stroke="#4a3020" stroke-width="{f(lw*1.6)}">{lattice}</g>'
             + f'<circle cx="{f(wx)}" cy="{f(wy)}" r="{f(wr)}" fill="none" stroke="url(#post)" stroke-width="{f(w*0.03)}"/>'
             + f'<circle cx="{f(wx)}" cy="{f(wy)}" r="{f(wr + w*0.015)}" fill="none" {line}/>'
             + f'<circle cx="{f(wx)}" cy="{f(wy)}" r="{f(wr - w*0.015)}" fill="none" {line}/>')
    defs += f'<clipPath id="win"><circle cx="{f(wx)}" cy="{f(wy)}" r="{f(wr)}"/></clipPath>'
    body += f'<rect width="{f(w)}" height="{f(h)}" fill="url(#lamp)"/>'
    # the hanging chart: dark silk in a brocade border between two wooden rollers
    top, bottom = sy(400), sy(-60)   # the bottom runs on behind the skill info panel
    x0, x1 = w * 0.04, w * 0.96
    body += (f'<path d="M{f(sx(0))} {f(top - w*0.1)} L{f(x0 + w*0.1)} {f(top - w*0.01)} M{f(sx(0))} {f(top - w*0.1)} '
             f'L{f(x1 - w*0.1)} {f(top - w*0.01)}" stroke="{GOLD}" stroke-width="{f(lw*0.8)}" opacity="0.7"/>'
             f'<rect x="{f(x0)}" y="{f(top)}" width="{f(x1 - x0)}" height="{f(bottom - top)}" fill="#3a2a3a" {line}/>'
             f'<rect x="{f(x0 + w*0.02)}" y="{f(top + w*0.015)}" width="{f(x1 - x0 - w*0.04)}" height="{f(bottom - top - w*0.03)}" '
             f'fill="url(#scroll)" stroke="{GOLD}" stroke-width="{f(lw*0.8)}" stroke-opacity="0.6"/>')
    for y in (top, bottom):
        body += (f'<rect x="{f(x0 - w*0.03)}" y="{f(y - w*0.016)}" width="{f(x1 - x0 + w*0.06)}" height="{f(w*0.032)}" rx="{f(w*0.012)}" '
                 f'fill="url(#roller)" {line}/>'
                 + "".join(f'<rect x="{f(x - w*0.012)}" y="{f(y - w*0.022)}" width="{f(w*0.024)}" height="{f(w*0.044)}" rx="{f(w*0.006)}" '
                           f'fill="{GOLD}" {line}/>' for x in (x0 - w*0.03, x1 + w*0.03 - w*0.0)))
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
    body += (f'<g fill="none" stroke="{GOLD_PALE}" stroke-width="{f(lw)}" stroke-linecap="round" opacity="0.55">{fig}</g>'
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
    # below, the desk the chart hangs over: its edge outlined, the grain of its boards, lamp light
    desk = sy(-300)
    body += (f'<rect x="{f(-lw)}" y="{f(desk)}" width="{f(w + 2*lw)}" height="{f(h - desk + lw)}" fill="url(#desk)" {line}/>'
             f'<rect x="{f(-lw)}" y="{f(desk)}" width="{f(w + 2*lw)}" height="{f(w*0.03)}" fill="#7a4a2c" {line}/>'
             + "".join(f'<path d="M{f(w*u)} {f(desk + w*v)} q{f(w*0.2)} {f(-lw*3)} {f(w*0.4)} 0" fill="none" stroke="{INK}" '
                       f'stroke-width="{f(lw*0.6)}" opacity="0.45"/>'
                       for u, v in ((0.05, 0.12), (0.5, 0.2), (0.2, 0.32), (0.6, 0.44), (0.1, 0.56), (0.45, 0.7)))
             + mist(w * 0.5, sy(-420), w * 1.2, h * 0.12, 0.12, "#d9a93f"))
    return painted(w, h, body, defs, tone="#2a2226", edge="#0e0a0c")


SPRITES = {"ui_main_bg": main_bg}
