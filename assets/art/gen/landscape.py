"""Shan-shui building blocks for the painted backgrounds: ridges that fade into mist, mist
bands, pines, bamboo, roofs. All coordinates are in the picture's own pixels, y down."""
import math

from ink import INK, f, linear, path_smooth


def noise1(x, seed):
    """Smooth repeatable 1-D noise in [-1, 1] (a sum of sines; no randomness, same every build)."""
    return (math.sin(x * 1.7 + seed * 3.1) * 0.5 + math.sin(x * 3.9 + seed * 1.3) * 0.3
            + math.sin(x * 8.3 + seed * 7.7) * 0.2)


def ridge(gid, x0, x1, base, height, seed, color=INK, top_alpha=0.85, peaks=2.0, fade=0.9, step=6):
    """A mountain range: a jagged ridge dark at its crest, washing out towards its foot."""
    pts = []
    n = max(8, int((x1 - x0) / step))
    for i in range(n + 1):
        t = i / n
        x = x0 + (x1 - x0) * t
        env = 0.55 + 0.45 * math.sin(math.pi * t * peaks + seed)
        y = base - height * (0.5 + 0.5 * env) * (0.75 + 0.25 * noise1(t * 6, seed))
        pts.append((x, y))
    top = min(p[1] for p in pts)
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts) + f" L{f(x1)} {f(base + height*0.3)} L{f(x0)} {f(base + height*0.3)} Z"
    grad = linear(gid, [(0, color, top_alpha), (fade, color, top_alpha * 0.15), (1, color, 0)], 0, f(top), 0,
                  f(base + height * 0.3), units="userSpaceOnUse")
    return grad, d


def mist(x, y, w, h, alpha=0.8, color="#f3ede0"):
    return (f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(w/2)}" ry="{f(h/2)}" fill="{color}" opacity="{alpha}" '
            f'filter="url(#soft)"/>')


def pine(x, y, s, color=INK, flip=1):
    """A pine growing from (x, y): a leaning trunk with bark marks, level branches, and fans of
    needles brushed in short strokes."""
    k = flip
    trunk_pts = [(x, y), (x + k * s * 0.12, y - s * 0.35), (x - k * s * 0.05, y - s * 0.7), (x + k * s * 0.08, y - s)]
    d = "M" + " L".join(f"{f(px)} {f(py)}" for px, py in trunk_pts)
    out = (f'<path d="{d}" stroke="{color}" stroke-width="{f(s*0.07)}" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
           f'<path d="{d}" stroke="{color}" stroke-width="{f(s*0.1)}" fill="none" stroke-linecap="round" opacity="0.35" '
           f'transform="translate({f(k*s*0.02)} {f(s*0.02)})"/>')
    for i, (t, ln, side) in enumerate(((0.45, 0.45, 1), (0.62, 0.38, -1), (0.78, 0.32, 1), (0.93, 0.22, -1))):
        bx = x + k * s * 0.05 * math.sin(t * 5)
        by = y - s * t
        ex, ey = bx + k * side * s * ln, by - s * 0.04
        out += (f'<path d="M{f(bx)} {f(by)} Q{f((bx + ex) / 2)} {f(by + s*0.03)} {f(ex)} {f(ey)}" stroke="{color}" '
                f'stroke-width="{f(s*0.03)}" fill="none" stroke-linecap="round"/>')
        # the needle fan on the branch end: strokes spread upward from a flat line
        cx, cy, wd = (bx + ex) / 2 + k * side * s * ln * 0.2, ey - s * 0.01, s * ln * 0.9
        needles = []
        for j in range(22):
            u = j / 21
            nx = cx - wd / 2 + wd * u
            lift = s * (0.05 + 0.05 * math.sin(math.pi * u))
            lean = (u - 0.5) * s * 0.06
            needles.append(f"M{f(nx)} {f(cy)} L{f(nx + lean)} {f(cy - lift)}")
        out += (f'<path d="{" ".join(needles)}" stroke="{color}" stroke-width="{f(s*0.012)}" stroke-linecap="round"/>'
                f'<path d="M{f(cx - wd/2)} {f(cy)} Q{f(cx)} {f(cy + s*0.015)} {f(cx + wd/2)} {f(cy)}" stroke="{color}" '
                f'stroke-width="{f(s*0.018)}" fill="none"/>')
    return out


