"""Things in the arena: pickups, projectiles, the fire blades, auras, the ground shadow and
the pictures the effect rigs animate.

Readability rules: the hero's shots are pale gold and cyan light, enemy shots hot red and
violet fire, pickups jade discs with a gold rim and a halo. Every projectile points up (+y),
the way the game turns it."""
import math

from ink import (ARROW_CORE, ARROW_GLOW, GOLD, GOLD_PALE, INK, JADE, JADE_PALE, PAPER, SEAL, SEAL_BRIGHT, doc, f,
                 f_blur, f_brush, f_emboss, f_glow, f_wash, linear, path_smooth, radial, ring_points, stroke_shape)


# ---- pickups ---------------------------------------------------------------------------------

def pickup(w, h, kind):
    r = min(w, h) / 2
    c = r
    defs = (radial("halo", [(0, GOLD_PALE, 0.9), (0.55, JADE_PALE, 0.55), (1, JADE_PALE, 0)])
            + radial("jade", [(0, "#bff5df", 1), (0.5, JADE, 1), (1, "#0f5a45", 1)], cx="38%", cy="32%", r="75%")
            + f_emboss("e", depth=r * 0.06, mix=0.45) + f_glow("gl", blur=r * 0.05, strength=1.2))
    body = (f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(r)}" fill="url(#halo)"/>'
            f'<g filter="url(#e)"><circle cx="{f(c)}" cy="{f(c)}" r="{f(r*0.7)}" fill="url(#jade)" stroke="{GOLD}" '
            f'stroke-width="{f(r*0.1)}"/></g>'
            f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(r*0.7)}" fill="none" stroke="{INK}" stroke-width="{f(r*0.04)}"/>'
            f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(r*0.55)}" fill="none" stroke="{GOLD_PALE}" stroke-width="{f(r*0.025)}" opacity="0.8"/>')
    body += f'<g filter="url(#gl)">{PICKUP_MARK[kind](c, c, r * 0.5)}</g>'
    body += (f'<path d="{stroke_shape(c - r*0.42, c - r*0.3, c - r*0.1, c - r*0.56, r*0.1, r*0.1, -r*0.05)}" fill="#fff" opacity="0.6"/>')
    return doc(w, h, body, defs)


def mark_whirl(cx, cy, s):
    pts = []
    for i in range(40):
        t = i / 39
        a = t * 4.2 * math.pi
        rr = s * (0.1 + 0.85 * t)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts)
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{f(s*0.3)}" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#d8fbff" stroke-width="{f(s*0.16)}" stroke-linecap="round"/>')


def mark_steps(cx, cy, s):
    foot = lambda x, y, a: (f'<g transform="translate({f(x)} {f(y)}) rotate({a})">'
                            f'<ellipse rx="{f(s*0.2)}" ry="{f(s*0.34)}" fill="{PAPER}" stroke="{INK}" stroke-width="{f(s*0.07)}"/></g>')
    wave = (f'<path d="M{f(cx-s)} {f(cy+s*0.55)} q{f(s*0.25)} {f(-s*0.25)} {f(s*0.5)} 0 t{f(s*0.5)} 0 t{f(s*0.5)} 0 t{f(s*0.5)} 0" '
            f'fill="none" stroke="#bff4ff" stroke-width="{f(s*0.14)}" stroke-linecap="round"/>')
    return wave + foot(cx - s * 0.35, cy + s * 0.05, -20) + foot(cx + s * 0.3, cy - s * 0.4, 15)


