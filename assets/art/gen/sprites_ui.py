"""Screen furniture: panels, buttons (and their pressed look), badges, hearts, bars, joystick,
the skill icons and the title logo. Panels are dark lacquer and ink so the white text the
scenes draw on them reads; accents are seal red, gold and jade."""
import math

from glyphs import text_path
from ink import (GOLD, GOLD_PALE, INK, JADE, JADE_PALE, PAPER, SEAL, SEAL_BRIGHT, doc, f, f_brush, f_emboss,
                 f_glow, f_grain, f_wash, linear, path_smooth, radial, ring_points, stroke_shape)


def ragged_rect(x, y, w, h, seed=1, jag=0.025):
    """A rectangle whose edges wander a little, like a sheet cut and brushed by hand."""
    pts = []
    n = 10
    for i in range(n):
        t = i / n
        pts.append((x + w * t, y + h * jag * math.sin(seed + i * 1.9)))
    for i in range(n):
        t = i / n
        pts.append((x + w + w * jag * 0.4 * math.sin(seed * 2 + i * 2.3), y + h * t))
    for i in range(n):
        t = i / n
        pts.append((x + w * (1 - t), y + h + h * jag * math.sin(seed * 3 + i * 1.7)))
    for i in range(n):
        t = i / n
        pts.append((x + w * jag * 0.4 * math.sin(seed * 5 + i * 2.9), y + h * (1 - t)))
    return "M" + " L".join(f"{f(a)} {f(b)}" for a, b in pts) + " Z"


# ---- panels ----------------------------------------------------------------------------------

def panel(w, h, seed=3, border=GOLD):
    """Dark lacquered ink sheet with a brushed gold frame; stretches without losing its look."""
    m = min(w, h)
    inset = m * 0.05
    defs = (f_wash("w", freq=4.0 / max(w, h), seed=seed, strength=0.35, scale=m * 0.03)
            + f_brush("b", scale=m * 0.012, freq=0.08)
            + f_grain("g", freq=3.0 / max(w, h), amount=0.05)
            + radial("fill", [(0, "#3a3034", 1), (0.7, "#241d21", 1), (1, "#140f12", 1)], r="75%"))
    body = (f'<g filter="url(#g)"><path d="{ragged_rect(inset*0.3, inset*0.3, w-inset*0.6, h-inset*0.6, seed, 0.012)}" fill="url(#fill)"/></g>'
            f'<path d="{ragged_rect(inset*0.6, inset*0.6, w-inset*1.2, h-inset*1.2, seed)}" fill="#0b0809" opacity="0.35" filter="url(#w)"/>'
            f'<rect x="{f(inset)}" y="{f(inset)}" width="{f(w-2*inset)}" height="{f(h-2*inset)}" rx="{f(m*0.02)}" fill="none" '
            f'stroke="{border}" stroke-width="{f(m*0.012)}" filter="url(#b)" opacity="0.9"/>'
            f'<rect x="{f(inset*1.6)}" y="{f(inset*1.6)}" width="{f(w-3.2*inset)}" height="{f(h-3.2*inset)}" rx="{f(m*0.015)}" fill="none" '
            f'stroke="{border}" stroke-width="{f(m*0.004)}" opacity="0.55"/>')
    # corner cloud scrolls
    for cx, cy, sx, sy in ((inset * 1.6, inset * 1.6, 1, 1), (w - inset * 1.6, inset * 1.6, -1, 1),
                           (inset * 1.6, h - inset * 1.6, 1, -1), (w - inset * 1.6, h - inset * 1.6, -1, -1)):
        r = m * 0.06
        body += (f'<path transform="translate({f(cx)} {f(cy)}) scale({sx} {sy})" d="M0 {f(r*1.6)} L0 {f(r*0.5)} '
                 f'Q0 0 {f(r*0.5)} 0 L{f(r*1.6)} 0 M{f(r*0.35)} {f(r*1.0)} Q{f(r*0.35)} {f(r*0.35)} {f(r*1.0)} {f(r*0.35)}" '
                 f'fill="none" stroke="{border}" stroke-width="{f(m*0.01)}" stroke-linecap="round"/>')
    return doc(w, h, body, defs)


def talk_bg(w, h):
    """The dialogue strip: a dark hanging scroll with wooden rollers at both ends."""
    roll = h * 0.09
    defs = (radial("fill", [(0, "#392f33", 1), (1, "#161113", 1)], r="70%")
            + linear("wood", [(0, "#6b3b1f", 1), (0.5, "#b27a3c", 1), (1, "#4a2612", 1)], 0, 0, 1, 0)
            + f_wash("w", freq=0.01, seed=8, strength=0.4, scale=6) + f_grain("g", freq=3.0 / max(w, h), amount=0.05)
            + f_brush("b", scale=2, freq=0.1))
    body = (f'<g filter="url(#g)"><rect x="{f(roll*0.8)}" y="{f(h*0.06)}" width="{f(w-roll*1.6)}" height="{f(h*0.88)}" fill="url(#fill)"/></g>'
            f'<rect x="{f(roll*1.2)}" y="{f(h*0.1)}" width="{f(w-roll*2.4)}" height="{f(h*0.8)}" fill="none" stroke="{GOLD}" '
            f'stroke-width="2.5" opacity="0.85" filter="url(#b)"/>'
            f'<path d="M{f(w*0.3)} {f(h*0.86)} C{f(w*0.5)} {f(h*0.78)} {f(w*0.7)} {f(h*0.92)} {f(w*0.92)} {f(h*0.8)}" '
            f'stroke="#5b4c4c" stroke-width="{f(h*0.06)}" fill="none" opacity="0.35" filter="url(#w)"/>')
    for x in (roll * 0.8, w - roll * 0.8):
        body += (f'<rect x="{f(x-roll*0.45)}" y="0" width="{f(roll*0.9)}" height="{f(h)}" rx="{f(roll*0.3)}" fill="url(#wood)" '
                 f'stroke="{INK}" stroke-width="2"/>'
                 f'<rect x="{f(x-roll*0.55)}" y="0" width="{f(roll*1.1)}" height="{f(h*0.07)}" rx="3" fill="{GOLD}" stroke="{INK}" stroke-width="1.5"/>'
                 f'<rect x="{f(x-roll*0.55)}" y="{f(h*0.93)}" width="{f(roll*1.1)}" height="{f(h*0.07)}" rx="3" fill="{GOLD}" stroke="{INK}" stroke-width="1.5"/>')
    return doc(w, h, body, defs)


