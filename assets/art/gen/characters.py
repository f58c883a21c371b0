"""The fighters: one parametric figure drawn in parts for the rigs.

Every fighter faces LEFT in its setup pose (the game mirrors the rig to face right). Parts
are drawn in their own sprites; `PARTS` gives each part's size and pivot (the pixel, y down,
where its bone sits), which the rig writer turns into slot offsets. Proportions are compact:
a large head, short legs, so a figure a hundred screen pixels tall still reads.
"""
import math

from ink import HAIR, INK, SKIN, SKIN_SHADE, f

# Each fighter: colours, head and weapon kinds, build (torso width factor), the rig's scale
# in its template (outline widths are set so every fighter shows about 2 screen pixels).
FIGHTERS = {
    "hero": dict(robe="#f6f2e8", robe_dark="#cfc6b2", trim="#2c3f86", sash="#2c3f86", trousers="#e6dfcf",
                 boots="#1d1b20", skin=SKIN, skin_dark=SKIN_SHADE, hair=HAIR, accent="#5f86d6",
                 head="topknot", weapon="fingers", build=1.0, scale=0.4),
    "enemy2": dict(robe="#c68d2f", robe_dark="#8d5e18", trim="#5a3510", sash="#5a3510", trousers="#5a4330",
                   boots="#2a2018", skin="#dcaa7a", skin_dark="#b07a50", hair="#201a14", accent="#b3261e",
                   head="headband", weapon="saber", build=1.1, scale=0.4),
    "enemy10": dict(robe="#2f6142", robe_dark="#1c3a28", trim="#c9b67a", sash="#c9b67a", trousers="#39463a",
                    boots="#1d1b20", skin="#e2b68a", skin_dark="#b8875e", hair="#141414", accent="#c8b07a",
                    head="straw_hat", weapon="spear", build=0.95, scale=0.35),
    "enemy11": dict(robe="#7d2f60", robe_dark="#4e1a3c", trim="#e0a040", sash="#e0a040", trousers="#43283a",
                    boots="#1d1b20", skin="#d8a47c", skin_dark="#ad7552", hair="#1a1418", accent="#e0a040",
                    head="bald", weapon="mace", build=1.15, scale=0.35),
    "boss0": dict(robe="#8c3a22", robe_dark="#5a2012", trim="#9aa0a6", sash="#2a2226", trousers="#3a2a22",
                  boots="#1d1b20", skin="#c88a5c", skin_dark="#9a6038", hair="#141014", accent="#c9ced4",
                  head="brute", weapon="guandao", build=1.35, scale=0.8),
    "boss1": dict(robe="#1f5a63", robe_dark="#0f3038", trim="#f0ece0", sash="#f0ece0", trousers="#1a2a30",
                  boots="#101418", skin="#efc8a0", skin_dark="#c4946c", hair="#101014", accent="#e8f4f4",
                  head="ponytail", weapon="jian", build=0.95, scale=0.8, cape="scarf"),
    "boss2": dict(robe="#4e2c72", robe_dark="#2c1544", trim="#d9a93f", sash="#d9a93f", trousers="#2c1d3a",
                  boots="#141018", skin="#ecc39c", skin_dark="#c09070", hair="#ecebe6", accent="#d8302a",
                  head="elder", weapon="red_jian", build=1.1, scale=0.8, cape="mantle"),
    "boss3": dict(robe="#1b1722", robe_dark="#0b090e", trim="#9a52e0", sash="#9a52e0", trousers="#15121a",
                  boots="#0b090e", skin="#d9cfd8", skin_dark="#a898a8", hair="#0b090e", accent="#c77dff",
                  head="hood", weapon="claw", build=1.05, scale=0.8, cape="cloak"),
}

# Part sizes (w, h) and pivots (px, py), in skeleton pixels, y down.
CAPE = ((150, 180), (60, 12))
LEG = ((40, 92), (20, 6))
SKIRT = ((104, 68), (52, 6))
TORSO = ((88, 100), (44, 94))
HEAD = ((132, 128), (70, 118))
ARM = ((36, 80), (18, 8))
WEAPON = {
    "fingers": ((64, 64), (32, 32)),
    "saber": ((48, 140), (24, 118)),
    "spear": ((28, 250), (14, 150)),
    "mace": ((64, 130), (32, 116)),
    "guandao": ((60, 280), (30, 200)),
    "jian": ((26, 150), (13, 128)),
    "red_jian": ((34, 150), (17, 128)),
    "claw": ((72, 72), (36, 36)),
}


def sw(look):
    """Outline width in skeleton pixels: about 2 screen pixels at the fighter's scale."""
    return 2.2 / (look["scale"] * 1.07)


def shade(gid, light, dark, horizontal=True):
    x2, y2 = (1, 0) if horizontal else (0, 1)
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{dark}"/></linearGradient>')