def mark_flame(cx, cy, s):
    d = (f"M{f(cx)} {f(cy-s)} C{f(cx+s*0.25)} {f(cy-s*0.5)} {f(cx+s*0.8)} {f(cy-s*0.3)} {f(cx+s*0.6)} {f(cy+s*0.35)} "
         f"C{f(cx+s*0.45)} {f(cy+s*0.85)} {f(cx-s*0.45)} {f(cy+s*0.85)} {f(cx-s*0.6)} {f(cy+s*0.35)} "
         f"C{f(cx-s*0.75)} {f(cy-s*0.1)} {f(cx-s*0.35)} {f(cy-s*0.2)} {f(cx-s*0.3)} {f(cy-s*0.6)} "
         f"C{f(cx-s*0.05)} {f(cy-s*0.4)} {f(cx+s*0.05)} {f(cy-s*0.7)} {f(cx)} {f(cy-s)} Z")
    inner = (f"M{f(cx)} {f(cy-s*0.2)} C{f(cx+s*0.35)} {f(cy+s*0.1)} {f(cx+s*0.3)} {f(cy+s*0.6)} {f(cx)} {f(cy+s*0.62)} "
             f"C{f(cx-s*0.3)} {f(cy+s*0.6)} {f(cx-s*0.35)} {f(cy+s*0.15)} {f(cx)} {f(cy-s*0.2)} Z")
    return (f'<path d="{d}" fill="{SEAL_BRIGHT}" stroke="{INK}" stroke-width="{f(s*0.08)}"/>'
            f'<path d="{inner}" fill="{GOLD_PALE}"/>')


def mark_orbit(cx, cy, s):
    out = f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(s*0.7)}" fill="none" stroke="#d8fbff" stroke-width="{f(s*0.08)}" stroke-dasharray="{f(s*0.2)} {f(s*0.15)}"/>'
    for i in range(6):
        a = i * math.pi / 3
        out += (f'<circle cx="{f(cx + s*0.7*math.cos(a))}" cy="{f(cy + s*0.7*math.sin(a))}" r="{f(s*0.17)}" fill="{ARROW_CORE}" '
                f'stroke="{INK}" stroke-width="{f(s*0.05)}"/>')
    return out + f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(s*0.25)}" fill="{GOLD}" stroke="{INK}" stroke-width="{f(s*0.06)}"/>'


def mark_blade(cx, cy, s):
    blade = (f"M{f(cx-s*0.15)} {f(cy+s*0.6)} C{f(cx-s*0.25)} {f(cy)} {f(cx-s*0.1)} {f(cy-s*0.6)} {f(cx+s*0.35)} {f(cy-s*1.0)} "
             f"C{f(cx+s*0.2)} {f(cy-s*0.4)} {f(cx+s*0.2)} {f(cy+s*0.1)} {f(cx+s*0.18)} {f(cy+s*0.6)} Z")
    return (mark_flame(cx + s * 0.05, cy - s * 0.05, s * 0.95).replace(SEAL_BRIGHT, "#ff7a2a")
            + f'<path d="{blade}" fill="#fff6e0" stroke="{INK}" stroke-width="{f(s*0.07)}"/>'
            f'<rect x="{f(cx-s*0.35)}" y="{f(cy+s*0.55)}" width="{f(s*0.7)}" height="{f(s*0.14)}" rx="{f(s*0.05)}" fill="{GOLD}" stroke="{INK}" stroke-width="{f(s*0.05)}"/>'
            f'<rect x="{f(cx-s*0.07)}" y="{f(cy+s*0.69)}" width="{f(s*0.14)}" height="{f(s*0.3)}" fill="{INK}"/>')


def mark_cross(cx, cy, s):
    out = ""
    for a in (0, 90, 180, 270):
        out += (f'<g transform="translate({f(cx)} {f(cy)}) rotate({a})">'
                f'<path d="M0 {f(-s*1.0)} L{f(s*0.28)} {f(-s*0.55)} L{f(s*0.09)} {f(-s*0.55)} L{f(s*0.09)} {f(-s*0.15)} '
                f'L{f(-s*0.09)} {f(-s*0.15)} L{f(-s*0.09)} {f(-s*0.55)} L{f(-s*0.28)} {f(-s*0.55)} Z" fill="{GOLD_PALE}" '
                f'stroke="{INK}" stroke-width="{f(s*0.06)}" stroke-linejoin="round"/></g>')
    return out


