"""The title's backdrop: a red sun behind the logo over ranges washing into mist, and in front
the hero on a cliff under a pine, looking out at the world he runs into."""
from ink import HERO_INDIGO, HERO_ROBE, HERO_SKY, HAIR, INK, PAPER, SEAL, SEAL_BRIGHT, f, linear, radial
from landscape import AZURE, MALACHITE, STONE_DARK, birds, grass, mist, outline, pine, rock, roof
from painting import Frame, painted, ranges


def title_bg(w, h):
    fr = Frame(w, h)
    lw = fr.lw
    defs, far = ranges(w, fr.y(0.6), [("r1", 0, fr.fh * 0.22, 1, AZURE, 0.5), ("r2", fr.fh * 0.05, fr.fh * 0.2, 4, "#56606a", 0.6)])
    d2, near = ranges(w, fr.y(0.72), [("r3", 0, fr.fh * 0.16, 7, MALACHITE, 0.75)], crest=lw * 0.7)
    defs += d2 + radial("sun", [(0, SEAL_BRIGHT, 0.95), (0.7, SEAL, 0.85), (1, SEAL, 0)])
    body = (f'<circle cx="{f(fr.x(0.5))}" cy="{f(fr.y(0.27))}" r="{f(w*0.3)}" fill="url(#sun)" filter="url(#wash)"/>'
            + birds(fr.x(0.12), fr.y(0.12), w * 0.03, 4) + far + pagoda(fr, lw)
            + mist(fr.x(0.5), fr.y(0.63), w * 1.4, fr.fh * 0.05, 0.8) + near
            + mist(fr.x(0.6), fr.y(0.74), w * 1.2, fr.fh * 0.06, 0.85))
    # the near cliff on the left, a pine on its ledge and the hero at its edge
    d, cliff = rock("cl", fr.pts([(-0.06, 0.67), (0.06, 0.635), (0.2, 0.655), (0.31, 0.668), (0.37, 0.69), (0.35, 0.76),
                                   (0.4, 0.86), (0.46, 1.0), (0.5, 1.2), (-0.06, 1.2)]), lw, STONE_DARK, seed=3, cun=40)
    defs += d
    dp, tree = pine("pn", *fr.p(0.1, 0.648), fr.fh * 0.24, lw, 1, lean=0.36, limbs=TITLE_PINE)
    defs += dp
    body += (cliff + tree + wanderer(*fr.p(0.3, 0.668), fr.fh * 0.07, lw)
             + "".join(grass(*fr.p(u, v), fr.fh * 0.02, lw * 0.8, seed=i) for i, (u, v) in
                       enumerate(((0.04, 0.645), (0.2, 0.657), (0.35, 0.685), (0.38, 0.8)))))
    # a lower outcrop on the right, then the valley's mist reaching down past the screen
    d, outcrop = rock("oc", fr.pts([(0.66, 1.2), (0.7, 0.98), (0.8, 0.92), (0.92, 0.9), (1.06, 0.93), (1.06, 1.2)]), lw,
                      STONE_DARK, seed=6, cun=24)
    defs += d
    defs += linear("foot", [(0, PAPER, 0), (1, PAPER, 0.9)])
    body += (mist(fr.x(0.55), fr.y(0.95), w * 1.1, fr.fh * 0.07, 0.6) + outcrop
             + f'<rect x="0" y="{f(fr.y(0.94))}" width="{f(w)}" height="{f(h - fr.y(0.94))}" fill="url(#foot)"/>')
    return painted(w, h, body, defs)


# One long limb reaching out over the valley, shorter ones back over the cliff.
TITLE_PINE = ((0.4, 0.62, 1, 0.04), (0.56, 0.28, -1, 0.07), (0.72, 0.42, 1, 0.07), (0.86, 0.22, -1, 0.03))


def pagoda(fr, lw):
    """A pagoda on the far ridge: roofs in soft ink, a faint line."""
    x, y = fr.p(0.78, 0.5)
    tiers = "".join(roof(x, y - fr.fh * 0.024 * i, fr.w * (0.09 - i * 0.014), fr.fh * 0.014, "#4a4d55", "#6a6d75", lw * 0.4)
                    for i in range(4))
    return (f'<g opacity="0.7">{tiers}<rect x="{f(x - fr.w*0.01)}" y="{f(y)}" width="{f(fr.w*0.02)}" height="{f(fr.fh*0.03)}" '
            f'fill="#4a4d55"/></g>')


def wanderer(x, y, s, lw):
    """The hero, small, from behind: white robe, indigo sash, the blue ribbon of his topknot
    blown back by the wind, looking out to the right."""
    robe = (f"M{f(x - s*0.1)} {f(y - s*0.74)} L{f(x + s*0.1)} {f(y - s*0.74)} Q{f(x + s*0.16)} {f(y - s*0.4)} {f(x + s*0.2)} {f(y - s*0.02)} "
            f"L{f(x - s*0.22)} {f(y)} Q{f(x - s*0.3)} {f(y - s*0.06)} {f(x - s*0.34)} {f(y - s*0.1)} Q{f(x - s*0.16)} {f(y - s*0.4)} "
            f"{f(x - s*0.1)} {f(y - s*0.74)} Z")
    ribbon = (f"M{f(x - s*0.02)} {f(y - s*0.98)} C{f(x - s*0.2)} {f(y - s*1.02)} {f(x - s*0.3)} {f(y - s*0.9)} {f(x - s*0.44)} {f(y - s*0.96)} "
              f"C{f(x - s*0.32)} {f(y - s*0.86)} {f(x - s*0.18)} {f(y - s*0.92)} {f(x - s*0.02)} {f(y - s*0.92)} Z")
    sleeve = (f"M{f(x - s*0.08)} {f(y - s*0.68)} C{f(x - s*0.3)} {f(y - s*0.5)} {f(x - s*0.36)} {f(y - s*0.3)} {f(x - s*0.46)} {f(y - s*0.24)} "
              f"L{f(x - s*0.3)} {f(y - s*0.38)} Z")
    return (outline(ribbon, HERO_SKY, lw * 0.6) + outline(sleeve, HERO_ROBE, lw * 0.6) + outline(robe, HERO_ROBE, lw * 0.7)
            + f'<path d="M{f(x - s*0.12)} {f(y - s*0.5)} L{f(x + s*0.13)} {f(y - s*0.5)}" stroke="{HERO_INDIGO}" '
            f'stroke-width="{f(s*0.07)}"/>'
            + outline(f"M{f(x + s*0.1)} {f(y - s*0.86)} a{f(s*0.1)} {f(s*0.1)} 0 1 0 {f(-s*0.2)} 0 a{f(s*0.1)} {f(s*0.1)} 0 1 0 {f(s*0.2)} 0 Z",
                      HAIR, lw * 0.6)
            + f'<circle cx="{f(x + s*0.01)}" cy="{f(y - s*0.98)}" r="{f(s*0.05)}" fill="{HAIR}" stroke="{INK}" stroke-width="{f(lw*0.5)}"/>')


SPRITES = {"ui_title_bg": title_bg}
