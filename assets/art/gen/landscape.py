"""The landscape's vocabulary, drawn in the game's one manner (ink line and mineral colour on
rice paper, see assets/art/README.md): far ridges in wash alone, near things outlined in ink
with a gradient lit from the upper left and texture strokes inside. Coordinates are the
picture's own pixels, y down; `lw` is the ink line's width in those pixels.

Every helper that needs gradients or clip paths returns (defs, body); `uid` keeps the ids of
several calls in one picture apart."""
import math

from ink import INK, f, linear, path_smooth, stroke_shape

# Mineral colours for the landscape, muted so the fighters' full colours stand out in front.
STONE = ("#b9b09a", "#6f6a5c")          # weathered rock, lit and shaded
STONE_DARK = ("#8d8778", "#4a463e")
MEADOW = ("#b8bf92", "#7d8a5e")         # grassy slopes
CAVE_ROCK = ("#4a4550", "#1a171d")      # rock out of the light
CAVE_LIT = ("#8a8690", "#403c46")       # rock the light falls on
EARTH = ("#d8c7a0", "#a8916a")          # a trodden path
PINE_BARK = ("#7a5a3c", "#3e2c20")
PINE_NEEDLES = ("#4f7a60", "#24402f")   # malachite green darkened with ink
AZURE = "#6f8fa0"                       # far hills, azurite washed out
MALACHITE = "#5f8a6e"


def noise1(x, seed):
    """Smooth repeatable 1-D noise in [-1, 1] (a sum of sines; no randomness, same every build)."""
    return (math.sin(x * 1.7 + seed * 3.1) * 0.5 + math.sin(x * 3.9 + seed * 1.3) * 0.3
            + math.sin(x * 8.3 + seed * 7.7) * 0.2)


def lit(gid, colours, x1=0, y1=0, x2=1, y2=1):
    """The one light of every picture: from the upper left, light to dark."""
    return linear(gid, [(0, colours[0], 1), (1, colours[1], 1)], x1, y1, x2, y2)


def ridge(gid, x0, x1, base, height, seed, color=INK, top_alpha=0.85, peaks=2.0, fade=0.9, step=6):
    """A far mountain range in wash alone: dark at its crest, washing out towards its foot.
    Returns (gradient, path data, crest points)."""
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
    return grad, d, pts


def crest_line(pts, lw, alpha=0.6):
    """The ink line along a middle ridge's crest: it thins out towards both ends."""
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts)
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{f(lw)}" stroke-opacity="{alpha}" '
            f'stroke-linejoin="round"/>')


def mist(x, y, w, h, alpha=0.8, color="#f3ede0"):
    return (f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(w/2)}" ry="{f(h/2)}" fill="{color}" opacity="{alpha}" '
            f'filter="url(#soft)"/>')


def sample(points, n):
    """n + 1 points along the Catmull-Rom curve through `points` (open)."""
    out = []
    segs = len(points) - 1
    for i in range(n + 1):
        u = i / n * segs
        k = min(int(u), segs - 1)
        t = u - k
        p0, p1, p2 = points[max(k - 1, 0)], points[k], points[k + 1]
        p3 = points[min(k + 2, segs)]
        out.append(tuple(0.5 * ((2 * b) + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t * t
                                + (-a + 3 * b - 3 * c + d) * t ** 3) for a, b, c, d in zip(p0, p1, p2, p3)))
    return out


def ribbon(centre, widths):
    """A closed outline around a centreline, `widths` (one per point) across it."""
    left, right = [], []
    for i, ((x, y), w) in enumerate(zip(centre, widths)):
        (ax, ay), (bx, by) = centre[max(i - 1, 0)], centre[min(i + 1, len(centre) - 1)]
        ln = math.hypot(bx - ax, by - ay) or 1
        nx, ny = -(by - ay) / ln, (bx - ax) / ln
        left.append((x + nx * w / 2, y + ny * w / 2))
        right.append((x - nx * w / 2, y - ny * w / 2))
    return left, right


def outline(d, fill, lw, extra=""):
    return (f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{f(lw)}" stroke-linejoin="round" '
            f'filter="url(#brush)"{extra}/>')


