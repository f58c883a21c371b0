"""The story's three pages: leaving the palace at dawn for the cave in the hills, the statue
in the cave, and the manor's gate at night."""
import math

from glyphs import text_path
from ink import GOLD, GOLD_PALE, INK, INK_SOFT, JADE_PALE, SEAL, SEAL_BRIGHT, f, linear, path_smooth, radial
from landscape import (AZURE, CAVE_LIT, CAVE_ROCK, MALACHITE, MEADOW, PINE_BARK, STONE, STONE_DARK, bamboo, birds, boulder, grass, lit, mist,
                       outline, pine, ribbon, ripples, rock, roof, sample, trail)
from painting import Frame, painted, ranges

def cg_home(w, h):
    """Leaving home at dawn: the palace behind, a path winding up through the hills to a cave
    in the cliff, the first page's promise of adventure."""
    fr = Frame(w, h)
    lw = fr.lw
    defs, far = ranges(w, fr.y(0.36), [("r1", 0, fr.fh * 0.16, 2, AZURE, 0.45), ("r2", fr.fh * 0.04, fr.fh * 0.13, 5, "#6a7a86", 0.55)])
    d, near = ranges(w, fr.y(0.46), [("r3", 0, fr.fh * 0.1, 8, MALACHITE, 0.7)], crest=lw * 0.6)
    defs += d + radial("dawn", [(0, "#ffd9a8", 0.9), (1, "#ffd9a8", 0)])
    body = (f'<ellipse cx="{f(fr.x(0.3))}" cy="{f(fr.y(0.12))}" rx="{f(w*0.6)}" ry="{f(fr.fh*0.2)}" fill="url(#dawn)"/>'
            + birds(fr.x(0.5), fr.y(0.1), w * 0.025, 3) + far + near
            + mist(fr.x(0.5), fr.y(0.44), w * 1.3, fr.fh * 0.04, 0.8))
    # the cliff on the right with the cave's mouth, the path's end
    d, cliff = rock("cf", fr.pts([(0.48, 0.56), (0.5, 0.44), (0.55, 0.36), (0.6, 0.31), (0.64, 0.22), (0.72, 0.19), (0.8, 0.22),
                                   (0.88, 0.17), (0.98, 0.2), (1.06, 0.19), (1.06, 0.58), (0.8, 0.6)]), lw, STONE, seed=5, cun=60,
                    round_=False)
    defs += d
    dc, cave = cave_mouth("cm", *fr.p(0.76, 0.5), w * 0.2, fr.fh * 0.12, lw)
    defs += dc
    body += cliff + cave + "".join(grass(*fr.p(u, v), fr.fh * 0.025, lw * 0.8, seed=i)
                                   for i, (u, v) in enumerate(((0.66, 0.34), (0.86, 0.35), (0.93, 0.27), (0.6, 0.31))))
    # the palace on the left, behind its red wall, its roofs outlined as every near thing is
    body += palace(fr, lw)
    # the grassy hills of the foreground, the path winding through them up to the cave
    for uid, pts, seed in (("h1", [(-0.06, 0.62), (0.16, 0.55), (0.36, 0.58), (0.46, 0.66), (0.4, 1.2), (-0.06, 1.2)], 1),
                           ("h2", [(0.52, 1.2), (0.58, 0.66), (0.74, 0.6), (0.9, 0.57), (1.06, 0.6), (1.06, 1.2)], 2)):
        d, hill = rock(uid, fr.pts(pts), lw, MEADOW, seed=seed, cun=70, texture="dots")
        defs += d
        body += hill
    d, path = trail("tr", fr.pts([(0.44, 1.2), (0.5, 0.92), (0.44, 0.74), (0.54, 0.62), (0.68, 0.55), (0.75, 0.51)]),
                    w * 0.26, w * 0.05, lw)
    defs += d
    body += path + "".join(grass(*fr.p(u, v), fr.fh * 0.03, lw, seed=i + 9)
                           for i, (u, v) in enumerate(((0.08, 0.6), (0.3, 0.58), (0.62, 0.64), (0.84, 0.6), (0.95, 0.7))))
    # a small pine grown out of the cliff's top, leaning over the path
    d, tree = pine("pn", *fr.p(0.7, 0.205), fr.fh * 0.12, lw * 0.8, -1, lean=0.3)
    defs += d
    return painted(w, h, body + tree, defs)