# ---- buttons ---------------------------------------------------------------------------------

SCHEMES = {
    # face colours top/bottom, rim, label colour
    "red": ("#c4392a", "#7c1a14", GOLD, PAPER),
    "jade": ("#2f9a78", "#14503f", GOLD_PALE, PAPER),
    "indigo": ("#3d56a8", "#1b2757", GOLD, PAPER),
    "ink": ("#3a3236", "#151012", GOLD, PAPER),
}


def plaque(w, h, scheme="red", pressed=False, label=None, seed=4):
    """A brushed lacquer plaque; the pressed look sinks, darkens and loses its highlight."""
    top, bottom, rim, ink_label = SCHEMES[scheme]
    dy = h * 0.05 if pressed else 0
    pad = h * 0.08
    face_h = h - 2 * pad - h * 0.05
    defs = (linear("face", [(0, top, 1), (1, bottom, 1)])
            + f_brush("b", scale=h * 0.05, freq=0.05, seed=seed)
            + f_grain("g", freq=0.04, amount=0.05)
            + f_emboss("e", depth=h * 0.03, mix=0.35 if not pressed else 0.15))
    shade = (f'<path d="{ragged_rect(pad, pad + h*0.07, w-2*pad, face_h, seed)}" fill="{INK}" opacity="0.55" filter="url(#b)"/>'
             if not pressed else "")
    body = (shade
            + f'<g transform="translate(0 {f(dy)})">'
            f'<g filter="url(#g)"><g filter="url(#e)"><path d="{ragged_rect(pad, pad, w-2*pad, face_h, seed)}" fill="url(#face)" '
            f'filter="url(#b)"/></g></g>'
            f'<rect x="{f(pad*2)}" y="{f(pad*1.9)}" width="{f(w-4*pad)}" height="{f(face_h-1.8*pad)}" rx="{f(h*0.06)}" fill="none" '
            f'stroke="{rim}" stroke-width="{f(h*0.025)}" opacity="{0.9 if not pressed else 0.6}"/>')
    if not pressed:
        body += (f'<path d="{stroke_shape(pad*3, pad*2.6, w-pad*3, pad*2.6, h*0.05, h*0.05)}" fill="#ffffff" opacity="0.18"/>')
    else:
        body += f'<path d="{ragged_rect(pad, pad, w-2*pad, face_h, seed)}" fill="#000" opacity="0.22"/>'
    if label:
        size = face_h * 0.42
        body += (f'<path d="{text_path(label, pad*2.3 + size*0.05, pad + face_h*0.5 + size*0.36, size, "start")}" '
                 f'fill="{ink_label}" opacity="0.92"/>')
    body += "</g>"
    return doc(w, h, body, defs)


def start_button(w, h, pressed=False):
    """The title's start control: a large seal-red plaque with cloud scrolls at both ends."""
    inner = plaque(w * 0.82, h, "red", pressed, seed=7)
    dy = h * 0.05 if pressed else 0
    body = f'<g transform="translate({f(w*0.09)} 0)">{inner.split("<defs>",1)[1].split("</defs>",1)[1].rsplit("</svg>",1)[0]}</g>'
    defs = inner.split("<defs>", 1)[1].split("</defs>", 1)[0]
    for sx in (1, -1):
        cx = w * 0.1 if sx == 1 else w * 0.9
        body += (f'<g transform="translate({f(cx)} {f(h*0.47 + dy)}) scale({sx} 1)" fill="none" stroke="{GOLD}" '
                 f'stroke-width="{f(h*0.05)}" stroke-linecap="round">'
                 f'<path d="M{f(h*0.05)} {f(-h*0.22)} C{f(-h*0.2)} {f(-h*0.28)} {f(-h*0.26)} {f(h*0.05)} {f(-h*0.05)} {f(h*0.06)} '
                 f'C{f(h*0.06)} {f(h*0.06)} {f(h*0.06)} {f(-h*0.08)} {f(-h*0.04)} {f(-h*0.06)}"/>'
                 f'<path d="M{f(h*0.05)} {f(h*0.22)} C{f(-h*0.12)} {f(h*0.3)} {f(-h*0.22)} {f(h*0.18)} {f(-h*0.14)} {f(h*0.14)}"/></g>')
    return doc(w, h, body, defs)