def texture_strokes(box, lw, seed, n, slant=0.35, length=0.22, alpha=0.35, color=INK):
    """Hemp-fibre texture strokes (the painter's cun): short curved strokes falling down a
    mass, placed by a repeatable sequence over its box (clip them to the mass)."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    out = []
    for i in range(n):
        u = (i * 0.618034 + seed * 0.1371) % 1
        v = (i * 0.414214 + seed * 0.2913) % 1
        x, y = x0 + w * u, y0 + h * v
        ln = min(w, h) * length * (0.6 + 0.4 * ((i * 0.37) % 1))
        ex, ey = x + ln * slant, y + ln
        out.append(f'<path d="{stroke_shape(x, y, ex, ey, lw * 0.9, lw * 1.3, ln * 0.12 * (1 if i % 2 else -1))}"/>')
    return f'<g fill="{color}" opacity="{alpha}">{"".join(out)}</g>'


def moss_dots(box, lw, seed, n, alpha=0.55):
    """Moss and grass on a slope, as the painter's dots: short flat dabs, denser up top."""
    x0, y0, x1, y1 = box
    out = []
    for i in range(n):
        u = (i * 0.618034 + seed * 0.1371) % 1
        v = ((i * 0.414214 + seed * 0.2913) % 1) ** 1.6
        x, y = x0 + (x1 - x0) * u, y0 + (y1 - y0) * v
        out.append(f'<path d="{stroke_shape(x, y, x + lw * 5, y - lw * 0.6, lw * 1.4, lw * 1.8)}"/>')
    return f'<g fill="{INK}" opacity="{alpha}">{"".join(out)}</g>'


def corner_cut(pts):
    """Chaikin's corner cutting, once: hand-drawn corners, neither sharp nor round."""
    out = []
    for i, (x, y) in enumerate(pts):
        nx, ny = pts[(i + 1) % len(pts)]
        out += [(x * 0.75 + nx * 0.25, y * 0.75 + ny * 0.25), (x * 0.25 + nx * 0.75, y * 0.25 + ny * 0.75)]
    return "M" + " L".join(f"{f(x)} {f(y)}" for x, y in out) + " Z"


def rock(uid, pts, lw, colours=STONE, seed=1, cun=14, texture="cun", round_=True, light=(0, 0, 1, 1)):
    """A boulder, cliff or slope through the given outline points (smooth, or with cut corners
    for rock faces): lit gradient, its shaded side, texture inside (hemp-fibre strokes on rock,
    moss dots on grass) and an ink contour; `light` turns the gradient where a scene's light
    falls otherwise. Returns (defs, body)."""
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    box = (min(xs), min(ys), max(xs), max(ys))
    d = path_smooth(pts) if round_ else corner_cut(pts)
    defs = (lit(f"{uid}g", colours, *light) + f'<clipPath id="{uid}c"><path d="{d}"/></clipPath>')
    w, h = box[2] - box[0], box[3] - box[1]
    shade = (f'<path d="M{f(box[0] + w*0.55)} {f(box[1])} Q{f(box[0] + w*0.45)} {f(box[1] + h*0.55)} {f(box[0] + w*0.75)} {f(box[3])} '
             f'L{f(box[2] + lw)} {f(box[3])} L{f(box[2] + lw)} {f(box[1])} Z" fill="{INK}" opacity="0.25" filter="url(#soft)"/>')
    body = (f'<path d="{d}" fill="url(#{uid}g)"/>'
            f'<g clip-path="url(#{uid}c)">{shade if texture == "cun" else ""}'
            f'{texture_strokes(box, lw, seed, cun) if texture == "cun" else moss_dots(box, lw, seed, cun)}</g>'
            + outline(d, "none", lw))
    return defs, body


def boulder(uid, cx, cy, rx, ry, lw, colours=STONE, seed=0, cun=4, n=7):
    """A loose stone lying on the ground, rx by ry: an irregular rounded outline. Returns (defs, body)."""
    pts = [(cx + rx * (1 + 0.15 * math.sin(seed * 2.3 + i * 1.9)) * math.cos(a), cy + ry * (1 + 0.15 * math.sin(seed + i * 2.7)) * math.sin(a))
           for i, a in enumerate(2 * math.pi * (i + 0.3) / n for i in range(n))]
    return rock(uid, pts, lw, colours, seed=seed, cun=cun)


def ripples(strokes, lw, alpha=0.55):
    """Ripples on still water: each (x, y, length, colour) a flat brushed arc."""
    return "".join(f'<path d="M{f(x)} {f(y)} q{f(ln/2)} {f(-lw*2)} {f(ln)} 0" fill="none" stroke="{c}" stroke-width="{f(lw*0.8)}" '
                   f'opacity="{alpha}" stroke-linecap="round"/>' for x, y, ln, c in strokes)


