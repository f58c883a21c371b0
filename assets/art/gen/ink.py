"""Shared pieces of the game's look (ink line and colour on rice paper): the palette, SVG
filters and small shape helpers.

Every sprite generator returns a whole SVG document built with `doc()`. Filters are
written once here so that paper, brush edges, washes and glows look the same everywhere.
"""
import math

# Palette (see assets/art/README.md for the roles of each colour).
PAPER = "#efe6d0"
PAPER_SHADE = "#d9c9a3"
PAPER_DARK = "#b9a47a"
INK = "#1d1b20"
INK_SOFT = "#3b3a42"
INK_WASH = "#6e7176"
MIST = "#a9b2b3"
SEAL = "#b3261e"
SEAL_BRIGHT = "#d8432c"
GOLD = "#d9a93f"
GOLD_PALE = "#f6e2a0"
JADE = "#3fae8c"
JADE_PALE = "#a8ead2"

HERO_ROBE = "#f3efe4"
HERO_INDIGO = "#2c3f86"
HERO_SKY = "#5f86d6"
SKIN = "#f1cfa9"
SKIN_SHADE = "#d6a77f"
HAIR = "#17161b"

ARROW_CORE = "#fffbe6"
ARROW_GLOW = "#7fe6ff"


def f(v):
    """A number as short SVG text."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return s if s not in ("-0", "") else "0"


def doc(w, h, body, defs="", view=None):
    vb = view or f"0 0 {f(w)} {f(h)}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{f(w)}" height="{f(h)}" viewBox="{vb}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def path_smooth(points, closed=True):
    """A Catmull-Rom curve through the points, as SVG path data (organic brush outlines)."""
    n = len(points)
    if n < 3:
        return "M" + " L".join(f"{f(x)} {f(y)}" for x, y in points)
    out = [f"M{f(points[0][0])} {f(points[0][1])}"]
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out.append(f"C{f(c1[0])} {f(c1[1])} {f(c2[0])} {f(c2[1])} {f(p2[0])} {f(p2[1])}")
    if closed:
        out.append("Z")
    return " ".join(out)


def stroke_shape(x0, y0, x1, y1, w0, w1, bulge=0.0):
    """A brush stroke from (x0,y0) to (x1,y1) that swells from width w0 to w1 and tapers at both ends."""
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy) or 1
    nx, ny = -dy / ln, dx / ln
    left, right = [], []
    steps = 8
    for i in range(steps + 1):
        t = i / steps
        w = (w0 + (w1 - w0) * t) * math.sin(math.pi * (0.08 + 0.84 * t)) / 2
        bx = x0 + dx * t + nx * bulge * math.sin(math.pi * t)
        by = y0 + dy * t + ny * bulge * math.sin(math.pi * t)
        left.append((bx + nx * w, by + ny * w))
        right.append((bx - nx * w, by - ny * w))
    return path_smooth(left + right[::-1])


def ring_points(cx, cy, r, n, wobble=0.0, seed=1, phase=0.0):
    """n points around a circle, radius varied by a repeatable wobble."""
    out = []
    for i in range(n):
        a = phase + 2 * math.pi * i / n
        k = 1 + wobble * math.sin(seed * 12.9898 + i * 78.233) * 0.5 + wobble * 0.5 * math.sin(i * 2.7 + seed)
        out.append((cx + r * k * math.cos(a), cy + r * k * math.sin(a)))
    return out


# ---- filters -------------------------------------------------------------------------------

def f_brush(fid="brush", scale=3.0, freq=0.06, seed=2):
    """Ragged, hand-drawn edges: displaces the shape by a low-frequency noise."""
    return (f'<filter id="{fid}" x="-10%" y="-10%" width="120%" height="120%">'
            f'<feTurbulence type="fractalNoise" baseFrequency="{freq}" numOctaves="2" seed="{seed}" result="n"/>'
            f'<feDisplacementMap in="SourceGraphic" in2="n" scale="{scale}" xChannelSelector="R" yChannelSelector="G"/>'
            f'</filter>')


def f_wash(fid="wash", freq=0.012, octaves=3, seed=5, strength=0.55, blur=0.0, scale=14):
    """Ink wash: mottled alpha and bleeding edges, as wet ink spreads in paper."""
    b = (f'<feGaussianBlur in="SourceGraphic" stdDeviation="{blur}" result="src"/>' if blur
         else '<feOffset in="SourceGraphic" result="src"/>')
    return (f'<filter id="{fid}" x="-20%" y="-20%" width="140%" height="140%">'
            f'<feTurbulence type="fractalNoise" baseFrequency="{freq}" numOctaves="{octaves}" seed="{seed}" result="n"/>'
            f'{b}'
            f'<feDisplacementMap in="src" in2="n" scale="{scale}" xChannelSelector="R" yChannelSelector="B" result="d"/>'
            f'<feColorMatrix in="n" type="matrix" values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 {f(strength*2)} 0 0 0 {f(1-strength)}" result="m"/>'
            f'<feComposite in="d" in2="m" operator="in"/>'
            f'</filter>')


def f_grain(fid="grain", freq=0.02, amount=0.10, seed=9):
    """Rice paper: soft mottling of the paper's tone over whatever the filter is applied to
    (keeps its alpha). Deliberately low in frequency: pixel-fine noise would not survive the
    phone's scaling and would cost more bytes than the rest of the picture."""
    return (f'<filter id="{fid}" x="0" y="0" width="100%" height="100%">'
            f'<feTurbulence type="fractalNoise" baseFrequency="{f(freq)} {f(freq*0.6)}" numOctaves="3" seed="{seed}" result="n"/>'
            f'<feColorMatrix in="n" type="matrix" values="0 0 0 0 0.30 0 0 0 0 0.22 0 0 0 0 0.12 {f(amount*6)} 0 0 0 {f(-amount*2.6)}" result="fib"/>'
            f'<feComposite in="fib" in2="SourceAlpha" operator="in" result="fib2"/>'
            f'<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="fib2"/></feMerge>'
            f'</filter>')