def cave_mouth(uid, cx, base, w, h, lw):
    """A cave's mouth in a cliff face: a dark arch deepening inwards, fallen stones at its foot
    and grass hanging over it. Returns (defs, body)."""
    arch = (f"M{f(cx - w/2)} {f(base)} C{f(cx - w*0.5)} {f(base - h*0.7)} {f(cx - w*0.25)} {f(base - h)} {f(cx)} {f(base - h)} "
            f"C{f(cx + w*0.28)} {f(base - h)} {f(cx + w*0.52)} {f(base - h*0.6)} {f(cx + w/2)} {f(base)} Z")
    defs = radial(f"{uid}d", [(0, "#050406", 1), (0.7, "#1d1b20", 1), (1, "#3b3a42", 1)], cy="75%", r="65%")
    stones = ""
    for i, (dx, r) in enumerate(((-0.56, 0.12), (-0.4, 0.08), (0.46, 0.1), (0.6, 0.07))):
        d, st = boulder(f"{uid}s{i}", cx + w * dx, base, r * w, r * w * 0.6, lw * 0.8, seed=i, cun=2)
        defs += d
        stones += st
    hanging = "".join(f'<path d="M{f(cx + w*u)} {f(base - h*(0.98 - 0.3*abs(u)))} q{f(w*0.02)} {f(h*0.2)} {f(-w*0.01)} {f(h*(0.3 + 0.15*math.sin(u*9)))}" '
                      f'fill="none" stroke="{INK}" stroke-width="{f(lw*0.7)}" stroke-linecap="round"/>'
                      for u in (-0.36, -0.22, -0.05, 0.14, 0.3))
    body = outline(arch, f"url(#{uid}d)", lw * 1.4) + hanging + stones
    return defs, body


def palace(fr, lw):
    """The palace the hero runs from: a red wall with its gatehouse, two halls behind, lanterns."""
    x0, x1 = fr.x(-0.02), fr.x(0.44)
    top, foot = fr.y(0.47), fr.y(0.53)
    wall = (f'<rect x="{f(x0)}" y="{f(top)}" width="{f(x1 - x0)}" height="{f(foot - top)}" fill="#9a3426" stroke="{INK}" '
            f'stroke-width="{f(lw)}"/>'
            f'<rect x="{f(fr.x(0.17))}" y="{f(top + (foot-top)*0.3)}" width="{f(fr.x(0.1))}" height="{f((foot-top)*0.7)}" '
            f'fill="#2a1410" stroke="{INK}" stroke-width="{f(lw)}"/>')
    hall = (f'<rect x="{f(fr.x(0.08))}" y="{f(fr.y(0.4))}" width="{f(fr.x(0.28))}" height="{f(fr.fh*0.07)}" fill="#b14432" '
            f'stroke="{INK}" stroke-width="{f(lw)}"/>'
            + "".join(f'<path d="M{f(fr.x(u))} {f(fr.y(0.4))} V{f(fr.y(0.47))}" stroke="{INK}" stroke-width="{f(lw*0.7)}"/>'
                      for u in (0.13, 0.18, 0.26, 0.31)))
    lanterns = "".join(f'<ellipse cx="{f(fr.x(u))}" cy="{f(fr.y(0.5))}" rx="{f(fr.w*0.012)}" ry="{f(fr.w*0.017)}" fill="{SEAL_BRIGHT}" '
                       f'stroke="{INK}" stroke-width="{f(lw*0.6)}"/>' for u in (0.06, 0.14, 0.3, 0.38))
    return (roof(fr.x(0.22), fr.y(0.345), fr.x(0.26), fr.fh * 0.025, lw=lw) + hall
            + roof(fr.x(0.22), fr.y(0.4), fr.x(0.42), fr.fh * 0.03, lw=lw) + wall
            + roof(fr.x(0.21), fr.y(0.47), fr.x(0.56), fr.fh * 0.016, lw=lw) + lanterns
            + mist(fr.x(0.2), fr.y(0.55), fr.w * 0.8, fr.fh * 0.04, 0.85))