def skip_button(w, h, pressed=False):
    """The story's skip control: a small ink plaque, quieter than the red ones, with two
    brushed chevrons on its right where the scene's label leaves room."""
    inner = plaque(w, h, "ink", pressed, seed=5)
    dy = h * 0.05 if pressed else 0
    chevrons = "".join(f'<path d="M{f(x)} {f(h*0.36 + dy)} L{f(x + h*0.12)} {f(h*0.47 + dy)} L{f(x)} {f(h*0.58 + dy)}" '
                       f'fill="none" stroke="{GOLD_PALE}" stroke-width="{f(h*0.06)}" stroke-linecap="round" stroke-linejoin="round"/>'
                       for x in (w * 0.72, w * 0.72 + h * 0.14))
    return inner.replace("</svg>", chevrons + "</svg>")


def round_button(w, h, icon_fn, pressed=False, face=("#3a3236", "#151012"), rim=GOLD):
    r = min(w, h) / 2
    dy = r * 0.06 if pressed else 0
    defs = (radial("face", [(0, face[0], 1), (1, face[1], 1)], cx="40%", cy="35%", r="70%")
            + f_emboss("e", depth=r * 0.06, mix=0.3 if not pressed else 0.1) + f_brush("b", scale=r * 0.05, freq=0.09))
    body = ("" if pressed else f'<circle cx="{f(r)}" cy="{f(r*1.06)}" r="{f(r*0.9)}" fill="{INK}" opacity="0.5"/>')
    body += (f'<g transform="translate(0 {f(dy)})"><g filter="url(#e)"><circle cx="{f(r)}" cy="{f(r*0.98)}" r="{f(r*0.88)}" '
             f'fill="url(#face)"/></g>'
             f'<circle cx="{f(r)}" cy="{f(r*0.98)}" r="{f(r*0.8)}" fill="none" stroke="{rim}" stroke-width="{f(r*0.07)}" filter="url(#b)"/>'
             f'{icon_fn(r, r*0.98, r)}'
             + (f'<circle cx="{f(r)}" cy="{f(r*0.98)}" r="{f(r*0.88)}" fill="#000" opacity="0.25"/>' if pressed else "")
             + '</g>')
    return doc(w, h, body, defs)


def icon_settings(cx, cy, r):
    """Eight trigram bars round a small yin-yang: the settings wheel."""
    out = ""
    for i in range(8):
        a = i * 45
        broken = i % 2 == 1
        out += f'<g transform="translate({f(cx)} {f(cy)}) rotate({a})">'
        if broken:
            out += (f'<rect x="{f(-r*0.2)}" y="{f(-r*0.64)}" width="{f(r*0.16)}" height="{f(r*0.11)}" rx="2" fill="{GOLD_PALE}"/>'
                    f'<rect x="{f(r*0.04)}" y="{f(-r*0.64)}" width="{f(r*0.16)}" height="{f(r*0.11)}" rx="2" fill="{GOLD_PALE}"/>')
        else:
            out += f'<rect x="{f(-r*0.2)}" y="{f(-r*0.64)}" width="{f(r*0.4)}" height="{f(r*0.11)}" rx="2" fill="{GOLD_PALE}"/>'
        out += "</g>"
    rr = r * 0.28
    out += (f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(rr)}" fill="{PAPER}"/>'
            f'<path d="M{f(cx)} {f(cy-rr)} A{f(rr)} {f(rr)} 0 0 1 {f(cx)} {f(cy+rr)} A{f(rr/2)} {f(rr/2)} 0 0 1 {f(cx)} {f(cy)} '
            f'A{f(rr/2)} {f(rr/2)} 0 0 0 {f(cx)} {f(cy-rr)} Z" fill="{INK}"/>'
            f'<circle cx="{f(cx)}" cy="{f(cy-rr/2)}" r="{f(rr*0.16)}" fill="{PAPER}"/>'
            f'<circle cx="{f(cx)}" cy="{f(cy+rr/2)}" r="{f(rr*0.16)}" fill="{INK}"/>')
    return out


def icon_hp_add(cx, cy, r):
    heart = heart_path(cx - r * 0.08, cy + r * 0.05, r * 0.95)
    return (f'<path d="{heart}" fill="{SEAL_BRIGHT}" stroke="{INK}" stroke-width="{f(r*0.06)}"/>'
            f'<circle cx="{f(cx+r*0.38)}" cy="{f(cy-r*0.36)}" r="{f(r*0.3)}" fill="{JADE}" stroke="{PAPER}" stroke-width="{f(r*0.06)}"/>'
            f'<path d="M{f(cx+r*0.38)} {f(cy-r*0.52)} V{f(cy-r*0.2)} M{f(cx+r*0.22)} {f(cy-r*0.36)} H{f(cx+r*0.54)}" '
            f'stroke="{PAPER}" stroke-width="{f(r*0.09)}" stroke-linecap="round"/>')


# ---- hearts, badges, bars --------------------------------------------------------------------

def heart_path(cx, cy, s):
    """A heart of width about s centred at (cx, cy)."""
    k = s / 2
    return (f"M{f(cx)} {f(cy+k*0.78)} C{f(cx-k*0.2)} {f(cy+k*0.6)} {f(cx-k*1.0)} {f(cy+k*0.1)} {f(cx-k*0.95)} {f(cy-k*0.32)} "
            f"C{f(cx-k*0.9)} {f(cy-k*0.85)} {f(cx-k*0.2)} {f(cy-k*0.95)} {f(cx)} {f(cy-k*0.45)} "
            f"C{f(cx+k*0.2)} {f(cy-k*0.95)} {f(cx+k*0.9)} {f(cy-k*0.85)} {f(cx+k*0.95)} {f(cy-k*0.32)} "
            f"C{f(cx+k*1.0)} {f(cy+k*0.1)} {f(cx+k*0.2)} {f(cy+k*0.6)} {f(cx)} {f(cy+k*0.78)} Z")