def mark_heal(cx, cy, s):
    from sprites_ui import heart_path
    return (f'<path d="{heart_path(cx, cy + s*0.05, s*1.7)}" fill="{SEAL_BRIGHT}" stroke="{INK}" stroke-width="{f(s*0.08)}"/>'
            f'<path d="M{f(cx)} {f(cy-s*0.4)} V{f(cy+s*0.35)} M{f(cx-s*0.38)} {f(cy)} H{f(cx+s*0.38)}" stroke="{PAPER}" '
            f'stroke-width="{f(s*0.2)}" stroke-linecap="round"/>')


PICKUP_MARK = [mark_whirl, mark_steps, mark_flame, mark_orbit, mark_blade, mark_cross, mark_heal]


# ---- projectiles -----------------------------------------------------------------------------

def hero_arrow(w, h):
    """六脉箭: a needle of pale light, gold at the tip, a cyan glow trailing down."""
    defs = (linear("tail", [(0, ARROW_CORE, 1), (0.35, ARROW_GLOW, 0.9), (1, ARROW_GLOW, 0)])
            + f_blur("bl", w * 0.12))
    cx = w / 2
    body = (f'<path d="{stroke_shape(cx, h*0.03, cx, h*0.99, w*0.95, w*0.7)}" fill="url(#tail)" filter="url(#bl)"/>'
            f'<path d="{stroke_shape(cx, h*0.02, cx, h*0.9, w*0.5, w*0.3)}" fill="#1f6f8a" opacity="0.6"/>'
            f'<path d="{stroke_shape(cx, h*0.03, cx, h*0.86, w*0.38, w*0.2)}" fill="url(#tail)"/>'
            f'<path d="M{f(cx)} {f(h*0.0)} L{f(cx+w*0.3)} {f(h*0.22)} L{f(cx)} {f(h*0.3)} L{f(cx-w*0.3)} {f(h*0.22)} Z" fill="{GOLD_PALE}" '
            f'stroke="#7a5a10" stroke-width="1"/>')
    return doc(w, h, body, defs)


def enemy_shot(w, h, core, glow, shape):
    """Enemy fire: a hot core in a dark-edged flame, so it stands out on paper and on ink."""
    cx = w / 2
    defs = (radial("hot", [(0, "#fffbe8", 1), (0.35, core, 1), (1, glow, 1)], cx="50%", cy="30%", r="70%")
            + f_glow("gl", blur=w * 0.09, strength=1.3) + f_brush("b", scale=w * 0.05, freq=0.2))
    if shape == "dart":
        d = (f"M{f(cx)} {f(h*0.03)} C{f(cx+w*0.42)} {f(h*0.3)} {f(cx+w*0.34)} {f(h*0.62)} {f(cx+w*0.08)} {f(h*0.97)} "
             f"L{f(cx)} {f(h*0.8)} L{f(cx-w*0.08)} {f(h*0.97)} C{f(cx-w*0.34)} {f(h*0.62)} {f(cx-w*0.42)} {f(h*0.3)} {f(cx)} {f(h*0.03)} Z")
    elif shape == "blade":
        d = (f"M{f(cx)} {f(h*0.02)} C{f(cx+w*0.5)} {f(h*0.2)} {f(cx+w*0.42)} {f(h*0.5)} {f(cx+w*0.22)} {f(h*0.98)} "
             f"C{f(cx+w*0.05)} {f(h*0.7)} {f(cx-w*0.05)} {f(h*0.7)} {f(cx-w*0.22)} {f(h*0.98)} "
             f"C{f(cx-w*0.42)} {f(h*0.5)} {f(cx-w*0.5)} {f(h*0.2)} {f(cx)} {f(h*0.02)} Z")
    else:  # orb with a tail
        d = (f"M{f(cx)} {f(h*0.06)} A{f(w*0.4)} {f(w*0.4)} 0 0 1 {f(cx+w*0.4)} {f(h*0.06+w*0.4)} "
             f"C{f(cx+w*0.4)} {f(h*0.6)} {f(cx+w*0.1)} {f(h*0.8)} {f(cx)} {f(h*0.98)} "
             f"C{f(cx-w*0.1)} {f(h*0.8)} {f(cx-w*0.4)} {f(h*0.6)} {f(cx-w*0.4)} {f(h*0.06+w*0.4)} "
             f"A{f(w*0.4)} {f(w*0.4)} 0 0 1 {f(cx)} {f(h*0.06)} Z")
    body = (f'<g filter="url(#gl)"><path d="{d}" fill="url(#hot)" stroke="{INK}" stroke-width="{f(w*0.06)}" filter="url(#b)"/></g>'
            f'<ellipse cx="{f(cx)}" cy="{f(h*0.28)}" rx="{f(w*0.13)}" ry="{f(h*0.12)}" fill="#fffbe8"/>')
    return doc(w, h, body, defs)