def cg_cave(w, h):
    """The cave: a shaft of light through the roof onto a white jade statue of a woman, rock
    walls and hanging teeth around it, a still pool at its feet."""
    fr = Frame(w, h)
    lw = fr.lw
    cx = fr.x(0.5)
    defs = (linear("beam", [(0, "#fff6dc", 0.8), (1, "#fff6dc", 0)])
            + radial("glow", [(0, "#fffbe8", 0.9), (0.5, JADE_PALE, 0.3), (1, JADE_PALE, 0)])
            + linear("pool", [(0, "#3f6462", 1), (1, "#141a1c", 1)]))
    body = f'<rect width="{f(w)}" height="{f(h)}" fill="#201c21"/>'
    # the far wall behind the statue, lit by the beam, then the walls closing in on both sides
    d, back = rock("bk", fr.pts([(0.14, 0.62), (0.2, 0.3), (0.34, 0.12), (0.5, 0.08), (0.66, 0.12), (0.8, 0.3), (0.86, 0.62)]),
                   lw * 0.7, CAVE_LIT, seed=3, cun=50, round_=False)
    defs += d
    body += (back + f'<path d="M{f(fr.x(0.43))} {f(fr.y(-0.2))} L{f(fr.x(0.57))} {f(fr.y(-0.2))} L{f(fr.x(0.8))} {f(fr.y(0.62))} '
             f'L{f(fr.x(0.2))} {f(fr.y(0.62))} Z" fill="url(#beam)" filter="url(#soft)"/>'
             + f'<ellipse cx="{f(cx)}" cy="{f(fr.y(0.4))}" rx="{f(w*0.35)}" ry="{f(fr.fh*0.22)}" fill="url(#glow)"/>')
    for uid, pts, seed, light in (
            ("wl", [(-0.06, -0.2), (0.3, -0.2), (0.25, 0.0), (0.19, 0.1), (0.2, 0.2), (0.12, 0.32), (0.13, 0.46), (0.08, 0.56),
                    (0.14, 0.68), (0.08, 0.78), (-0.06, 0.8)], 1, (1, 0, 0, 1)),
            ("wr", [(1.06, -0.2), (0.7, -0.2), (0.76, 0.02), (0.8, 0.14), (0.86, 0.24), (0.85, 0.36), (0.91, 0.48), (0.86, 0.6),
                    (0.92, 0.74), (1.06, 0.8)], 2, (0, 0, 1, 1))):
        d, wall = rock(uid, fr.pts(pts), lw, CAVE_ROCK, seed=seed, cun=40, round_=False, light=light)
        defs += d
        body += wall
    # rock teeth hanging from the roof, the nearest darkest
    for i, (u, ln, wd) in enumerate(((0.26, 0.09, 0.07), (0.35, 0.04, 0.04), (0.64, 0.05, 0.05), (0.74, 0.1, 0.07))):
        d, tooth = rock(f"t{i}", fr.pts([(u - wd, -0.2), (u + wd, -0.2), (u + wd * 0.7, ln * 0.3), (u + wd * 0.15, ln), (u - wd * 0.5, ln * 0.6)]),
                        lw, CAVE_ROCK, seed=i + 4, cun=6, round_=False)
        defs += d
        body += tooth
    d, ledge = rock("lg", fr.pts([(0.22, 0.64), (0.26, 0.575), (0.4, 0.56), (0.6, 0.56), (0.74, 0.575), (0.78, 0.64)]), lw,
                    CAVE_LIT, seed=7, cun=12, round_=False)
    defs += d
    body += ledge + statue(cx, fr.y(0.2), fr.fh * 0.34, lw)
    # the pool: the statue's reflection, ripples in ink and jade, stones at its rim
    rim = fr.y(0.64)
    body += (f'<path d="M0 {f(rim + fr.fh*0.02)} Q{f(w*0.5)} {f(rim - fr.fh*0.04)} {f(w)} {f(rim + fr.fh*0.02)} L{f(w)} {f(h)} L0 {f(h)} Z" '
             f'fill="url(#pool)" stroke="{INK}" stroke-width="{f(lw)}"/>'
             f'<ellipse cx="{f(cx)}" cy="{f(fr.y(0.7))}" rx="{f(w*0.12)}" ry="{f(fr.fh*0.05)}" fill="#e8f2ec" opacity="0.25" filter="url(#soft)"/>'
             + ripples([(fr.x(u), fr.y(v), w * l, c) for u, v, l, c in
                        ((0.3, 0.7, 0.15, JADE_PALE), (0.55, 0.73, 0.12, INK), (0.4, 0.76, 0.2, JADE_PALE),
                         (0.2, 0.8, 0.1, INK), (0.62, 0.82, 0.14, JADE_PALE), (0.35, 0.88, 0.18, INK))], lw, 0.6))
    for i, (u, r) in enumerate(((0.08, 0.09), (0.2, 0.05), (0.84, 0.07), (0.95, 0.1))):
        d, stone = boulder(f"p{i}", fr.x(u), fr.y(0.66), w * r, w * r * 0.45, lw, CAVE_ROCK, seed=i)
        defs += d
        body += stone
    return painted(w, h, body, defs, tone="#3a3438", edge="#0c0a0d")