def heart(w, h, full):
    s = min(w * 0.96, h * 1.1)
    cx, cy = w / 2, h * 0.5
    d = heart_path(cx, cy, s)
    if full:
        defs = (radial("hf", [(0, "#ff8a6a", 1), (0.45, "#e0392a", 1), (1, "#8a1410", 1)], cx="38%", cy="35%", r="70%")
                + f_brush("b", scale=1.5, freq=0.2))
        body = (f'<path d="{d}" fill="url(#hf)" stroke="{INK}" stroke-width="{f(s*0.07)}" stroke-linejoin="round" filter="url(#b)"/>'
                f'<path d="{stroke_shape(cx-s*0.3, cy-s*0.12, cx-s*0.12, cy-s*0.27, s*0.1, s*0.1, -s*0.03)}" fill="#fff" opacity="0.7"/>')
    else:
        defs = f_brush("b", scale=1.5, freq=0.2)
        body = (f'<path d="{d}" fill="#2a2226" fill-opacity="0.55" stroke="#9c8f86" stroke-width="{f(s*0.07)}" '
                f'stroke-linejoin="round" stroke-dasharray="{f(s*0.5)} {f(s*0.05)}" filter="url(#b)"/>')
    return doc(w, h, body, defs)


def badge(w, h):
    """A round cinnabar seal with a gold rim, for level numbers."""
    r = min(w, h) / 2
    defs = (radial("s", [(0, "#d8523a", 1), (0.7, "#a3251b", 1), (1, "#6d1510", 1)], cx="40%", cy="35%", r="70%")
            + f_brush("b", scale=r * 0.08, freq=0.08) + f_emboss("e", depth=r * 0.05, mix=0.3))
    pts = ring_points(r, r, r * 0.86, 24, 0.04, seed=3)
    body = (f'<g filter="url(#e)"><path d="{path_smooth(pts)}" fill="url(#s)" filter="url(#b)"/></g>'
            f'<circle cx="{f(r)}" cy="{f(r)}" r="{f(r*0.72)}" fill="none" stroke="{GOLD}" stroke-width="{f(r*0.07)}" filter="url(#b)"/>'
            f'<circle cx="{f(r)}" cy="{f(r)}" r="{f(r*0.86)}" fill="none" stroke="{INK}" stroke-width="{f(r*0.05)}" opacity="0.6"/>')
    return doc(w, h, body, defs)


def arrow(w, h):
    """A gold brush arrow between level badges."""
    defs = f_brush("b", scale=1.5, freq=0.15)
    body = (f'<path d="{stroke_shape(w*0.06, h*0.5, w*0.7, h*0.5, h*0.32, h*0.42)}" fill="{GOLD}" stroke="{INK}" stroke-width="1.5" filter="url(#b)"/>'
            f'<path d="M{f(w*0.62)} {f(h*0.12)} L{f(w*0.96)} {f(h*0.5)} L{f(w*0.62)} {f(h*0.88)} Q{f(w*0.7)} {f(h*0.5)} {f(w*0.62)} {f(h*0.12)} Z" '
            f'fill="{GOLD}" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>')
    return doc(w, h, body, defs)


def bar_bg(w, h):
    defs = linear("g", [(0, "#2c2428", 1), (1, "#0e0a0c", 1)]) + f_brush("b", scale=1.5, freq=0.12)
    body = (f'<rect x="{f(h*0.1)}" y="{f(h*0.1)}" width="{f(w-h*0.2)}" height="{f(h*0.8)}" rx="{f(h*0.3)}" fill="url(#g)" '
            f'stroke="{GOLD}" stroke-width="{f(h*0.08)}" filter="url(#b)"/>'
            f'<path d="M{f(h*0.05)} {f(h*0.5)} L{f(h*0.45)} {f(h*0.05)} L{f(h*0.85)} {f(h*0.5)} L{f(h*0.45)} {f(h*0.95)} Z" fill="{SEAL}" stroke="{GOLD}" stroke-width="2"/>'
            f'<path d="M{f(w-h*0.05)} {f(h*0.5)} L{f(w-h*0.45)} {f(h*0.05)} L{f(w-h*0.85)} {f(h*0.5)} L{f(w-h*0.45)} {f(h*0.95)} Z" fill="{SEAL}" stroke="{GOLD}" stroke-width="2"/>')
    return doc(w, h, body, defs)


def bar_fill(w, h):
    defs = (linear("g", [(0, "#ff7a52", 1), (0.45, "#d8302a", 1), (1, "#7d0f12", 1)])
            + f_wash("w", freq=0.05, seed=4, strength=0.25, scale=3))
    body = (f'<rect x="0" y="{f(h*0.12)}" width="{f(w)}" height="{f(h*0.76)}" rx="{f(h*0.3)}" fill="url(#g)"/>'
            f'<rect x="0" y="{f(h*0.12)}" width="{f(w)}" height="{f(h*0.76)}" rx="{f(h*0.3)}" fill="#5a0508" opacity="0.5" filter="url(#w)"/>'
            f'<rect x="{f(h*0.3)}" y="{f(h*0.22)}" width="{f(w-h*0.6)}" height="{f(h*0.14)}" rx="{f(h*0.07)}" fill="#ffd2b8" opacity="0.55"/>')
    return doc(w, h, body, defs)