def fibres(w, h, n=40, seed=3, color="#8a7a5a", alpha=0.18):
    """A few long paper fibres drawn as faint hairlines (cheap, and they read as paper)."""
    out = []
    for i in range(n):
        x = w * ((i * 0.6180339 + seed * 0.13) % 1)
        y = h * ((i * 0.4142135 + seed * 0.29) % 1)
        a = 2.4 * math.sin(i * 1.7 + seed)
        ln = max(w, h) * (0.02 + 0.03 * ((i * 0.31) % 1))
        x2, y2 = x + ln * math.cos(a), y + ln * math.sin(a)
        out.append(f'<path d="M{f(x)} {f(y)} Q{f((x + x2) / 2 + ln * 0.2)} {f((y + y2) / 2)} {f(x2)} {f(y2)}"/>')
    return (f'<g fill="none" stroke="{color}" stroke-opacity="{alpha}" stroke-width="{f(max(w, h) * 0.0012)}">'
            + "".join(out) + "</g>")


def f_glow(fid="glow", blur=6, strength=1.0):
    """A soft light around the shape, drawn under it."""
    return (f'<filter id="{fid}" x="-60%" y="-60%" width="220%" height="220%">'
            f'<feGaussianBlur in="SourceGraphic" stdDeviation="{blur}" result="b"/>'
            f'<feComponentTransfer in="b" result="b2"><feFuncA type="linear" slope="{strength}"/></feComponentTransfer>'
            f'<feMerge><feMergeNode in="b2"/><feMergeNode in="SourceGraphic"/></feMerge>'
            f'</filter>')


def f_blur(fid="blur", sd=4):
    return (f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{sd}"/></filter>')


def f_emboss(fid="emboss", depth=3, light="#fff4d8", az=225, el=50, mix=0.5):
    """Lit relief for jade, lacquer and metal: diffuse light on the blurred alpha."""
    return (f'<filter id="{fid}" x="-5%" y="-5%" width="110%" height="110%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{depth}" result="a"/>'
            f'<feDiffuseLighting in="a" surfaceScale="{depth}" diffuseConstant="1" lighting-color="{light}" result="l">'
            f'<feDistantLight azimuth="{az}" elevation="{el}"/></feDiffuseLighting>'
            f'<feComposite in="l" in2="SourceAlpha" operator="in" result="l2"/>'
            f'<feComposite in="SourceGraphic" in2="l2" operator="arithmetic" k1="{f(mix*1.6)}" k2="{f(1-mix*0.4)}" k3="0" k4="0"/>'
            f'</filter>')


def radial(gid, stops, cx="50%", cy="50%", r="50%", fx=None, fy=None):
    fxy = f' fx="{fx}" fy="{fy}"' if fx else ""
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{fxy}>{s}</radialGradient>'


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1, units=None):
    u = f' gradientUnits="{units}"' if units else ""
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{u}>{s}</linearGradient>'