def ring_orb(w, h):
    """Ring-barrage shot: a white-cyan qi pearl with a gold ring."""
    r = min(w, h) / 2
    defs = radial("o", [(0, "#ffffff", 1), (0.45, "#c8f6ff", 1), (0.75, ARROW_GLOW, 0.7), (1, ARROW_GLOW, 0)])
    body = (f'<circle cx="{f(r)}" cy="{f(r)}" r="{f(r)}" fill="url(#o)"/>'
            f'<circle cx="{f(r)}" cy="{f(r)}" r="{f(r*0.48)}" fill="none" stroke="{GOLD_PALE}" stroke-width="{f(r*0.12)}"/>'
            f'<path d="M{f(r)} {f(r*0.1)} L{f(r*1.15)} {f(r*0.5)} L{f(r*0.85)} {f(r*0.5)} Z" fill="{GOLD_PALE}"/>')
    return doc(w, h, body, defs)


def cross_crescent(w, h):
    """Cross-barrage shot: a golden sword-qi crescent, its edge forward."""
    cx = w / 2
    defs = (linear("g", [(0, "#fffbe6", 1), (0.5, GOLD_PALE, 1), (1, ARROW_GLOW, 0)])
            + f_glow("gl", blur=w * 0.05, strength=1.2))
    d = (f"M{f(w*0.04)} {f(h*0.5)} C{f(w*0.1)} {f(h*0.08)} {f(w*0.9)} {f(h*0.08)} {f(w*0.96)} {f(h*0.5)} "
         f"C{f(w*0.7)} {f(h*0.28)} {f(w*0.3)} {f(h*0.28)} {f(w*0.04)} {f(h*0.5)} Z")
    body = (f'<path d="{stroke_shape(cx, h*0.25, cx, h*0.98, w*0.3, w*0.1)}" fill="url(#g)"/>'
            f'<g filter="url(#gl)"><path d="{d}" fill="url(#g)" stroke="#fff" stroke-width="1.5"/></g>')
    return doc(w, h, body, defs)


def fire_blade(w, h):
    """火焰刀: a saber wrapped in flame, edge outward (up)."""
    cx = w / 2
    defs = (linear("fl", [(0, "#fff1a8", 1), (0.4, "#ff8a2a", 1), (1, "#c0261a", 0.2)])
            + linear("st", [(0, "#ffffff", 1), (1, "#d8d0c0", 1)], 0, 0, 1, 0)
            + f_wash("w", freq=0.08, seed=3, strength=0.3, scale=w * 0.12) + f_glow("gl", blur=w * 0.06, strength=1.0))
    flame = path_smooth([(cx, h * 0.01), (cx + w * 0.42, h * 0.25), (cx + w * 0.36, h * 0.6), (cx + w * 0.2, h * 0.85),
                         (cx, h * 0.78), (cx - w * 0.22, h * 0.86), (cx - w * 0.4, h * 0.55), (cx - w * 0.3, h * 0.2)])
    blade = (f"M{f(cx-w*0.06)} {f(h*0.74)} C{f(cx-w*0.16)} {f(h*0.45)} {f(cx-w*0.1)} {f(h*0.2)} {f(cx+w*0.14)} {f(h*0.06)} "
             f"C{f(cx+w*0.06)} {f(h*0.3)} {f(cx+w*0.12)} {f(h*0.55)} {f(cx+w*0.1)} {f(h*0.74)} Z")
    body = (f'<g filter="url(#gl)"><path d="{flame}" fill="url(#fl)" filter="url(#w)"/></g>'
            f'<path d="{blade}" fill="url(#st)" stroke="{INK}" stroke-width="{f(w*0.04)}"/>'
            f'<rect x="{f(cx-w*0.24)}" y="{f(h*0.73)}" width="{f(w*0.48)}" height="{f(h*0.05)}" rx="2" fill="{GOLD}" stroke="{INK}" stroke-width="1.5"/>'
            f'<rect x="{f(cx-w*0.05)}" y="{f(h*0.78)}" width="{f(w*0.1)}" height="{f(h*0.2)}" rx="2" fill="#5a2a14" stroke="{INK}" stroke-width="1.5"/>')
    return doc(w, h, body, defs)