def bamboo(x, y, h, s, color="#2c3a2c", lean=0.0, seed=1):
    """A bamboo stalk with joints and a few leaves."""
    out = ""
    segs = 6
    px, py = x, y
    for i in range(segs):
        nx = x + lean * h * (i + 1) / segs
        ny = y - h * (i + 1) / segs
        out += (f'<path d="M{f(px)} {f(py)} L{f(nx)} {f(ny+s*0.3)}" stroke="{color}" stroke-width="{f(s)}" stroke-linecap="butt"/>')
        px, py = nx, ny
    for i in range(4):
        t = 0.4 + 0.15 * i
        lx = x + lean * h * t
        ly = y - h * t
        d = 1 if (i + seed) % 2 else -1
        for k in range(3):
            a = math.radians(d * (20 + 25 * k) + 90 * (1 - d) + 10 * math.sin(seed + i + k))
            ex, ey = lx + math.cos(a) * s * 6, ly + math.sin(a) * s * 2.5 + s * 1.5
            out += (f'<path d="M{f(lx)} {f(ly)} Q{f((lx+ex)/2)} {f((ly+ey)/2 - s*1.2)} {f(ex)} {f(ey)} '
                    f'Q{f((lx+ex)/2)} {f((ly+ey)/2 + s*0.2)} {f(lx)} {f(ly)} Z" fill="{color}"/>')
    return out


def roof(x, y, w, h, color=INK, tile="#4b4a52"):
    """A curved temple roof with up-swept eaves, centred on x, eaves at y."""
    d = (f"M{f(x-w/2)} {f(y-h*0.35)} Q{f(x-w*0.42)} {f(y)} {f(x-w*0.3)} {f(y)} L{f(x+w*0.3)} {f(y)} "
         f"Q{f(x+w*0.42)} {f(y)} {f(x+w/2)} {f(y-h*0.35)} Q{f(x+w*0.3)} {f(y-h*0.2)} {f(x+w*0.22)} {f(y-h)} "
         f"L{f(x-w*0.22)} {f(y-h)} Q{f(x-w*0.3)} {f(y-h*0.2)} {f(x-w/2)} {f(y-h*0.35)} Z")
    lines = "".join(f'<path d="M{f(x - w*0.22 + w*0.44*t)} {f(y-h)} L{f(x - w*0.3 + w*0.6*t)} {f(y)}" stroke="{tile}" '
                    f'stroke-width="{f(w*0.006)}"/>' for t in [i / 10 for i in range(1, 10)])
    ridge_line = (f'<path d="M{f(x-w*0.26)} {f(y-h*1.02)} L{f(x+w*0.26)} {f(y-h*1.02)}" stroke="{color}" stroke-width="{f(h*0.12)}" '
                  f'stroke-linecap="round"/>')
    return f'<path d="{d}" fill="{color}"/>' + lines + ridge_line


def birds(x, y, s, n=4, color=INK):
    out = ""
    for i in range(n):
        bx, by = x + i * s * 1.6 + math.sin(i * 2.1) * s, y + math.cos(i * 1.3) * s * 0.8
        out += (f'<path d="M{f(bx-s*0.5)} {f(by)} Q{f(bx-s*0.2)} {f(by-s*0.3)} {f(bx)} {f(by)} Q{f(bx+s*0.2)} {f(by-s*0.3)} '
                f'{f(bx+s*0.5)} {f(by)}" stroke="{color}" stroke-width="{f(s*0.12)}" fill="none" stroke-linecap="round"/>')
    return out