def money(w, h):
    """The balance strip: dark ink band with a gold ingot."""
    defs = (linear("g", [(0, "#2e2629", 0.95), (1, "#120d0f", 0.95)])
            + linear("ing", [(0, "#fff0b0", 1), (0.5, GOLD, 1), (1, "#8a5a14", 1)])
            + f_brush("b", scale=h * 0.06, freq=0.05))
    cx, cy = h * 0.7, h * 0.52
    body = (f'<path d="{ragged_rect(h*0.3, h*0.1, w-h*0.6, h*0.8, 5)}" fill="url(#g)" stroke="{GOLD}" stroke-width="2" filter="url(#b)"/>'
            f'<path d="M{f(cx-h*0.42)} {f(cy-h*0.06)} Q{f(cx-h*0.44)} {f(cy+h*0.26)} {f(cx)} {f(cy+h*0.26)} Q{f(cx+h*0.44)} {f(cy+h*0.26)} '
            f'{f(cx+h*0.42)} {f(cy-h*0.06)} Q{f(cx+h*0.2)} {f(cy+h*0.04)} {f(cx+h*0.16)} {f(cy-h*0.08)} Q{f(cx)} {f(cy-h*0.34)} '
            f'{f(cx-h*0.16)} {f(cy-h*0.08)} Q{f(cx-h*0.2)} {f(cy+h*0.04)} {f(cx-h*0.42)} {f(cy-h*0.06)} Z" fill="url(#ing)" stroke="{INK}" stroke-width="2"/>')
    return doc(w, h, body, defs)


def skill_sel(w, h):
    """The selection mark: a glowing gold brush ring."""
    r = min(w, h) / 2
    defs = f_glow("gl", blur=r * 0.06, strength=1.4) + f_brush("b", scale=r * 0.06, freq=0.06)
    ring = ""
    for i in range(3):
        a0 = i * 120 + 10
        ring += (f'<path d="M{f(r + r*0.86*math.cos(math.radians(a0)))} {f(r + r*0.86*math.sin(math.radians(a0)))} '
                 f'A{f(r*0.86)} {f(r*0.86)} 0 0 1 {f(r + r*0.86*math.cos(math.radians(a0+100)))} '
                 f'{f(r + r*0.86*math.sin(math.radians(a0+100)))}" fill="none" stroke="{GOLD_PALE}" stroke-width="{f(r*0.09)}" '
                 f'stroke-linecap="round"/>')
    body = (f'<g filter="url(#gl)"><g filter="url(#b)">{ring}</g>'
            f'<circle cx="{f(r)}" cy="{f(r)}" r="{f(r*0.78)}" fill="none" stroke="{GOLD}" stroke-width="{f(r*0.03)}"/></g>')
    return doc(w, h, body, defs)


def lock(w, h):
    """A bronze Chinese padlock: closed meridians."""
    defs = (linear("br", [(0, "#e6b45a", 1), (0.5, "#a6702a", 1), (1, "#5e3a12", 1)])
            + f_emboss("e", depth=1.5, mix=0.4))
    body = (f'<path d="M{f(w*0.3)} {f(h*0.45)} V{f(h*0.28)} A{f(w*0.2)} {f(w*0.2)} 0 0 1 {f(w*0.7)} {f(h*0.28)} V{f(h*0.45)}" '
            f'fill="none" stroke="{INK}" stroke-width="{f(w*0.16)}"/>'
            f'<path d="M{f(w*0.3)} {f(h*0.45)} V{f(h*0.28)} A{f(w*0.2)} {f(w*0.2)} 0 0 1 {f(w*0.7)} {f(h*0.28)} V{f(h*0.45)}" '
            f'fill="none" stroke="#c9c2b0" stroke-width="{f(w*0.08)}"/>'
            f'<g filter="url(#e)"><path d="M{f(w*0.08)} {f(h*0.44)} H{f(w*0.92)} L{f(w*0.84)} {f(h*0.92)} H{f(w*0.16)} Z" '
            f'fill="url(#br)" stroke="{INK}" stroke-width="{f(w*0.06)}" stroke-linejoin="round"/></g>'
            f'<circle cx="{f(w*0.5)}" cy="{f(h*0.62)}" r="{f(w*0.08)}" fill="{INK}"/>'
            f'<rect x="{f(w*0.46)}" y="{f(h*0.62)}" width="{f(w*0.08)}" height="{f(h*0.16)}" fill="{INK}"/>')
    return doc(w, h, body, defs)


def flash(w, h):
    """The hit flash: a red vignette that leaves the middle of the screen clear."""
    defs = radial("v", [(0, SEAL_BRIGHT, 0), (0.62, SEAL_BRIGHT, 0), (0.85, "#c0201a", 0.45), (1, "#7a0a08", 0.8)], r="72%")
    return doc(w, h, f'<rect width="{f(w)}" height="{f(h)}" fill="url(#v)"/>', defs)


def dim(w, h):
    """The veil behind a panel that holds the game still: ink over the field, deeper at the edges."""
    defs = radial("d", [(0, INK, 0.5), (0.7, INK, 0.62), (1, INK, 0.8)], r="75%")
    return doc(w, h, f'<rect width="{f(w)}" height="{f(h)}" fill="url(#d)"/>', defs)


# ---- joystick --------------------------------------------------------------------------------

def joystick_bg(w, h):
    r = min(w, h) / 2
    defs = (radial("d", [(0, "#1d1b20", 0.05), (0.75, "#1d1b20", 0.28), (1, "#1d1b20", 0.5)])
            + f_wash("w", freq=0.03, seed=12, strength=0.4, scale=r * 0.08))
    body = f'<circle cx="{f(r)}" cy="{f(r)}" r="{f(r*0.96)}" fill="url(#d)"/>'
    body += (f'<circle cx="{f(r)}" cy="{f(r)}" r="{f(r*0.9)}" fill="none" stroke="{PAPER}" stroke-opacity="0.55" '
             f'stroke-width="{f(r*0.06)}" filter="url(#w)"/>')
    for i in range(4):
        body += (f'<g transform="translate({f(r)} {f(r)}) rotate({i*90})"><path d="M{f(-r*0.12)} {f(-r*0.66)} L0 {f(-r*0.82)} '
                 f'L{f(r*0.12)} {f(-r*0.66)} Z" fill="{PAPER}" fill-opacity="0.7"/></g>')
    return doc(w, h, body, defs)