# ---- auras and shadow ------------------------------------------------------------------------

def aura_lingbo(w, h):
    """Invulnerability: pale cyan wind ribbons circling the hero; the middle stays clear."""
    r = min(w, h) / 2
    defs = f_glow("gl", blur=r * 0.05, strength=1.3) + f_wash("w", freq=0.04, seed=6, strength=0.3, scale=r * 0.05)
    body = f'<ellipse cx="{f(r)}" cy="{f(r*1.55)}" rx="{f(r*0.8)}" ry="{f(r*0.22)}" fill="#bff4ff" opacity="0.35"/>'
    ribbons = ""
    for i in range(3):
        a0 = i * 120
        ribbons += (f'<g transform="rotate({a0} {f(r)} {f(r)})"><path d="M{f(r+r*0.86)} {f(r)} A{f(r*0.86)} {f(r*0.86)} 0 0 1 '
                    f'{f(r+r*0.86*math.cos(math.radians(85)))} {f(r+r*0.86*math.sin(math.radians(85)))}" fill="none" '
                    f'stroke="#dffbff" stroke-width="{f(r*0.07)}" stroke-linecap="round"/>'
                    f'<path d="M{f(r+r*0.74)} {f(r)} A{f(r*0.74)} {f(r*0.74)} 0 0 1 {f(r+r*0.74*math.cos(math.radians(55)))} '
                    f'{f(r+r*0.74*math.sin(math.radians(55)))}" fill="none" stroke="{ARROW_GLOW}" stroke-width="{f(r*0.04)}" '
                    f'stroke-linecap="round" opacity="0.8"/></g>')
    body += f'<g filter="url(#gl)"><g filter="url(#w)">{ribbons}</g></g>'
    return doc(w, h, body, defs)


def aura_baonu(w, h):
    """Rage: a ring of red-orange flame tongues round the hero."""
    r = min(w, h) / 2
    defs = (radial("g", [(0, "#ff3b1f", 0), (0.6, "#ff3b1f", 0.05), (0.85, "#ff5a1f", 0.35), (1, "#ff5a1f", 0)])
            + f_wash("w", freq=0.06, seed=2, strength=0.3, scale=r * 0.12) + f_glow("gl", blur=r * 0.05, strength=1.1))
    tongues = ""
    for i in range(10):
        a = i * 36
        tongues += (f'<g transform="rotate({a} {f(r)} {f(r)})"><path d="M{f(r-r*0.12)} {f(r-r*0.7)} Q{f(r)} {f(r-r*1.02)} '
                    f'{f(r+r*0.14)} {f(r-r*0.7)} Q{f(r)} {f(r-r*0.8)} {f(r-r*0.12)} {f(r-r*0.7)} Z" fill="#ff7a2a"/></g>')
    body = (f'<circle cx="{f(r)}" cy="{f(r)}" r="{f(r)}" fill="url(#g)"/>'
            f'<g filter="url(#gl)"><g filter="url(#w)">{tongues}'
            f'<circle cx="{f(r)}" cy="{f(r)}" r="{f(r*0.72)}" fill="none" stroke="#ffcf6a" stroke-width="{f(r*0.04)}" opacity="0.8"/></g></g>')
    return doc(w, h, body, defs)