def statue(cx, top, s, lw):
    """A standing woman carved in white jade, in a long gown, hands folded, her silk ribbons
    floating, on a lotus pedestal; s is her height, top the crown of her head."""
    defs = linear("statue", [(0, "#ffffff", 1), (1, "#b9d8cc", 1)], 0, 0, 1, 0)
    X = lambda u: cx + u * s
    Y = lambda v: top + v * s
    line = f'stroke="{INK_SOFT}" stroke-width="{f(lw*0.6)}" stroke-linejoin="round"'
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
            f'<path d="M{f(X(-0.1))} {f(Y(0.36))} Q{f(X(0))} {f(Y(0.39))} {f(X(0.1))} {f(Y(0.36))}" fill="none" stroke="#7fa898" stroke-width="{f(lw*1.2)}"/>')
    head = (f'<path d="M{f(X(-0.025))} {f(Y(0.16))} L{f(X(-0.03))} {f(Y(0.23))} L{f(X(0.03))} {f(Y(0.23))} L{f(X(0.025))} {f(Y(0.16))} Z" fill="url(#statue)"/>'
            f'<ellipse cx="{f(X(0))}" cy="{f(Y(0.12))}" rx="{f(s*0.05)}" ry="{f(s*0.062)}" fill="url(#statue)" {line}/>'
            f'<path d="M{f(X(-0.055))} {f(Y(0.11))} Q{f(X(-0.06))} {f(Y(0.04))} {f(X(0))} {f(Y(0.045))} Q{f(X(0.06))} {f(Y(0.04))} {f(X(0.055))} {f(Y(0.11))} '
            f'Q{f(X(0.03))} {f(Y(0.07))} {f(X(0))} {f(Y(0.075))} Q{f(X(-0.03))} {f(Y(0.07))} {f(X(-0.055))} {f(Y(0.11))} Z" fill="#dfece6" {line}/>'
            f'<ellipse cx="{f(X(0.0))}" cy="{f(Y(0.02))}" rx="{f(s*0.035)}" ry="{f(s*0.03)}" fill="#dfece6" {line}/>'
            f'<path d="M{f(X(0.02))} {f(Y(0.0))} L{f(X(0.09))} {f(Y(-0.03))}" stroke="{GOLD}" stroke-width="{f(lw*0.8)}"/>'
            f'<circle cx="{f(X(0.09))}" cy="{f(Y(-0.03))}" r="{f(lw)}" fill="{GOLD_PALE}"/>'
            f'<path d="M{f(X(-0.02))} {f(Y(0.125))} q{f(s*0.01)} {f(s*0.006)} {f(s*0.018)} 0 M{f(X(0.005))} {f(Y(0.125))} q{f(s*0.01)} {f(s*0.006)} {f(s*0.018)} 0" '
            f'stroke="#5f7f74" stroke-width="{f(lw*0.5)}" fill="none"/>')
    pedestal = ("".join(f'<path d="M{f(cx)} {f(Y(1.08))} Q{f(cx + dx*s*0.5)} {f(Y(0.96))} {f(cx + dx*s*0.3)} {f(Y(1.1))} Z" '
                        f'fill="#e8f2ec" {line}/>' for dx in (-1, -0.55, 0.55, 1))
                + f'<ellipse cx="{f(cx)}" cy="{f(Y(1.1))}" rx="{f(s*0.34)}" ry="{f(s*0.05)}" fill="#cfe3da" {line}/>')
    return f'<defs>{defs}</defs>' + ribbon(-1) + ribbon(1) + gown + head + pedestal


