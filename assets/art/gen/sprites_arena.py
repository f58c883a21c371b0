"""The battle's ground: the manor courtyard seen from above."""
import math

from ink import INK, doc, f, f_wash, linear, radial
from landscape import STONE_DARK, bamboo, boulder, mist, noise1, ripples, roof
from painting import paper_defs, ranges

ARENA_X = (-6.0, 6.0)     # world units the picture covers
ARENA_Y = (-12.0, 7.0)    # with room above and below for screens taller than 9:16
WALK_X = (-4.4, 4.4)      # where fighters can stand
WALK_Y = (-7.4, 2.6)


def arena(w, h):
    """The manor courtyard seen from above: flagstones round a faded taiji, a tiled wall with
    bamboo behind at the top, rocks and a low balustrade along the other edges."""
    u = w / (ARENA_X[1] - ARENA_X[0])
    X = lambda x: (x - ARENA_X[0]) * u
    Y = lambda y: (ARENA_Y[1] - y) * u
    x0, x1, y0, y1 = X(WALK_X[0]), X(WALK_X[1]), Y(WALK_Y[1]), Y(WALK_Y[0])
    lw = u * 0.025   # the ink line of near things, about 2.5 screen pixels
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
            rr = u * (0.35 + 0.15 * (k % 2))
            d, stone = boulder(f"s{side + 1}{k}", bx + side * u * (0.35 + 0.25 * (k % 3)), Y(4 - k * 1.6), rr, rr * 0.75, lw,
                               STONE_DARK, seed=k, cun=5)
            defs += d
            body += stone
    # the top: wall with tiles, bamboo and mountains behind it
    wall_top = Y(3.3)
    # dusk above the wall, dark enough for the white HUD text drawn over it
    sky_defs, hills = ranges(w, Y(4.0), [("rz", -u * 1.2, u * 1.8, 9, "#2a2c38", 0.5), ("ra", 0, u * 0.9, 3, "#1a1c24", 0.55),
                                         ("rb", u * 0.2, u * 0.7, 6, "#14161c", 0.8)])
    defs += sky_defs
    body += (f'<rect x="0" y="0" width="{f(w)}" height="{f(wall_top)}" fill="url(#dusk)"/>' + hills
             + mist(w * 0.5, Y(3.55), w * 1.2, u * 0.4, 0.35, "#8a8a90")
             + "".join(bamboo(X(x), wall_top, u * (1.6 + 0.3 * math.sin(x * 3)), u * 0.07, "#1c2a22", 0.05 * math.sin(x), int(x * 7 + 20))
                       for x in (-5.6, -4.9, -4.1, -2.7, -1.9, 1.6, 2.4, 3.9, 4.6, 5.4))
             + f'<rect x="0" y="{f(wall_top)}" width="{f(w)}" height="{f(y0 - wall_top)}" fill="url(#wallg)"/>'
             + f'<rect x="0" y="{f(y0 - u*0.12)}" width="{f(w)}" height="{f(u*0.12)}" fill="#5a564c"/>'
             + roof(w / 2, wall_top + u * 0.05, w * 1.5, u * 0.22, "#2e2d34"))
    # a moon gate in the wall, and two windows
    body += (f'<circle cx="{f(X(0))}" cy="{f(Y(2.85))}" r="{f(u*0.32)}" fill="#3a3a40" stroke="{INK}" stroke-width="{f(lw*1.6)}"/>'
             + "".join(f'<rect x="{f(X(x) - u*0.25)}" y="{f(Y(3.05))}" width="{f(u*0.5)}" height="{f(u*0.3)}" fill="#4a4a50" '
                       f'stroke="{INK}" stroke-width="{f(lw*1.3)}"/>' for x in (-2.6, 2.6)))
    # the bottom: a stone balustrade, then the pond
    rail = Y(-7.65)
    defs += linear("pond", [(0, "#2e3a40", 1), (1, "#1c2428", 1)])
    body += (f'<rect x="0" y="{f(rail)}" width="{f(w)}" height="{f(h - rail)}" fill="url(#pond)"/>'
             + ripples([(X(x), Y(y), u * l, "#8aa0a8") for x, y, l in ((-4, -8.6, 1.2), (-1, -9.0, 1.6), (2.2, -8.4, 1.0), (0.5, -9.6, 1.4), (-3, -9.7, 0.8),
                                       (1.8, -10.4, 1.2), (-2.2, -10.9, 1.5), (3.4, -11.3, 0.9), (-0.4, -11.6, 1.1))], lw, 0.5)
             + f'<rect x="0" y="{f(rail)}" width="{f(w)}" height="{f(u*0.16)}" fill="#a8a090" stroke="{INK}" stroke-width="{f(lw*1.3)}"/>'
             + "".join(f'<rect x="{f(X(x) - u*0.09)}" y="{f(rail - u*0.18)}" width="{f(u*0.18)}" height="{f(u*0.34)}" fill="#bdb5a2" '
                       f'stroke="{INK}" stroke-width="{f(lw*1.3)}"/>' for x in [i * 1.2 - 6 for i in range(11)])
             + "".join(f'<ellipse cx="{f(X(x))}" cy="{f(Y(y))}" rx="{f(u*0.35)}" ry="{f(u*0.2)}" fill="#3f6a4a" stroke="{INK}" '
                       f'stroke-width="{f(lw)}"/>' for x, y in ((-3.3, -8.9), (2.9, -9.3), (-0.6, -9.5), (1.2, -10.8), (-4.2, -11.0), (4.0, -10.2))))
    body += f'<rect width="{f(w)}" height="{f(h)}" fill="url(#vig)"/>'
    return doc(w, h, f'<g filter="url(#grain)">{body}</g>', defs)


SPRITES = {"arena": arena}