def shadow(w, h):
    defs = radial("s", [(0, INK, 0.55), (0.6, INK, 0.3), (1, INK, 0)])
    return doc(w, h, f'<ellipse cx="{f(w/2)}" cy="{f(h/2)}" rx="{f(w/2)}" ry="{f(h/2)}" fill="url(#s)"/>', defs)


# ---- effect pictures (animated by the effect rigs) -------------------------------------------

def fx_spark(w, h):
    """A hit: a white-hot star with gold rays."""
    r = min(w, h) / 2
    defs = radial("c", [(0, "#ffffff", 1), (0.25, "#fff3c0", 1), (0.6, GOLD, 0.5), (1, GOLD, 0)]) + f_glow("gl", blur=r * 0.04)
    rays = ""
    for i in range(8):
        a = i * 45 + (10 if i % 2 else 0)
        ln = r * (0.95 if i % 2 == 0 else 0.65)
        rays += (f'<g transform="translate({f(r)} {f(r)}) rotate({a})"><path d="M0 {f(-ln)} L{f(r*0.07)} {f(-r*0.15)} '
                 f'L{f(-r*0.07)} {f(-r*0.15)} Z" fill="#fff7d8"/></g>')
    body = f'<circle cx="{f(r)}" cy="{f(r)}" r="{f(r*0.7)}" fill="url(#c)"/><g filter="url(#gl)">{rays}</g>'
    return doc(w, h, body, defs)


def fx_splash(w, h):
    """A hit: a ring of ink splatter thrown outward."""
    r = min(w, h) / 2
    defs = f_wash("w", freq=0.08, seed=4, strength=0.3, scale=r * 0.12)
    body = ""
    for i in range(11):
        a = i * 2 * math.pi / 11 + 0.3 * math.sin(i * 3)
        d = r * (0.6 + 0.25 * math.sin(i * 1.7))
        body += (f'<path d="{stroke_shape(r + math.cos(a)*r*0.3, r + math.sin(a)*r*0.3, r + math.cos(a)*d, r + math.sin(a)*d, r*0.06, r*0.16)}" fill="{INK}"/>'
                 f'<circle cx="{f(r + math.cos(a)*d*1.12)}" cy="{f(r + math.sin(a)*d*1.12)}" r="{f(r*0.05)}" fill="{INK}"/>')
    return doc(w, h, f'<g filter="url(#w)">{body}</g>', defs)


def fx_smoke(w, h):
    """A defeated fighter's soul leaving: an ink cloud that thins at its edges."""
    r = min(w, h) / 2
    defs = (radial("s", [(0, "#2a2830", 0.9), (0.6, "#4b4a52", 0.6), (1, "#6e7176", 0)])
            + f_wash("w", freq=0.03, seed=11, strength=0.5, scale=r * 0.25))
    blobs = "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rr)}" fill="url(#s)"/>' for x, y, rr in
                    [(r, r, r * 0.6), (r * 0.65, r * 1.1, r * 0.38), (r * 1.35, r * 1.05, r * 0.4), (r * 1.0, r * 0.62, r * 0.38)])
    return doc(w, h, f'<g filter="url(#w)">{blobs}</g>', defs)


def fx_wisp(w, h):
    """A pale spirit wisp rising out of the ink smoke."""
    defs = linear("g", [(0, "#ffffff", 0), (0.3, "#f3efe4", 0.9), (1, "#a9b2b3", 0)]) + f_blur("b", w * 0.04)
    d = path_smooth([(w * 0.5, h * 0.02), (w * 0.7, h * 0.3), (w * 0.45, h * 0.6), (w * 0.6, h * 0.98), (w * 0.3, h * 0.6),
                     (w * 0.5, h * 0.35), (w * 0.3, h * 0.2)])
    return doc(w, h, f'<path d="{d}" fill="url(#g)" filter="url(#b)"/>', defs)