def cg_gate(w, h):
    """The manor's gate at night: its plaque, red lanterns, stone lions, willows over the canal."""
    fr = Frame(w, h)
    lw = fr.lw
    cx, gy = fr.x(0.5), fr.y(0.58)
    defs = (radial("night", [(0, "#3a3f55", 1), (1, "#121420", 1)], cy="20%", r="90%")
            + radial("lan", [(0, "#ffd27a", 1), (0.4, SEAL_BRIGHT, 1), (1, "#7a0a08", 1)], cx="40%", cy="40%")
            + radial("lglow", [(0, "#ff8a4a", 0.5), (1, "#ff8a4a", 0)])
            + radial("halo", [(0, "#e8e4f0", 0.35), (1, "#e8e4f0", 0)])
            + linear("plaque", [(0, "#3a2414", 1), (1, "#1a0e08", 1)])
            + lit("plaster", ("#bdb5a0", "#7c766a")) + lit("lacquer", ("#8a2a1e", "#4a120c"))
            + linear("canal", [(0, "#24304a", 1), (1, "#0e121c", 1)]))
    body = (f'<rect width="{f(w)}" height="{f(h)}" fill="url(#night)"/>'
            f'<circle cx="{f(fr.x(0.8))}" cy="{f(fr.y(0.09))}" r="{f(w*0.07)}" fill="#f3ede0" opacity="0.9" filter="url(#wash)"/>'
            # the manor's halls behind the wall, in wash alone, and bamboo over the wall
            + f'<circle cx="{f(fr.x(0.8))}" cy="{f(fr.y(0.09))}" r="{f(w*0.16)}" fill="url(#halo)"/>'
            + f'<g opacity="0.85">{roof(fr.x(0.12), fr.y(0.43), w * 0.46, fr.fh * 0.05, "#15171f", "#22242e")}'
            f'{roof(fr.x(0.88), fr.y(0.42), w * 0.46, fr.fh * 0.055, "#15171f", "#22242e")}</g>'
            + "".join(bamboo(fr.x(u), fr.y(0.45), fr.fh * 0.2, w * 0.012, "#141a1c", 0.04 * math.sin(u * 9), int(u * 40))
                      for u in (0.02, 0.08, 0.9, 0.96)))
    # the wall on both sides, capped with tiles, and the gatehouse in red lacquer
    line = f'stroke="{INK}" stroke-width="{f(lw)}" stroke-linejoin="round"'
    body += (f'<rect x="{f(-lw)}" y="{f(gy - fr.fh*0.14)}" width="{f(w + 2*lw)}" height="{f(fr.fh*0.14)}" fill="url(#plaster)" {line}/>'
             + roof(cx, gy - fr.fh * 0.14, w * 1.3, fr.fh * 0.02, lw=lw)
             + f'<rect x="{f(cx - w*0.28)}" y="{f(gy - fr.fh*0.26)}" width="{f(w*0.56)}" height="{f(fr.fh*0.26)}" fill="url(#lacquer)" {line}/>'
             + "".join(f'<rect x="{f(cx + dx*w - w*0.02)}" y="{f(gy - fr.fh*0.25)}" width="{f(w*0.04)}" height="{f(fr.fh*0.25)}" '
                       f'fill="#a83626" {line}/>' for dx in (-0.24, 0.2))
             + roof(cx, gy - fr.fh * 0.26, w * 0.8, fr.fh * 0.06, lw=lw)
             + f'<rect x="{f(cx - w*0.16)}" y="{f(gy - fr.fh*0.16)}" width="{f(w*0.32)}" height="{f(fr.fh*0.16)}" fill="#2a0c08" {line}/>'
             + "".join(f'<circle cx="{f(cx + dx*w*0.08)}" cy="{f(gy - fr.fh*0.16 + fr.fh*0.03*r)}" r="{f(w*0.006)}" fill="{GOLD}" '
                       f'stroke="{INK}" stroke-width="{f(lw*0.4)}"/>'
                       for dx in (-1.5, -1, -0.5, 0.5, 1, 1.5) for r in (1, 2, 3, 4))
             + f'<path d="M{f(cx)} {f(gy - fr.fh*0.16)} V{f(gy)}" stroke="{INK}" stroke-width="{f(lw*1.2)}"/>'
             # the plaque 姑苏山庄
             + f'<rect x="{f(cx - w*0.2)}" y="{f(gy - fr.fh*0.245)}" width="{f(w*0.4)}" height="{f(fr.fh*0.06)}" fill="url(#plaque)" '
             f'stroke="{GOLD}" stroke-width="{f(lw*1.2)}"/>'
             + f'<path d="{text_path("姑苏山庄", cx, gy - fr.fh*0.2, fr.fh*0.038, spacing=0.12)}" fill="{GOLD_PALE}"/>')
    # steps up to the gate, the stone lions guarding it
    body += (f'<path d="M{f(cx - w*0.3)} {f(gy)} H{f(cx + w*0.3)} L{f(cx + w*0.36)} {f(gy + fr.fh*0.04)} H{f(cx - w*0.36)} Z" fill="#8a8478" {line}/>'
             f'<path d="M{f(cx - w*0.36)} {f(gy + fr.fh*0.04)} H{f(cx + w*0.36)} L{f(cx + w*0.42)} {f(gy + fr.fh*0.08)} H{f(cx - w*0.42)} Z" '
             f'fill="#6e6a60" {line}/>')
    for side in (-1, 1):
        d, lion = stone_lion(f"li{side + 1}", cx + side * w * 0.36, gy, w * 0.1, lw, side)
        defs += d
        body += lion
    # the canal at the foot of the steps, lantern light on its ripples, willows over it
    water = gy + fr.fh * 0.08
    body += (f'<rect x="{f(-lw)}" y="{f(water)}" width="{f(w + 2*lw)}" height="{f(h - water + lw)}" fill="url(#canal)" {line}/>'
             + ripples([(fr.x(u), fr.y(v), w * l, c) for u, v, l, c in
                        ((0.25, 0.7, 0.1, "#ff8a4a"), (0.62, 0.71, 0.12, "#ff8a4a"), (0.3, 0.75, 0.2, "#8aa0c8"),
                         (0.55, 0.78, 0.08, "#ff8a4a"), (0.15, 0.83, 0.16, "#8aa0c8"), (0.6, 0.88, 0.2, "#8aa0c8"))], lw))
    for uid, x, d_ in (("wa", fr.x(0.02), 1), ("wb", fr.x(0.98), -1)):
        dw, tree = willow(uid, x, gy + fr.fh * 0.07, fr.fh * 0.36, w, lw, d_)
        defs += dw
        body += tree
    # the lanterns, and their light on everything near
    for lx in (cx - w * 0.22, cx + w * 0.22):
        ly = gy - fr.fh * 0.2
        body += (f'<circle cx="{f(lx)}" cy="{f(ly)}" r="{f(w*0.12)}" fill="url(#lglow)"/>'
                 f'<path d="M{f(lx)} {f(ly - fr.fh*0.04)} V{f(ly - fr.fh*0.025)}" stroke="{INK}" stroke-width="{f(lw)}"/>'
                 f'<ellipse cx="{f(lx)}" cy="{f(ly)}" rx="{f(w*0.035)}" ry="{f(w*0.045)}" fill="url(#lan)" stroke="{INK}" stroke-width="{f(lw)}"/>'
                 f'<rect x="{f(lx - w*0.015)}" y="{f(ly + w*0.04)}" width="{f(w*0.03)}" height="{f(w*0.012)}" fill="{GOLD}" '
                 f'stroke="{INK}" stroke-width="{f(lw*0.5)}"/>'
                 f'<path d="M{f(lx)} {f(ly + w*0.052)} V{f(ly + w*0.09)}" stroke="{SEAL}" stroke-width="{f(lw*1.2)}"/>')
    return painted(w, h, body, defs, tone="#2a2c38", edge="#101018")