def joystick_knob(w, h):
    r = min(w, h) / 2
    defs = (radial("k", [(0, "#f8f3e6", 1), (0.55, "#c9d8d2", 1), (1, "#5d7d76", 1)], cx="40%", cy="35%", r="70%")
            + f_emboss("e", depth=r * 0.06, mix=0.35))
    body = (f'<circle cx="{f(r)}" cy="{f(r*1.05)}" r="{f(r*0.9)}" fill="{INK}" opacity="0.35"/>'
            f'<g filter="url(#e)"><circle cx="{f(r)}" cy="{f(r)}" r="{f(r*0.88)}" fill="url(#k)" stroke="{INK}" stroke-width="{f(r*0.05)}"/></g>'
            f'<circle cx="{f(r)}" cy="{f(r)}" r="{f(r*0.5)}" fill="none" stroke="{JADE}" stroke-width="{f(r*0.07)}" opacity="0.8"/>')
    return doc(w, h, body, defs)


# ---- banners, tutorial, logo -----------------------------------------------------------------

def end_banner(w, h, win):
    """闯关成功 on a seal-red brush sweep, or 闯关失败 in broken grey ink."""
    text = "闯关成功" if win else "闯关失败"
    sweep = SEAL if win else "#4a4650"
    defs = (f_wash("w", freq=0.02, seed=6 if win else 2, strength=0.5, scale=h * 0.12, blur=1)
            + f_brush("b", scale=h * 0.03, freq=0.05)
            + (linear("t", [(0, "#fff6d0", 1), (1, GOLD, 1)]) if win else linear("t", [(0, "#e8e4de", 1), (1, "#9a958f", 1)]))
            + f_glow("gl", blur=h * 0.03, strength=0.9))
    body = (f'<path d="{stroke_shape(w*0.04, h*0.52, w*0.96, h*0.5, h*0.55, h*0.72, -h*0.06)}" fill="{sweep}" filter="url(#w)"/>'
            f'<path d="{stroke_shape(w*0.1, h*0.8, w*0.85, h*0.78, h*0.06, h*0.1)}" fill="{sweep}" opacity="0.7" filter="url(#w)"/>')
    tp = text_path(text, w / 2, h * 0.66, h * 0.46, spacing=0.08)
    body += (f'<g filter="url(#gl)"><path d="{tp}" fill="url(#t)" stroke="{INK}" stroke-width="{f(h*0.025)}" '
             f'paint-order="stroke" filter="url(#b)"/></g>')
    if win:
        body += seal_stamp(w * 0.9, h * 0.24, h * 0.28, "胜")
    return doc(w, h, body, defs)


def seal_stamp(cx, cy, s, char, rot=-6):
    """A small square cinnabar seal with a white character."""
    return (f'<g transform="translate({f(cx)} {f(cy)}) rotate({rot})">'
            f'<rect x="{f(-s/2)}" y="{f(-s/2)}" width="{f(s)}" height="{f(s)}" rx="{f(s*0.08)}" fill="{SEAL_BRIGHT}"/>'
            f'<rect x="{f(-s*0.42)}" y="{f(-s*0.42)}" width="{f(s*0.84)}" height="{f(s*0.84)}" rx="{f(s*0.05)}" fill="none" '
            f'stroke="{PAPER}" stroke-width="{f(s*0.05)}"/>'
            f'<path d="{text_path(char, 0, s*0.28, s*0.7)}" fill="{PAPER}"/></g>')


def teach(w, h):
    """How to play, drawn on a dark scroll: move, stand to shoot, pickups, bosses."""
    base = panel(w, h, seed=11)
    defs = base.split("<defs>", 1)[1].split("</defs>", 1)[0] + f_glow("tg", blur=3, strength=0.8)
    body = base.split("</defs>", 1)[1].rsplit("</svg>", 1)[0]
    body += f'<path d="{text_path("江湖须知", w/2, h*0.12, h*0.06, spacing=0.2)}" fill="{GOLD_PALE}"/>'
    body += (f'<path d="{stroke_shape(w*0.22, h*0.15, w*0.78, h*0.15, h*0.006, h*0.01)}" fill="{GOLD}"/>')
    rows = [("拖动摇杆", "侠客移动"), ("停步不动", "自动射出六脉箭"), ("每击败十名敌人", "掉落武功秘籍"), ("每逢十关", "强敌现身")]
    top = h * 0.2
    step = h * 0.155
    for i, (a, b) in enumerate(rows):
        y = top + i * step
        ix = w * 0.2
        body += f'<g transform="translate({f(ix)} {f(y + step*0.45)})">{teach_icon(i, step*0.36)}</g>'
        body += f'<path d="{text_path(a, w*0.36, y + step*0.4, h*0.038, "start")}" fill="{GOLD_PALE}"/>'
        body += f'<path d="{text_path(b, w*0.36, y + step*0.72, h*0.032, "start")}" fill="{PAPER}" opacity="0.85"/>'
    return doc(w, h, body, defs)