def fx_fire(w, h):
    """The skill explosion: a burst of fire ink."""
    r = min(w, h) / 2
    defs = (radial("f", [(0, "#fffbe0", 1), (0.3, "#ffd25a", 1), (0.6, "#ff6a1f", 0.95), (0.85, "#b3261e", 0.7), (1, "#5a0a08", 0)])
            + f_wash("w", freq=0.025, seed=13, strength=0.35, scale=r * 0.3))
    pts = ring_points(r, r, r * 0.82, 18, 0.35, seed=5)
    return doc(w, h, f'<g filter="url(#w)"><path d="{path_smooth(pts)}" fill="url(#f)"/></g>', defs)


def fx_ring(w, h):
    """A shock ring; white, tinted by the rig."""
    r = min(w, h) / 2
    defs = radial("g", [(0, "#fff", 0), (0.7, "#fff", 0), (0.86, "#fff", 0.9), (0.93, "#fff", 0.5), (1, "#fff", 0)])
    return doc(w, h, f'<circle cx="{f(r)}" cy="{f(r)}" r="{f(r)}" fill="url(#g)"/>', defs)


def fx_jade(w, h):
    """北冥功法: a whirl of jade and gold qi that swallows the enemies around it."""
    r = min(w, h) / 2
    defs = (radial("j", [(0, "#ffffff", 0.95), (0.25, JADE_PALE, 0.85), (0.6, JADE, 0.45), (1, JADE, 0)])
            + f_glow("gl", blur=r * 0.03, strength=1.2) + f_wash("w", freq=0.03, seed=7, strength=0.3, scale=r * 0.08))
    arms = ""
    for k in range(5):
        pts = []
        for i in range(30):
            t = i / 29
            a = k * 2 * math.pi / 5 + t * 2.6
            rr = r * (0.12 + 0.82 * t)
            pts.append((r + rr * math.cos(a), r + rr * math.sin(a)))
        d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts)
        arms += f'<path d="{d}" fill="none" stroke="{GOLD_PALE if k % 2 else "#e6fff6"}" stroke-width="{f(r*0.05)}" stroke-linecap="round"/>'
    body = f'<circle cx="{f(r)}" cy="{f(r)}" r="{f(r)}" fill="url(#j)"/><g filter="url(#gl)"><g filter="url(#w)">{arms}</g></g>'
    return doc(w, h, body, defs)


def fx_heal(w, h):
    """Healing: a column of jade light rising from the ground."""
    defs = (linear("c", [(0, JADE_PALE, 0), (0.3, JADE_PALE, 0.55), (0.85, "#e6fff6", 0.8), (1, "#e6fff6", 0.3)])
            + f_blur("b", w * 0.06))
    body = (f'<path d="M{f(w*0.12)} {f(h*0.9)} Q{f(w*0.5)} {f(h*1.0)} {f(w*0.88)} {f(h*0.9)} L{f(w*0.72)} 0 L{f(w*0.28)} 0 Z" '
            f'fill="url(#c)" filter="url(#b)"/>')
    for x, y, s in ((0.3, 0.35, 0.1), (0.66, 0.22, 0.08), (0.5, 0.55, 0.12), (0.4, 0.12, 0.07)):
        body += (f'<path d="M{f(w*x)} {f(h*y - w*s)} V{f(h*y + w*s)} M{f(w*x - w*s)} {f(h*y)} H{f(w*x + w*s)}" '
                 f'stroke="#ffffff" stroke-width="{f(w*s*0.45)}" stroke-linecap="round"/>')
    return doc(w, h, body, defs)


def fx_heal_ring(w, h):
    defs = radial("g", [(0, JADE_PALE, 0.1), (0.7, JADE_PALE, 0.35), (0.9, "#e6fff6", 0.9), (1, "#e6fff6", 0)])
    return doc(w, h, f'<ellipse cx="{f(w/2)}" cy="{f(h/2)}" rx="{f(w/2)}" ry="{f(h/2)}" fill="url(#g)"/>', defs)