def stone_lion(uid, x, y, s, lw, side):
    """A guardian lion on its plinth, seated, facing the way in; s is its width. Returns (defs, body)."""
    k = -side   # each lion turns towards the gate
    plinth = [(x - s*0.55, y), (x + s*0.55, y), (x + s*0.55, y - s*0.3), (x - s*0.55, y - s*0.3)]
    body_pts = [(x - k*s*0.4, y - s*0.3), (x + k*s*0.42, y - s*0.3), (x + k*s*0.36, y - s*0.8), (x + k*s*0.1, y - s*1.0),
                (x - k*s*0.3, y - s*0.75)]
    d1, b1 = rock(f"{uid}p", plinth, lw, STONE_DARK, seed=1, cun=4, round_=False)
    d2, b2 = rock(f"{uid}b", body_pts, lw, STONE, seed=2, cun=6)
    d3, b3 = rock(f"{uid}h", [(x + k*s*(0.2 + 0.3*math.cos(a)), y - s*(1.05 + 0.28*math.sin(a))) for a in
                              (i * math.pi / 4 for i in range(8))], lw, STONE, seed=3, cun=3)
    curls = "".join(f'<circle cx="{f(x + k*s*(0.2 + dx))}" cy="{f(y - s*(1.05 + dy))}" r="{f(s*0.06)}" fill="none" stroke="{INK}" '
                    f'stroke-width="{f(lw*0.6)}"/>' for dx, dy in ((-0.15, 0.18), (0.0, 0.24), (-0.2, 0.0), (0.12, 0.14)))
    eye = f'<circle cx="{f(x + k*s*0.34)}" cy="{f(y - s*1.08)}" r="{f(s*0.04)}" fill="{INK}"/>'
    return d1 + d2 + d3, b1 + b2 + b3 + curls + eye