def brush_filter():
    return ('<filter id="b" x="-5%" y="-5%" width="110%" height="110%">'
            '<feTurbulence type="fractalNoise" baseFrequency="0.09" numOctaves="2" seed="3" result="n"/>'
            '<feDisplacementMap in="SourceGraphic" in2="n" scale="2.2" xChannelSelector="R" yChannelSelector="G"/></filter>')


def wrap(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<defs>{brush_filter()}{defs}</defs><g filter="url(#b)">{body}</g></svg>\n')


def leg(look, back=False):
    (w, h), _ = LEG
    s = sw(look)
    k = 0.82 if back else 1.0
    tr = look["trousers"]
    defs = shade("t", tr, look["robe_dark"] if not back else INK)
    body = (f'<path d="M9 2 L31 2 L29 70 L12 70 Z" fill="url(#t)" stroke="{INK}" stroke-width="{f(s)}" stroke-linejoin="round"/>'
            f'<path d="M12 58 L29 60 M12 48 L29 50" stroke="{INK}" stroke-width="{f(s*0.5)}" opacity="0.5"/>'
            f'<path d="M11 66 L30 66 L31 84 Q31 89 26 89 L5 89 Q1 89 2 84 Q4 78 11 76 Z" fill="{look["boots"]}" '
            f'stroke="{INK}" stroke-width="{f(s)}" stroke-linejoin="round"/>'
            f'<path d="M8 80 Q16 78 26 80" stroke="#ffffff" stroke-opacity="0.25" stroke-width="2" fill="none"/>')
    if back:
        body += f'<rect x="0" y="0" width="{w}" height="{h}" fill="{INK}" opacity="{f(1-k)}"/>'
        body = f'<g>{body}</g>'
    return wrap(w, h, body, defs)


def skirt(look):
    (w, h), _ = SKIRT
    s = sw(look)
    b = look["build"]
    top = 28 * b
    defs = shade("r", look["robe"], look["robe_dark"])
    hem = [(6, 58), (20, 64), (36, 60), (52, 65), (68, 60), (84, 64), (98, 58)]
    d = (f"M{f(w/2-top)} 3 L{f(w/2+top)} 3 L98 58 " + " ".join(f"L{f(x)} {f(y)}" for x, y in reversed(hem[:-1]))
         + " Z")
    body = (f'<path d="{d}" fill="url(#r)" stroke="{INK}" stroke-width="{f(s)}" stroke-linejoin="round"/>'
            f'<path d="M{f(w/2-6)} 4 L{f(w/2-18)} 62" stroke="{look["trim"]}" stroke-width="{f(9)}" stroke-linecap="round"/>'
            f'<path d="M{f(w/2-6)} 4 L{f(w/2-18)} 62" stroke="{INK}" stroke-width="{f(s*0.5)}" opacity="0.4"/>'
            f'<path d="M{f(w*0.66)} 12 Q{f(w*0.72)} 36 {f(w*0.7)} 58" stroke="{INK}" stroke-width="{f(s*0.6)}" fill="none" opacity="0.35"/>')
    return wrap(w, h, body, defs)


def torso(look):
    (w, h), _ = TORSO
    s = sw(look)
    b = look["build"]
    sh = 38 * b          # half shoulder width
    wa = 24 * b          # half waist width
    c = w / 2
    defs = shade("r", look["robe"], look["robe_dark"])
    d = (f"M{f(c-wa)} 94 L{f(c-sh)} 30 Q{f(c-sh)} 14 {f(c-sh*0.55)} 12 L{f(c+sh*0.55)} 12 Q{f(c+sh)} 14 {f(c+sh)} 30 "
         f"L{f(c+wa)} 94 Z")
    body = f'<path d="{d}" fill="url(#r)" stroke="{INK}" stroke-width="{f(s)}" stroke-linejoin="round"/>'
    if look["weapon"] == "guandao":  # armour plates and iron pauldrons
        for side in (-1, 1):
            px_ = c + side * (sh - 4)
            body += (f'<path d="M{f(px_ - 16)} 30 Q{f(px_)} 2 {f(px_ + 16)} 30 Q{f(px_)} 24 {f(px_ - 16)} 30 Z" fill="{look["trim"]}" '
                     f'stroke="{INK}" stroke-width="{f(s*0.8)}"/>'
                     f'<circle cx="{f(px_)}" cy="18" r="3" fill="{INK}"/>')
        for i, y in enumerate((34, 50, 66)):
            body += (f'<path d="M{f(c-sh*0.8+i*2)} {y} Q{f(c)} {y+8} {f(c+sh*0.8-i*2)} {y}" stroke="{look["trim"]}" '
                     f'stroke-width="7" fill="none"/>'
                     f'<path d="M{f(c-sh*0.8+i*2)} {y} Q{f(c)} {y+8} {f(c+sh*0.8-i*2)} {y}" stroke="{INK}" stroke-width="1.5" fill="none"/>')
    # crossed collar, right over left, opening towards the front (left)
    body += (f'<path d="M{f(c+6)} 12 L{f(c-12)} 56 L{f(c-20)} 12" stroke="{look["trim"]}" stroke-width="9" fill="none" '
             f'stroke-linejoin="round"/>'
             f'<path d="M{f(c+6)} 12 L{f(c-12)} 56" stroke="{INK}" stroke-width="{f(s*0.5)}" opacity="0.5"/>')
    body += (f'<rect x="{f(c-wa-3)}" y="74" width="{f(2*wa+6)}" height="16" rx="3" fill="{look["sash"]}" stroke="{INK}" '
             f'stroke-width="{f(s*0.8)}"/>'
             f'<path d="M{f(c-wa+4)} 88 L{f(c-wa-2)} 100 M{f(c-wa+10)} 88 L{f(c-wa+10)} 100" stroke="{look["sash"]}" stroke-width="5"/>')
    if look["head"] == "topknot":   # the hero's jade pendant
        body += f'<circle cx="{f(c-wa+8)}" cy="94" r="5" fill="#3fae8c" stroke="{INK}" stroke-width="1.5"/>'
    return wrap(w, h, body, defs)


def arm(look, back=False):
    (w, h), _ = ARM
    s = sw(look)
    robe = look["robe_dark"] if back else look["robe"]
    defs = shade("r", robe, look["robe_dark"] if not back else INK)
    body = (f'<path d="M6 3 Q18 -1 30 3 L32 52 Q18 58 5 52 Z" fill="url(#r)" stroke="{INK}" stroke-width="{f(s)}" stroke-linejoin="round"/>'
            f'<path d="M5 48 Q18 54 32 48 L32 56 Q18 62 5 56 Z" fill="{look["trim"]}" stroke="{INK}" stroke-width="{f(s*0.6)}"/>')
    skin = look["skin_dark"] if back else look["skin"]
    if look["weapon"] == "claw" and not back:
        body += (f'<circle cx="18" cy="66" r="10" fill="{skin}" stroke="{INK}" stroke-width="{f(s)}"/>'
                 + "".join(f'<path d="M{f(12+i*5)} 70 Q{f(11+i*5)} 78 {f(8+i*6)} 80" stroke="{INK}" stroke-width="3" fill="none"/>'
                           for i in range(3)))
    elif look["weapon"] == "fingers" and not back:
        body += (f'<path d="M13 74 L13 60 Q18 56 24 60 L24 74 Q18 80 13 74 Z" fill="{skin}" stroke="{INK}" stroke-width="{f(s)}"/>'
                 f'<path d="M15 72 L15 79 M19 72 L19 80" stroke="{INK}" stroke-width="{f(s*0.7)}" stroke-linecap="round"/>'
                 f'<path d="M15 72 L15 79 M19 72 L19 80" stroke="{skin}" stroke-width="{f(s*0.35)}" stroke-linecap="round"/>')
    else:
        body += f'<circle cx="18" cy="66" r="10" fill="{skin}" stroke="{INK}" stroke-width="{f(s)}"/>'
    return wrap(w, h, body, defs)


def face(look, cx, cy, r, s):
    """Face turned three-quarters to the left: eye, brow and mouth towards the left side."""
    out = (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(r)}" ry="{f(r*1.02)}" fill="{look["skin"]}" stroke="{INK}" stroke-width="{f(s)}"/>'
           f'<ellipse cx="{f(cx+r*0.62)}" cy="{f(cy+r*0.08)}" rx="{f(r*0.16)}" ry="{f(r*0.24)}" fill="{look["skin_dark"]}" '
           f'stroke="{INK}" stroke-width="{f(s*0.6)}"/>'
           f'<ellipse cx="{f(cx-r*0.42)}" cy="{f(cy+r*0.45)}" rx="{f(r*0.16)}" ry="{f(r*0.09)}" fill="#e88a7a" opacity="0.5"/>')
    ex, ey = cx - r * 0.38, cy + r * 0.05
    if look["head"] == "hood":   # bone-white mask with a violet slit (the unmasked "hood_open" shows the face)
        out += (f'<path d="M{f(cx-r*1.0)} {f(cy-r*0.2)} Q{f(cx)} {f(cy-r*0.4)} {f(cx+r*0.5)} {f(cy-r*0.15)} L{f(cx+r*0.4)} {f(cy+r*0.8)} '
                f'Q{f(cx-r*0.4)} {f(cy+r*1.1)} {f(cx-r*0.95)} {f(cy+r*0.5)} Z" fill="#ece6ee" stroke="{INK}" stroke-width="{f(s)}"/>'
                f'<path d="M{f(ex-r*0.35)} {f(ey)} L{f(ex+r*0.25)} {f(ey-r*0.05)}" stroke="{look["accent"]}" stroke-width="{f(r*0.14)}" '
                f'stroke-linecap="round"/>')
        return out
    brow = 4 if look["head"] in ("brute", "headband", "elder") else 3
    out += (f'<path d="M{f(ex-r*0.22)} {f(ey-r*0.3)} L{f(ex+r*0.22)} {f(ey-r*0.36)}" stroke="{look["hair"] if look["head"] != "elder" else "#b8b4ac"}" '
            f'stroke-width="{brow}" stroke-linecap="round"/>'
            f'<ellipse cx="{f(ex)}" cy="{f(ey)}" rx="{f(r*0.11)}" ry="{f(r*0.16)}" fill="{INK}"/>'
            f'<circle cx="{f(ex+r*0.04)}" cy="{f(ey-r*0.06)}" r="{f(r*0.045)}" fill="#fff"/>'
            f'<path d="M{f(cx-r*0.62)} {f(cy+r*0.55)} Q{f(cx-r*0.48)} {f(cy+r*0.62)} {f(cx-r*0.34)} {f(cy+r*0.55)}" '
            f'stroke="{INK}" stroke-width="2" fill="none" stroke-linecap="round"/>')
    return out