def grass(x, y, s, lw, n=5, color=INK, seed=0):
    """A tuft of grass blades, as quick tapered strokes fanning up from (x, y)."""
    out = []
    for i in range(n):
        a = math.radians(-90 + (i - (n - 1) / 2) * 22 + 8 * math.sin(seed + i))
        ln = s * (0.7 + 0.3 * math.sin(seed * 1.3 + i * 2.1))
        out.append(f'<path d="{stroke_shape(x, y, x + ln * math.cos(a), y + ln * math.sin(a), lw * 1.6, lw * 0.6)}"/>')
    return f'<g fill="{color}" opacity="0.8">{"".join(out)}</g>'


def trail(uid, centre, near_width, far_width, lw, seed=2):
    """A trodden path winding from the foreground (first point) into the distance: packed
    earth between two broken ink edges, stepping stones and grass along it. Returns (defs, body)."""
    line = sample(centre, 40)
    widths = [near_width + (far_width - near_width) * i / (len(line) - 1) for i in range(len(line))]
    left, right = ribbon(line, widths)
    d = path_smooth(left + right[::-1])
    defs = lit(f"{uid}g", EARTH, 0, 1, 0, 0)
    edges = "".join(f'<path d="M{" L".join(f"{f(x)} {f(y)}" for x, y in side)}" fill="none" stroke="{INK}" '
                    f'stroke-width="{f(lw)}" stroke-dasharray="{f(lw*40)} {f(lw*5)} {f(lw*18)} {f(lw*7)}" '
                    f'stroke-linecap="round" filter="url(#brush)"/>' for side in (left, right))
    stones = ""
    for i in range(3, len(line) - 3, 6):
        (x, y), w = line[i], widths[i]
        off = w * 0.2 * math.sin(i * 1.9 + seed)
        rx, ry = w * 0.16, w * 0.05
        stones += (f'<ellipse cx="{f(x + off)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}" fill="{EARTH[1]}" stroke="{INK}" '
                   f'stroke-width="{f(lw * 0.6 * w / near_width + lw * 0.3)}" stroke-opacity="0.7" '
                   f'transform="rotate({f(8 * math.sin(i + seed))} {f(x + off)} {f(y)})"/>')
    tufts = "".join(grass(side[i][0], side[i][1], widths[i] * 0.25, lw * widths[i] / near_width + lw * 0.2, seed=i)
                    for i in range(3, len(line) - 2, 5) for side in (left, right))
    body = f'<path d="{d}" fill="url(#{uid}g)" opacity="0.95"/>' + stones + edges + tufts
    return defs, body


# Limbs of a pine: (height up the trunk 0..1, reach in trunk heights, side +1 away from the
# lean, rise).
PINE_LIMBS = ((0.42, 0.42, -1, 0.06), (0.58, 0.5, 1, 0.1), (0.74, 0.34, -1, 0.05), (0.86, 0.4, 1, 0.04))


def pine(uid, x, y, s, lw, flip=1, lean=0.3, limbs=PINE_LIMBS):
    """A pine growing from (x, y), s tall: a twisting trunk in bark scales, limbs reaching out
    level, and flat pads of needles brushed as wheels of strokes. Returns (defs, body)."""
    k = flip
    trunk = sample([(x, y), (x + k * s * 0.1, y - s * 0.3), (x + k * s * (lean - 0.12), y - s * 0.62),
                    (x + k * s * lean, y - s * 0.85), (x + k * s * (lean + 0.08), y - s)], 24)
    left, right = ribbon(trunk, [s * (0.11 - 0.08 * i / 24) for i in range(25)])
    defs = lit(f"{uid}b", PINE_BARK) + lit(f"{uid}n", PINE_NEEDLES, 0, 0, 0.4, 1)
    pads, limb_body = [], ""
    for t, reach, side, rise in limbs:
        bx, by = trunk[int(t * 24)]
        ex, ey = bx + k * side * s * reach, by - s * rise
        limb = sample([(bx, by), ((bx + ex) / 2, by - s * rise * 0.2), (ex, ey)], 10)
        la, lb = ribbon(limb, [s * (0.045 - 0.03 * i / 10) for i in range(11)])
        limb_body += outline(path_smooth(la + lb[::-1]), f"url(#{uid}b)", lw * 0.8)
        pads.append((ex - k * side * s * reach * 0.25, ey - s * 0.03, s * reach * 0.75))
    tx, ty = trunk[-1]
    pads.append((tx, ty - s * 0.02, s * 0.28))
    scales = "".join(f'<path d="M{f(px - s*0.03)} {f(py)} q{f(s*0.03)} {f(-s*0.025)} {f(s*0.06)} 0" fill="none"/>'
                     for px, py in (trunk[i] for i in range(2, 20, 2)))
    body = (outline(path_smooth(left + right[::-1]), f"url(#{uid}b)", lw) + limb_body
            + f'<g stroke="{INK}" stroke-width="{f(lw*0.6)}" opacity="0.55">{scales}</g>'
            + "".join(needle_pad(cx, cy, wd, lw, f"url(#{uid}n)", i) for i, (cx, cy, wd) in enumerate(pads)))
    return defs, body