def mine_body(w, h):
    """The mine: a black iron ball with a red band and a short fuse."""
    r = min(w, h) / 2
    defs = (radial("m", [(0, "#6a6670", 1), (0.5, "#2a272e", 1), (1, "#0c0a0e", 1)], cx="35%", cy="35%", r="70%")
            + f_emboss("e", depth=r * 0.06, mix=0.35))
    cy = r * 1.12
    body = (f'<ellipse cx="{f(r)}" cy="{f(h*0.92)}" rx="{f(r*0.75)}" ry="{f(r*0.14)}" fill="{INK}" opacity="0.4"/>'
            f'<g filter="url(#e)"><circle cx="{f(r)}" cy="{f(cy)}" r="{f(r*0.72)}" fill="url(#m)" stroke="{INK}" stroke-width="{f(r*0.05)}"/></g>'
            f'<path d="M{f(r*0.3)} {f(cy)} Q{f(r)} {f(cy+r*0.28)} {f(r*1.7)} {f(cy)}" fill="none" stroke="{SEAL}" stroke-width="{f(r*0.14)}"/>'
            f'<rect x="{f(r*0.82)}" y="{f(cy-r*0.86)}" width="{f(r*0.36)}" height="{f(r*0.22)}" rx="3" fill="#8a7a5a" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M{f(r)} {f(cy-r*0.86)} Q{f(r*1.05)} {f(cy-r*1.05)} {f(r*1.3)} {f(r*0.12)}" fill="none" stroke="#c9a86a" stroke-width="{f(r*0.07)}"/>')
    return doc(w, h, body, defs)


def mine_spark(w, h):
    r = min(w, h) / 2
    defs = radial("g", [(0, "#ffffff", 1), (0.3, "#ffe27a", 1), (0.7, "#ff6a1f", 0.6), (1, "#ff6a1f", 0)])
    rays = "".join(f'<g transform="translate({f(r)} {f(r)}) rotate({a})"><path d="M0 {f(-r)} L{f(r*0.1)} 0 L{f(-r*0.1)} 0 Z" fill="#fff3b0"/></g>'
                   for a in range(0, 360, 60))
    return doc(w, h, f'<circle cx="{f(r)}" cy="{f(r)}" r="{f(r*0.7)}" fill="url(#g)"/>{rays}', defs)


def mine_warn(w, h):
    """The armed mine's warning: a red ring on the ground."""
    defs = radial("g", [(0, SEAL_BRIGHT, 0.15), (0.75, SEAL_BRIGHT, 0.2), (0.9, "#ff5a3a", 0.9), (1, "#ff5a3a", 0)])
    return doc(w, h, f'<ellipse cx="{f(w/2)}" cy="{f(h/2)}" rx="{f(w/2)}" ry="{f(h/2)}" fill="url(#g)"/>', defs)


SPRITES = {
    "player_bullet": hero_arrow,
    "bullet_e0": lambda w, h: enemy_shot(w, h, "#ff5a2a", "#a3140e", "dart"),
    "bullet_e1": lambda w, h: enemy_shot(w, h, "#ff8a3a", "#c0261a", "orb"),
    "bullet_e2": lambda w, h: enemy_shot(w, h, "#ff3b2f", "#7a0a10", "blade"),
    "bullet_e3": lambda w, h: enemy_shot(w, h, "#d26bff", "#4b0f7a", "blade"),
    "bullet_item0": ring_orb,
    "bullet_item1": cross_crescent,
    "dao": fire_blade,
    "efx_lingbo": aura_lingbo,
    "efx_baonu": aura_baonu,
    "shadow": shadow,
    "fx_spark": fx_spark,
    "fx_splash": fx_splash,
    "fx_smoke": fx_smoke,
    "fx_wisp": fx_wisp,
    "fx_fire": fx_fire,
    "fx_ring": fx_ring,
    "fx_jade": fx_jade,
    "fx_heal": fx_heal,
    "fx_heal_ring": fx_heal_ring,
    "zha_body": mine_body,
    "zha_spark": mine_spark,
    "zha_warn": mine_warn,
}
SPRITES.update({f"item{i}": (lambda i: lambda w, h: pickup(w, h, i))(i) for i in range(7)})