def head(look):
    (w, h), _ = HEAD
    s = sw(look)
    kind = look["head"]
    cx, cy, r = 62, 76, 34
    hair = look["hair"]
    back = ""   # drawn behind the face
    front = ""  # drawn over it
    neck = (f'<rect x="{f(cx-2)}" y="{f(cy+r*0.8)}" width="16" height="{f(h-(cy+r*0.8)-2)}" fill="{look["skin_dark"]}" '
            f'stroke="{INK}" stroke-width="{f(s*0.8)}"/>')
    cap = (f'<path d="M{f(cx-r*0.98)} {f(cy-r*0.05)} Q{f(cx-r*0.9)} {f(cy-r*1.12)} {f(cx+r*0.1)} {f(cy-r*1.08)} '
           f'Q{f(cx+r*1.15)} {f(cy-r*0.95)} {f(cx+r*1.02)} {f(cy+r*0.35)} Q{f(cx+r*0.82)} {f(cy+r*0.75)} {f(cx+r*0.52)} {f(cy+r*0.5)} '
           f'Q{f(cx+r*0.3)} {f(cy-r*0.4)} {f(cx-r*0.6)} {f(cy-r*0.42)} Q{f(cx-r*0.85)} {f(cy-r*0.3)} {f(cx-r*0.98)} {f(cy-r*0.05)} Z" '
           f'fill="{hair}" stroke="{INK}" stroke-width="{f(s)}"/>')
    if kind == "topknot":
        back += (f'<path d="M{f(cx+8)} {f(cy-r*1.15)} C{f(cx+40)} {f(cy-r*1.3)} {f(cx+58)} {f(cy-r*0.6)} {f(cx+64)} {f(cy-r*0.1)} '
                 f'C{f(cx+50)} {f(cy-r*0.5)} {f(cx+34)} {f(cy-r*0.9)} {f(cx+8)} {f(cy-r*0.95)} Z" fill="{look["trim"]}" '
                 f'stroke="{INK}" stroke-width="{f(s*0.8)}"/>'
                 f'<path d="M{f(cx+8)} {f(cy-r*1.1)} C{f(cx+30)} {f(cy-r*1.45)} {f(cx+52)} {f(cy-r*1.2)} {f(cx+66)} {f(cy-r*1.0)} '
                 f'C{f(cx+46)} {f(cy-r*1.0)} {f(cx+30)} {f(cy-r*1.05)} {f(cx+8)} {f(cy-r*0.98)} Z" fill="{look["accent"]}" '
                 f'stroke="{INK}" stroke-width="{f(s*0.8)}"/>')
        front += (cap + f'<circle cx="{f(cx+4)}" cy="{f(cy-r*1.2)}" r="13" fill="{hair}" stroke="{INK}" stroke-width="{f(s)}"/>'
                  f'<rect x="{f(cx-9)}" y="{f(cy-r*1.12)}" width="26" height="7" rx="3" fill="{look["trim"]}" stroke="{INK}" stroke-width="1.5"/>'
                  f'<path d="M{f(cx-r*0.95)} {f(cy-r*0.1)} Q{f(cx-r*1.05)} {f(cy+r*0.4)} {f(cx-r*0.8)} {f(cy+r*0.6)}" stroke="{hair}" '
                  f'stroke-width="5" fill="none" stroke-linecap="round"/>')
    elif kind == "headband":
        spikes = "".join(f'<path d="M{f(cx-r*0.8+i*13)} {f(cy-r*0.7)} L{f(cx-r*0.7+i*13)} {f(cy-r*1.35)} L{f(cx-r*0.4+i*13)} {f(cy-r*0.8)}" '
                         f'fill="{hair}" stroke="{INK}" stroke-width="{f(s*0.8)}"/>' for i in range(6))
        front += (spikes + cap
                  + f'<path d="M{f(cx-r*1.0)} {f(cy-r*0.35)} Q{f(cx)} {f(cy-r*0.6)} {f(cx+r*1.0)} {f(cy-r*0.3)}" stroke="{look["accent"]}" '
                  f'stroke-width="10" fill="none"/>'
                  f'<path d="M{f(cx+r*0.95)} {f(cy-r*0.35)} l22 8 l-4 14 M{f(cx+r*0.95)} {f(cy-r*0.35)} l20 -6" stroke="{look["accent"]}" '
                  f'stroke-width="7" fill="none" stroke-linecap="round"/>'
                  f'<path d="M{f(cx-r*0.75)} {f(cy+r*0.55)} Q{f(cx-r*0.3)} {f(cy+r*1.25)} {f(cx+r*0.35)} {f(cy+r*0.75)} '
                  f'Q{f(cx-r*0.1)} {f(cy+r*0.85)} {f(cx-r*0.75)} {f(cy+r*0.55)} Z" fill="{hair}" stroke="{INK}" stroke-width="{f(s*0.7)}"/>')
    elif kind == "straw_hat":
        front += (cap + f'<path d="M{f(cx-r*1.85)} {f(cy-r*0.42)} Q{f(cx)} {f(cy-r*0.75)} {f(cx+r*1.85)} {f(cy-r*0.42)} '
                  f'L{f(cx+r*0.2)} {f(cy-r*1.55)} Q{f(cx)} {f(cy-r*1.62)} {f(cx-r*0.2)} {f(cy-r*1.55)} Z" fill="{look["accent"]}" '
                  f'stroke="{INK}" stroke-width="{f(s)}" stroke-linejoin="round"/>'
                  + "".join(f'<path d="M{f(cx)} {f(cy-r*1.55)} L{f(cx+r*(t*3.4-1.7))} {f(cy-r*0.5)}" stroke="#8a7440" stroke-width="1.5"/>'
                            for t in (0.15, 0.3, 0.45, 0.6, 0.75, 0.9))
                  + f'<path d="M{f(cx-r*1.85)} {f(cy-r*0.42)} Q{f(cx)} {f(cy-r*0.75)} {f(cx+r*1.85)} {f(cy-r*0.42)}" stroke="{INK}" '
                  f'stroke-width="{f(s)}" fill="none"/>')
    elif kind == "bald":
        front += (f'<path d="M{f(cx-r*0.85)} {f(cy-r*0.55)} Q{f(cx)} {f(cy-r*1.2)} {f(cx+r*0.9)} {f(cy-r*0.5)}" '
                  f'stroke="#ffffff" stroke-opacity="0.35" stroke-width="5" fill="none"/>'
                  + "".join(f'<circle cx="{f(cx-r*0.3+i*9)}" cy="{f(cy-r*0.72+abs(i-1.5)*2)}" r="2.5" fill="{INK}"/>' for i in range(4))
                  + f'<path d="M{f(cx-r*0.7)} {f(cy+r*0.62)} Q{f(cx-r*0.4)} {f(cy+r*0.95)} {f(cx-r*0.1)} {f(cy+r*0.7)}" '
                  f'stroke="{hair}" stroke-width="4" fill="none"/>')
    elif kind == "brute":
        front += (f'<path d="M{f(cx-r*0.7)} {f(cy-r*0.75)} Q{f(cx)} {f(cy-r*1.2)} {f(cx+r*0.8)} {f(cy-r*0.7)}" stroke="#ffffff" '
                  f'stroke-opacity="0.3" stroke-width="5" fill="none"/>'
                  f'<path d="M{f(cx+r*0.4)} {f(cy-r*0.9)} Q{f(cx+r*1.1)} {f(cy-r*0.7)} {f(cx+r*0.95)} {f(cy+r*0.1)} L{f(cx+r*0.7)} {f(cy-r*0.2)} Z" '
                  f'fill="{hair}" stroke="{INK}" stroke-width="{f(s*0.8)}"/>'
                  f'<path d="M{f(cx-r*1.0)} {f(cy+r*0.2)} Q{f(cx-r*1.1)} {f(cy+r*1.5)} {f(cx-r*0.1)} {f(cy+r*1.45)} '
                  f'Q{f(cx+r*0.8)} {f(cy+r*1.2)} {f(cx+r*0.6)} {f(cy+r*0.3)} Q{f(cx-r*0.1)} {f(cy+r*0.95)} {f(cx-r*1.0)} {f(cy+r*0.2)} Z" '
                  f'fill="{hair}" stroke="{INK}" stroke-width="{f(s*0.8)}"/>')
    elif kind == "ponytail":
        back += (f'<path d="M{f(cx+r*0.7)} {f(cy-r*0.8)} C{f(cx+r*1.8)} {f(cy-r*1.0)} {f(cx+r*1.9)} {f(cy+r*0.2)} {f(cx+r*1.7)} {f(cy+r*1.0)} '
                 f'C{f(cx+r*1.5)} {f(cy+r*0.2)} {f(cx+r*1.3)} {f(cy-r*0.4)} {f(cx+r*0.7)} {f(cy-r*0.4)} Z" fill="{hair}" '
                 f'stroke="{INK}" stroke-width="{f(s*0.8)}"/>')
        front += (cap + f'<path d="M{f(cx-r*1.0)} {f(cy-r*0.4)} Q{f(cx)} {f(cy-r*0.65)} {f(cx+r*0.95)} {f(cy-r*0.4)}" '
                  f'stroke="{look["trim"]}" stroke-width="6" fill="none"/>'
                  f'<path d="M{f(cx-r*0.9)} {f(cy-r*0.2)} Q{f(cx-r*1.05)} {f(cy+r*0.5)} {f(cx-r*0.75)} {f(cy+r*0.85)}" stroke="{hair}" '
                  f'stroke-width="5" fill="none"/>')
    elif kind == "elder":
        front += (cap.replace(hair, "#d8d6d0")
                  + f'<path d="M{f(cx-r*0.35)} {f(cy-r*0.95)} L{f(cx-r*0.3)} {f(cy-r*1.6)} L{f(cx+r*0.45)} {f(cy-r*1.6)} L{f(cx+r*0.5)} {f(cy-r*0.95)} Z" '
                  f'fill="{look["robe"]}" stroke="{INK}" stroke-width="{f(s)}"/>'
                  f'<rect x="{f(cx-r*0.5)}" y="{f(cy-r*1.05)}" width="{f(r*1.15)}" height="8" rx="3" fill="{look["trim"]}" stroke="{INK}" stroke-width="1.5"/>'
                  f'<path d="M{f(cx-r*0.5)} {f(cy-r*1.3)} L{f(cx-r*1.3)} {f(cy-r*1.2)}" stroke="{look["trim"]}" stroke-width="4"/>'
                  f'<path d="M{f(cx-r*0.85)} {f(cy+r*0.5)} Q{f(cx-r*0.9)} {f(cy+r*2.0)} {f(cx-r*0.4)} {f(cy+r*2.15)} '
                  f'Q{f(cx-r*0.2)} {f(cy+r*1.4)} {f(cx+r*0.4)} {f(cy+r*0.55)} Q{f(cx-r*0.2)} {f(cy+r*0.85)} {f(cx-r*0.85)} {f(cy+r*0.5)} Z" '
                  f'fill="#f2f0ea" stroke="{INK}" stroke-width="{f(s*0.8)}"/>')
    elif kind in ("hood", "hood_open"):   # the schemer, masked in battle, unmasked as the stranger
        back += (f'<path d="M{f(cx-r*1.25)} {f(cy+r*0.2)} Q{f(cx-r*1.3)} {f(cy-r*1.5)} {f(cx+r*0.2)} {f(cy-r*1.45)} '
                 f'Q{f(cx+r*1.5)} {f(cy-r*1.3)} {f(cx+r*1.45)} {f(cy+r*0.6)} L{f(cx+r*1.6)} {f(cy+r*1.5)} L{f(cx-r*0.2)} {f(cy+r*1.3)} Z" '
                 f'fill="{look["robe"]}" stroke="{INK}" stroke-width="{f(s)}"/>')
        front += (f'<path d="M{f(cx-r*1.25)} {f(cy+r*0.2)} Q{f(cx-r*1.3)} {f(cy-r*1.5)} {f(cx+r*0.2)} {f(cy-r*1.45)} '
                  f'Q{f(cx+r*1.5)} {f(cy-r*1.3)} {f(cx+r*1.45)} {f(cy+r*0.6)} L{f(cx+r*0.9)} {f(cy+r*0.4)} '
                  f'Q{f(cx+r*0.7)} {f(cy-r*0.8)} {f(cx-r*0.2)} {f(cy-r*0.85)} Q{f(cx-r*0.95)} {f(cy-r*0.75)} {f(cx-r*1.05)} {f(cy+r*0.2)} Z" '
                  f'fill="{look["robe"]}" stroke="{INK}" stroke-width="{f(s)}"/>'
                  f'<path d="M{f(cx-r*1.1)} {f(cy+r*0.1)} Q{f(cx-r*1.0)} {f(cy-r*0.9)} {f(cx-r*0.1)} {f(cy-r*0.95)} Q{f(cx+r*0.8)} {f(cy-r*0.9)} '
                  f'{f(cx+r*1.0)} {f(cy+r*0.4)}" stroke="{look["trim"]}" stroke-width="4" fill="none"/>')
    elif kind == "king":
        front += (cap + f'<path d="M{f(cx-r*0.7)} {f(cy-r*0.85)} L{f(cx-r*0.8)} {f(cy-r*1.5)} L{f(cx-r*0.35)} {f(cy-r*1.15)} '
                  f'L{f(cx)} {f(cy-r*1.65)} L{f(cx+r*0.35)} {f(cy-r*1.15)} L{f(cx+r*0.8)} {f(cy-r*1.5)} L{f(cx+r*0.7)} {f(cy-r*0.85)} Z" '
                  f'fill="#e0b040" stroke="{INK}" stroke-width="{f(s)}" stroke-linejoin="round"/>'
                  + "".join(f'<circle cx="{f(cx + dx*r)}" cy="{f(cy - r*1.02)}" r="4" fill="#c0261a" stroke="{INK}" stroke-width="1"/>'
                            for dx in (-0.4, 0, 0.4))
                  + f'<path d="M{f(cx-r*0.8)} {f(cy+r*0.5)} Q{f(cx-r*0.7)} {f(cy+r*1.6)} {f(cx-r*0.2)} {f(cy+r*1.55)} '
                  f'Q{f(cx+r*0.3)} {f(cy+r*1.2)} {f(cx+r*0.4)} {f(cy+r*0.55)} Q{f(cx-r*0.2)} {f(cy+r*0.85)} {f(cx-r*0.8)} {f(cy+r*0.5)} Z" '
                  f'fill="{hair}" stroke="{INK}" stroke-width="{f(s*0.8)}"/>')
    body = back + neck + face(look, cx, cy, r, s) + front
    return wrap(w, h, body)