def teach_icon(i, r):
    if i == 0:   # joystick
        return (f'<circle r="{f(r)}" fill="none" stroke="{PAPER}" stroke-width="{f(r*0.1)}" opacity="0.7"/>'
                f'<circle cx="{f(r*0.35)}" cy="{f(-r*0.2)}" r="{f(r*0.45)}" fill="{JADE_PALE}" stroke="{INK}" stroke-width="2"/>')
    if i == 1:   # arrows fanned out
        out = ""
        for a in (-25, 0, 25):
            out += (f'<g transform="rotate({a})"><path d="{stroke_shape(0, r, 0, -r, r*0.16, r*0.28)}" fill="{"#bff4ff"}"/>'
                    f'<path d="M0 {f(-r*1.15)} L{f(r*0.18)} {f(-r*0.75)} L{f(-r*0.18)} {f(-r*0.75)} Z" fill="{GOLD_PALE}"/></g>')
        return out
    if i == 2:   # a jade pickup with halo
        return (f'<circle r="{f(r*1.05)}" fill="{JADE_PALE}" opacity="0.3"/>'
                f'<circle r="{f(r*0.72)}" fill="{JADE}" stroke="{GOLD}" stroke-width="{f(r*0.12)}"/>'
                f'<path d="{text_path("秘", 0, r*0.3, r*0.85)}" fill="{PAPER}"/>')
    return (f'<path d="M{f(-r)} {f(r*0.8)} L{f(-r*0.75)} {f(-r*0.6)} L{f(-r*0.3)} {f(-r*0.1)} L0 {f(-r*0.9)} L{f(r*0.3)} {f(-r*0.1)} '
            f'L{f(r*0.75)} {f(-r*0.6)} L{f(r)} {f(r*0.8)} Z" fill="{SEAL}" stroke="{GOLD}" stroke-width="{f(r*0.1)}" '
            f'stroke-linejoin="round"/>')


def logo(w, h):
    """武林 in heavy ink: the font's strokes thickened, their edges frayed like a dry brush,
    with a wet halo soaked into the paper and a red seal."""
    size = h * 0.82
    tp = text_path("武林", w * 0.47, h * 0.8, size, spacing=-0.04)
    defs = (f'<filter id="ink" x="-10%" y="-10%" width="120%" height="120%">'
            f'<feMorphology in="SourceAlpha" operator="dilate" radius="{f(size*0.022)}" result="fat"/>'
            f'<feTurbulence type="fractalNoise" baseFrequency="0.035" numOctaves="3" seed="4" result="n"/>'
            f'<feDisplacementMap in="fat" in2="n" scale="{f(size*0.05)}" xChannelSelector="R" yChannelSelector="G" result="rag"/>'
            f'<feMorphology in="rag" operator="erode" radius="{f(size*0.018)}" result="core"/>'
            f'<feTurbulence type="fractalNoise" baseFrequency="0.08 0.7" numOctaves="2" seed="7" result="dry"/>'
            f'<feColorMatrix in="dry" type="matrix" values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 -3 0 0 0 2.2" result="drymask"/>'
            f'<feComposite in="rag" in2="drymask" operator="in" result="brushed"/>'
            f'<feMerge result="all"><feMergeNode in="core"/><feMergeNode in="brushed"/></feMerge>'
            f'<feFlood flood-color="{INK}" result="c"/><feComposite in="c" in2="all" operator="in"/></filter>'
            f'<filter id="halo" x="-20%" y="-20%" width="140%" height="140%">'
            f'<feMorphology in="SourceAlpha" operator="dilate" radius="{f(size*0.03)}" result="fat"/>'
            f'<feGaussianBlur in="fat" stdDeviation="{f(size*0.03)}" result="b"/>'
            f'<feFlood flood-color="{PAPER}" flood-opacity="0.75"/><feComposite in2="b" operator="in"/></filter>'
            + f_wash("sp", freq=0.05, seed=9, strength=0.6, scale=12))
    body = (f'<path d="{tp}" filter="url(#halo)"/>'
            f'<path d="{tp}" filter="url(#ink)"/>'
            f'<g filter="url(#sp)"><circle cx="{f(w*0.15)}" cy="{f(h*0.86)}" r="{f(h*0.03)}" fill="{INK}"/>'
            f'<circle cx="{f(w*0.85)}" cy="{f(h*0.2)}" r="{f(h*0.02)}" fill="{INK}"/></g>'
            + seal_stamp(w * 0.92, h * 0.72, h * 0.24, "侠", rot=4))
    return doc(w, h, body, defs)


# ---- skill icons: the eight meridians ----------------------------------------------------------

SKILL_GLYPH = ["督", "肺", "肠", "包", "焦", "心", "小", "任"]
SKILL_HUE = ["#e0b040", "#6fd0ff", "#9fe36a", "#ff7a5a", "#ffb347", "#ff5f9a", "#b48cff", "#f0e6c0"]