def willow(uid, x, y, hgt, w, lw, d=1):
    """A willow on the bank: a gnarled trunk outlined in ink leaning over the water, and from
    its crown a curtain of long strands, brushed in green over darker ones."""
    trunk = sample([(x, y), (x + d * w * 0.05, y - hgt * 0.35), (x + d * w * 0.03, y - hgt * 0.7), (x + d * w * 0.06, y - hgt)], 16)
    left, right = ribbon(trunk, [w * (0.07 - 0.045 * i / 16) for i in range(17)])
    defs = lit(f"{uid}b", PINE_BARK)
    crown = trunk[-1]
    strands = ""
    for layer, colour, width in ((0, "#1f2e24", 1.6), (1, "#4f7055", 1.0)):
        for i in range(16):
            sx = crown[0] + d * w * (i * 0.011 - 0.05 + layer * 0.006)
            sy = crown[1] + hgt * 0.05 * abs(i - 6) / 6
            ln = hgt * (0.45 + 0.12 * math.sin(i * 1.7 + layer))
            strands += (f'<path d="M{f(sx)} {f(sy)} q{f(d*w*0.025)} {f(ln*0.5)} {f(d*w*0.012)} {f(ln)}" fill="none" stroke="{colour}" '
                        f'stroke-width="{f(lw*width)}" stroke-linecap="round"/>')
    boughs = "".join(f'<path d="M{f(crown[0])} {f(crown[1])} q{f(d*w*dx*0.5)} {f(-hgt*0.08)} {f(d*w*dx)} {f(hgt*0.02)}" fill="none" '
                     f'stroke="{INK}" stroke-width="{f(lw*1.6)}" stroke-linecap="round"/>' for dx in (-0.06, 0.05, 0.1))
    return defs, outline(path_smooth(left + right[::-1]), f"url(#{uid}b)", lw) + boughs + strands


SPRITES = {"ui_cg0": cg_home, "ui_cg1": cg_cave, "ui_cg2": cg_gate}