def weapon(look):
    kind = look["weapon"]
    (w, h), (px, py) = WEAPON[kind]
    s = sw(look)
    steel = ('<linearGradient id="st" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#ffffff"/>'
             '<stop offset="0.5" stop-color="#d9dde2"/><stop offset="1" stop-color="#8a929c"/></linearGradient>')
    glow = lambda c: (f'<radialGradient id="g"><stop offset="0" stop-color="#ffffff"/><stop offset="0.35" stop-color="{c}"/>'
                      f'<stop offset="1" stop-color="{c}" stop-opacity="0"/></radialGradient>')
    if kind == "fingers":   # the hero's qi at the fingertips (shown only while striking)
        return wrap(w, h, f'<circle cx="32" cy="32" r="31" fill="url(#g)"/>'
                    f'<path d="M32 4 L36 28 L60 32 L36 36 L32 60 L28 36 L4 32 L28 28 Z" fill="#fffbe6" opacity="0.9"/>',
                    glow("#7fe6ff"))
    if kind == "claw":
        return wrap(w, h, f'<circle cx="36" cy="36" r="35" fill="url(#g)"/>', glow(look["accent"]))
    if kind == "saber":
        body = (f'<path d="M{px-5} {py-8} C{px-8} 70 {px-6} 30 {px+14} 4 C{px+12} 30 {px+14} 70 {px+8} {py-8} Z" fill="url(#st)" '
                f'stroke="{INK}" stroke-width="{f(s)}" stroke-linejoin="round"/>'
                f'<path d="M{px-14} {py-10} L{px+16} {py-10}" stroke="{look["trim"]}" stroke-width="7" stroke-linecap="round"/>'
                f'<rect x="{px-4}" y="{py-8}" width="9" height="28" rx="2" fill="#3a2414" stroke="{INK}" stroke-width="2"/>'
                f'<path d="M{px} {py+18} q-10 6 -8 14" stroke="{look["accent"]}" stroke-width="4" fill="none"/>')
    elif kind == "spear":
        body = (f'<rect x="{px-3}" y="34" width="7" height="{h-36}" rx="3" fill="#7a5230" stroke="{INK}" stroke-width="2"/>'
                f'<path d="M{px} 2 L{px+9} 26 L{px} 36 L{px-9} 26 Z" fill="url(#st)" stroke="{INK}" stroke-width="2.5"/>'
                f'<path d="M{px-2} 38 q-8 14 -4 26 M{px+2} 38 q8 14 4 26 M{px} 38 v28" stroke="#c0261a" stroke-width="4" fill="none"/>')
    elif kind == "mace":
        body = (f'<rect x="{px-4}" y="40" width="9" height="{h-42}" rx="3" fill="#5a3a22" stroke="{INK}" stroke-width="2.5"/>'
                + "".join(f'<path d="M{f(px + 26*math.cos(a))} {f(28 + 26*math.sin(a))} L{f(px + 36*math.cos(a))} {f(28 + 36*math.sin(a))}" '
                          f'stroke="{INK}" stroke-width="5" stroke-linecap="round"/>' for a in [i * math.pi / 4 for i in range(8)])
                + f'<circle cx="{px}" cy="28" r="24" fill="#6a6670" stroke="{INK}" stroke-width="3"/>'
                f'<circle cx="{px-8}" cy="20" r="7" fill="#ffffff" opacity="0.35"/>'
                f'<rect x="{px-8}" y="50" width="17" height="7" fill="{look["accent"]}" stroke="{INK}" stroke-width="1.5"/>')
    elif kind == "guandao":
        body = (f'<rect x="{px-4}" y="60" width="9" height="{h-62}" rx="3" fill="#4a2a1a" stroke="{INK}" stroke-width="2"/>'
                f'<path d="M{px-6} 66 L{px-8} 24 C{px-6} 8 {px+14} 2 {px+26} 6 C{px+14} 20 {px+20} 44 {px+10} 66 Z" fill="url(#st)" '
                f'stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
                f'<path d="M{px-10} 66 L{px+12} 66" stroke="#d9a93f" stroke-width="7" stroke-linecap="round"/>'
                f'<path d="M{px} 70 q-14 12 -10 28 M{px} 70 q10 14 6 30" stroke="#b3261e" stroke-width="5" fill="none"/>')
    else:  # jian, red_jian
        tassel = "#d8302a" if kind == "red_jian" else look["accent"]
        body = (f'<path d="M{px} 2 L{px+5} 12 L{px+4} {py-10} L{px-4} {py-10} L{px-5} 12 Z" fill="url(#st)" stroke="{INK}" stroke-width="2"/>'
                f'<path d="M{px} 10 L{px} {py-12}" stroke="#8a929c" stroke-width="1.2"/>'
                f'<path d="M{px-11} {py-10} L{px+11} {py-10}" stroke="#d9a93f" stroke-width="6" stroke-linecap="round"/>'
                f'<rect x="{px-3}" y="{py-8}" width="6" height="18" rx="2" fill="#2a1a12" stroke="{INK}" stroke-width="1.5"/>'
                f'<path d="M{px} {py+10} q-6 6 -4 14 M{px} {py+10} q5 6 4 12" stroke="{tassel}" stroke-width="3.5" fill="none"/>')
    return wrap(w, h, body, steel)