def skill_icon(w, h, i):
    """A lacquer medallion: a seated figure with its meridian traced in light, and its glyph."""
    r = min(w, h) / 2
    hue = SKILL_HUE[i]
    defs = (radial("face", [(0, "#3c3438", 1), (1, "#120d10", 1)], cx="45%", cy="35%", r="70%")
            + f_glow("gl", blur=r * 0.05, strength=1.6) + f_emboss("e", depth=r * 0.05, mix=0.3)
            + f_brush("b", scale=r * 0.04, freq=0.08))
    body = (f'<g filter="url(#e)"><circle cx="{f(r)}" cy="{f(r)}" r="{f(r*0.94)}" fill="url(#face)"/></g>'
            f'<circle cx="{f(r)}" cy="{f(r)}" r="{f(r*0.86)}" fill="none" stroke="{GOLD}" stroke-width="{f(r*0.05)}" filter="url(#b)"/>')
    # seated figure silhouette
    body += (f'<g opacity="0.55" fill="#8e8078">'
             f'<circle cx="{f(r)}" cy="{f(r*0.52)}" r="{f(r*0.14)}"/>'
             f'<path d="M{f(r*0.72)} {f(r*1.3)} Q{f(r*0.72)} {f(r*0.72)} {f(r)} {f(r*0.7)} Q{f(r*1.28)} {f(r*0.72)} {f(r*1.28)} {f(r*1.3)} Z"/>'
             f'<ellipse cx="{f(r)}" cy="{f(r*1.38)}" rx="{f(r*0.52)}" ry="{f(r*0.14)}"/></g>')
    body += f'<g filter="url(#gl)">{meridian_path(i, r, hue)}</g>'
    # the glyph sits lower left: the lock of a closed skill covers the lower right
    body += (f'<path d="{text_path(SKILL_GLYPH[i], r*0.56, r*1.62, r*0.46)}" fill="{PAPER}" stroke="{INK}" '
             f'stroke-width="{f(r*0.05)}" paint-order="stroke"/>')
    return doc(w, h, body, defs)


def meridian_path(i, r, hue):
    """Each skill's channel on the seated figure (front view), with its acupoints."""
    cx = r
    routes = {
        0: [(cx, r * 1.35), (cx, r * 1.0), (cx, r * 0.72), (cx, r * 0.4)],                         # governing: spine up over the head
        1: [(cx, r * 0.85), (r * 0.72, r * 0.85), (r * 0.58, r * 1.05), (r * 0.4, r * 1.2)],       # lung: chest to thumb
        2: [(r * 0.42, r * 1.25), (r * 0.58, r * 1.05), (r * 0.78, r * 0.8), (r * 0.9, r * 0.6)],  # large intestine: finger to face
        3: [(cx, r * 0.9), (r * 1.28, r * 0.88), (r * 1.42, r * 1.05), (r * 1.6, r * 1.2)],       # pericardium
        4: [(r * 1.6, r * 1.25), (r * 1.4, r * 1.05), (r * 1.24, r * 0.78), (r * 1.1, r * 0.55)],  # triple burner
        5: [(r * 1.02, r * 0.95), (r * 1.3, r * 1.0), (r * 1.48, r * 1.15), (r * 1.5, r * 1.3)],   # heart
        6: [(r * 1.55, r * 1.3), (r * 1.35, r * 1.1), (r * 1.2, r * 0.72), (r * 1.08, r * 0.5)],   # small intestine
        7: [(cx, r * 1.4), (cx, r * 1.1), (cx, r * 0.85), (cx, r * 0.66)],                          # conception: front midline
    }
    p = routes[i]
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in p)
    out = (f'<path d="{d}" fill="none" stroke="{hue}" stroke-width="{f(r*0.07)}" stroke-linecap="round" stroke-linejoin="round"/>')
    for x, y in p:
        out += f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r*0.06)}" fill="#fff" stroke="{hue}" stroke-width="{f(r*0.03)}"/>'
    return out


SPRITES = {
    "ui_panel": lambda w, h: panel(w, h),
    "ui_ts_bg": lambda w, h: panel(w, h, seed=7),
    "ui_talk_bg": talk_bg,
    "ui_btn": lambda w, h: plaque(w, h, "red"),
    "ui_btn_down": lambda w, h: plaque(w, h, "red", True),
    "btn_open": lambda w, h: plaque(w, h, "jade", label="打通", seed=6),
    "btn_open_down": lambda w, h: plaque(w, h, "jade", True, label="打通", seed=6),
    "btn_ling": lambda w, h: plaque(w, h, "indigo", label="领悟", seed=9),
    "btn_ling_down": lambda w, h: plaque(w, h, "indigo", True, label="领悟", seed=9),
    "ui_skip": lambda w, h: skip_button(w, h),
    "ui_skip_down": lambda w, h: skip_button(w, h, True),
    "ui_start": lambda w, h: start_button(w, h),
    "ui_start_down": lambda w, h: start_button(w, h, True),
    "ui_set": lambda w, h: round_button(w, h, icon_settings),
    "ui_set_down": lambda w, h: round_button(w, h, icon_settings, True),
    "ui_hp_add": lambda w, h: round_button(w, h, icon_hp_add, face=("#f2ead8", "#b6a98c"), rim=JADE),
    "ui_hp_add_down": lambda w, h: round_button(w, h, icon_hp_add, True, face=("#f2ead8", "#b6a98c"), rim=JADE),
    "ui_hp": lambda w, h: heart(w, h, True),
    "ui_hp2": lambda w, h: heart(w, h, False),
    "ui_badge": badge,
    "ui_arrow": arrow,
    "ui_boss_hp_bg": bar_bg,
    "ui_boss_hp": bar_fill,
    "ui_money": money,
    "ui_skill_sel": skill_sel,
    "ui_skill_lock": lock,
    "ui_flash": flash,
    "ui_dim": dim,
    "joystick_bg": joystick_bg,
    "joystick_knob": joystick_knob,
    "ui_end10": lambda w, h: end_banner(w, h, True),
    "ui_end11": lambda w, h: end_banner(w, h, False),
    "ui_teach": teach,
    "ui_logo": logo,
}
SPRITES.update({f"ui_skill{i}": (lambda i: lambda w, h: skill_icon(w, h, i))(i) for i in range(8)})