def needle_pad(cx, cy, wd, lw, fill, seed):
    """A flat cloud of pine needles: a scalloped mass with wheels of needle strokes on top."""
    hgt = wd * 0.32
    pts = []
    for i in range(12):
        a = math.pi + math.pi * i / 11
        bump = 1 + 0.12 * math.sin(i * 2.3 + seed)
        pts.append((cx + wd / 2 * math.cos(a) * bump, cy + hgt * math.sin(a) * bump))
    pts += [(cx + wd * 0.35, cy + hgt * 0.35), (cx, cy + hgt * 0.45), (cx - wd * 0.35, cy + hgt * 0.35)]
    wheels = ""
    for j in range(4):
        wx = cx - wd * 0.3 + wd * 0.2 * j
        wy = cy - hgt * (0.3 + 0.25 * math.sin(math.pi * j / 3))
        r = wd * 0.16
        wheels += "".join(f'<path d="M{f(wx)} {f(wy + r*0.3)} L{f(wx + r*math.cos(a))} {f(wy + r*0.3 + r*0.8*math.sin(a))}"/>'
                          for a in (math.pi + math.pi * m / 8 for m in range(9)))
    return (outline(path_smooth(pts), fill, lw * 0.8)
            + f'<g stroke="{INK}" stroke-width="{f(lw*0.45)}" stroke-linecap="round" opacity="0.7">{wheels}</g>')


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


def roof(x, y, w, h, color="#3a3942", tile="#5a5964", lw=0.0):
    """A curved temple roof with up-swept eaves, centred on x, eaves at y, tiles in lines and,
    where `lw` is given, an ink contour (near roofs; far ones stay in wash)."""
    d = (f"M{f(x-w/2)} {f(y-h*0.35)} Q{f(x-w*0.42)} {f(y)} {f(x-w*0.3)} {f(y)} L{f(x+w*0.3)} {f(y)} "
         f"Q{f(x+w*0.42)} {f(y)} {f(x+w/2)} {f(y-h*0.35)} Q{f(x+w*0.3)} {f(y-h*0.2)} {f(x+w*0.22)} {f(y-h)} "
         f"L{f(x-w*0.22)} {f(y-h)} Q{f(x-w*0.3)} {f(y-h*0.2)} {f(x-w/2)} {f(y-h*0.35)} Z")
    lines = "".join(f'<path d="M{f(x - w*0.22 + w*0.44*t)} {f(y-h)} L{f(x - w*0.3 + w*0.6*t)} {f(y)}" stroke="{tile}" '
                    f'stroke-width="{f(max(w*0.005, lw*0.5))}"/>' for t in [i / 12 for i in range(1, 12)])
    ridge_line = (f'<path d="M{f(x-w*0.26)} {f(y-h*1.02)} L{f(x+w*0.26)} {f(y-h*1.02)}" stroke="{INK}" stroke-width="{f(h*0.14)}" '
                  f'stroke-linecap="round"/>')
    contour = (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{f(lw)}" stroke-linejoin="round"/>' if lw else "")
    return f'<path d="{d}" fill="{color}"/>' + lines + contour + ridge_line


def birds(x, y, s, n=4, color=INK):
    out = ""
    for i in range(n):
        bx, by = x + i * s * 1.6 + math.sin(i * 2.1) * s, y + math.cos(i * 1.3) * s * 0.8
        out += (f'<path d="M{f(bx-s*0.5)} {f(by)} Q{f(bx-s*0.2)} {f(by-s*0.3)} {f(bx)} {f(by)} Q{f(bx+s*0.2)} {f(by-s*0.3)} '
                f'{f(bx+s*0.5)} {f(by)}" stroke="{color}" stroke-width="{f(s*0.12)}" fill="none" stroke-linecap="round"/>')
    return out