def cape(look):
    """A boss's cape, hanging from the shoulders behind the body, blown back (to the right)."""
    (w, h), (px, py) = CAPE
    s = sw(look)
    kind = look["cape"]
    defs = shade("c", look["robe"], look["robe_dark"])
    if kind == "scarf":   # a long white scarf streaming back
        d = (f"M{px-10} {py} C{px+30} {py-6} {px+70} {py+20} {w-4} {py+40} C{w-20} {py+60} {w-8} {py+90} {w-30} {py+120} "
             f"C{w-50} {py+95} {px+50} {py+70} {px+10} {py+40} Z")
        body = (f'<path d="{d}" fill="{look["trim"]}" stroke="{INK}" stroke-width="{f(s)}" stroke-linejoin="round"/>'
                f'<path d="M{px+20} {py+20} C{px+60} {py+40} {w-30} {py+60} {w-30} {py+110}" stroke="#c8c4b8" stroke-width="3" fill="none"/>')
    else:
        hem = h - 8 if kind == "mantle" else h - 4
        x0, x1 = px - 26, px + 30
        if kind == "cloak":   # ragged hem
            teeth = " ".join(f"L{f(x1 + 60 - i*15)} {f(hem - (10 if i % 2 else 0))}" for i in range(8))
            d = f"M{x0} {py} L{x1} {py} C{x1+30} {py+60} {x1+70} {hem-40} {x1+60} {hem} {teeth} C{x0-6} {hem-60} {x0-4} {py+60} {x0} {py} Z"
        else:
            d = (f"M{x0} {py} L{x1} {py} C{x1+24} {py+60} {x1+60} {hem-30} {x1+56} {hem} Q{px+10} {hem+6} {x0-6} {hem-4} "
                 f"C{x0-8} {py+60} {x0-4} {py+40} {x0} {py} Z")
        lining = look["trim"] if kind == "cloak" else look["robe_dark"]
        body = (f'<path d="{d}" fill="url(#c)" stroke="{INK}" stroke-width="{f(s)}" stroke-linejoin="round"/>'
                f'<path d="M{x1+2} {py+8} C{x1+26} {py+60} {x1+56} {hem-40} {x1+50} {hem-6}" stroke="{lining}" stroke-width="6" fill="none"/>'
                + (f'<path d="M{x0+4} {hem-10} Q{px+20} {hem-2} {x1+50} {hem-6}" stroke="{look["trim"]}" stroke-width="5" fill="none"/>'
                   if kind == "mantle" else ""))
    return wrap(w, h, body, defs)


def parts(name):
    """The part sprites of one fighter: {sprite name: (svg, (w, h), (px, py))}."""
    look = FIGHTERS[name]
    out = {
        f"{name}_leg_b": (leg(look, True), *LEG),
        f"{name}_leg_f": (leg(look), *LEG),
        f"{name}_skirt": (skirt(look), *SKIRT),
        f"{name}_torso": (torso(look), *TORSO),
        f"{name}_head": (head(look), *HEAD),
        f"{name}_arm_b": (arm(look, True), *ARM),
        f"{name}_arm_f": (arm(look), *ARM),
        f"{name}_weapon": (weapon(look), *WEAPON[look["weapon"]]),
    }
    if "cape" in look:
        out[f"{name}_cape"] = (cape(look), *CAPE)
    return out
