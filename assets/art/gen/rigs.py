"""The rigs (bones, slots, animations) of every skeleton, written into assets/skeletons/ by
tools/make_rigs.py. Animation names, durations and repeat counts come from the existing
files: the battle's timing depends on them and is not the rig's to change.

Conventions: y up, degrees counter-clockwise, fighters face LEFT in the setup pose. A limb
hanging down swings forward with a negative angle; the torso leans forward with a positive one.
"""
from characters import ARM, CAPE, FIGHTERS, HEAD, LEG, SKIRT, TORSO, WEAPON

WHITE, CLEAR, HURT = "#ffffffff", "#ffffff00", "#ff7a6aff"


def slot_offset(size, pivot):
    (w, h), (px, py) = size, pivot
    return w / 2 - px, py - h / 2


def key(t, **v):
    return {"t": round(t, 4), **{k: (round(x, 3) if isinstance(x, float) else x) for k, x in v.items()}}


def rot(*pairs, ease="inout"):
    return [dict(key(t, v=v), ease=ease) for t, v in pairs]


def move(*triples, ease="inout"):
    return [dict(key(t, x=x, y=y), ease=ease) for t, x, y in triples]


def scale(*triples, ease="inout"):
    return [dict(key(t, x=x, y=y), ease=ease) for t, x, y in triples]


def colors(*pairs, ease="linear"):
    return [dict(key(t, v=v), ease=ease) for t, v in pairs]


def tidy(anim):
    """Drops the ease of each track's last key (it shapes nothing) and empty tracks."""
    for group in ("bones", "slots"):
        for tracks in anim.get(group, {}).values():
            for keys in tracks.values():
                if keys and "ease" in keys[-1] and keys[-1]["ease"] != "step":
                    del keys[-1]["ease"]
    return anim


# ---- fighters --------------------------------------------------------------------------------

BODY_SLOTS = ["arm_b", "leg_b", "leg_f", "skirt", "torso", "head", "arm_f"]


def fighter(name):
    look = FIGHTERS[name]
    n = name
    b = look["build"]
    hip = 84  # leg length from its pivot to the sole
    shoulder = 38 * b - 12
    head_scale = 0.9 if name.startswith("boss") else 1.0
    bones = [
        {"name": "root"},
        {"name": "hip", "parent": "root", "y": hip},
        {"name": "leg_b", "parent": "hip", "x": 9, "y": -2},
        {"name": "leg_f", "parent": "hip", "x": -9, "y": -2},
        {"name": "skirt", "parent": "hip", "y": 8},
        {"name": "torso", "parent": "hip"},
        {"name": "head", "parent": "torso", "y": 80},
        {"name": "arm_b", "parent": "torso", "x": shoulder, "y": 70},
        {"name": "arm_f", "parent": "torso", "x": -shoulder, "y": 70},
        {"name": "weapon", "parent": "arm_f", "y": -72 if look["weapon"] == "fingers" else -58,
         "rotation": WEAPON_POSE[look["weapon"]]},
    ]
    part = {"leg_b": LEG, "leg_f": LEG, "skirt": SKIRT, "torso": TORSO, "head": HEAD, "arm_b": ARM, "arm_f": ARM,
            "weapon": WEAPON[look["weapon"]], "cape": CAPE}
    if "cape" in look:   # hung from the shoulders, behind everything
        bones.append({"name": "cape", "parent": "torso", "x": 6, "y": 76})

    def slot(s, bone=None, **extra):
        size, pivot = part[s]
        x, y = slot_offset(size, pivot)
        out = {"name": s, "bone": bone or s, "sprite": f"{n}_{s}", "x": round(x, 2), "y": round(y, 2)}
        out.update(extra)
        return out

    glow_weapon = look["weapon"] in ("fingers",)
    slots = [{"name": "shadow", "bone": "root", "sprite": "shadow", "sx": 1.3, "color": "#ffffffcc"}]
    if "cape" in look:
        slots.append(slot("cape"))
    slots += [slot("arm_b"), slot("leg_b"), slot("leg_f"), slot("skirt"), slot("torso"),
             slot("head", sx=head_scale, sy=head_scale)]
    if glow_weapon:
        slots += [slot("arm_f"), slot("weapon", color=CLEAR)]
    else:
        slots += [slot("weapon"), slot("arm_f")]
    return {"bones": bones, "slots": slots}


# How each weapon sits in the hand, relative to a hanging arm (blade drawn pointing up).
WEAPON_POSE = {"fingers": 0, "saber": 50, "spear": 80, "mace": 30, "guandao": 15, "jian": 60, "red_jian": 60, "claw": 0}


def idle(d, look):
    h = d / 2
    a = {"bones": {
        "hip": {"translate": move((0, 0, 0), (h, 0, -2), (d, 0, 0))},
        "torso": {"scale": scale((0, 1, 1), (h, 1.01, 1.03), (d, 1, 1))},
        "head": {"rotate": rot((0, 0), (h, -2), (d, 0))},
        "arm_f": {"rotate": rot((0, 0), (h, -4), (d, 0))},
        "arm_b": {"rotate": rot((0, 0), (h, 4), (d, 0))},
        "skirt": {"scale": scale((0, 1, 1), (h, 1.02, 1), (d, 1, 1))},
    }}
    if look["weapon"] != "fingers":
        a["bones"]["weapon"] = {"rotate": rot((0, 0), (h, 4), (d, 0))}
    return a


def walk(d, look):
    q = d / 4
    swing = 28
    return {"bones": {
        "hip": {"translate": move((0, 0, 0), (q, 0, 5), (2 * q, 0, 0), (3 * q, 0, 5), (d, 0, 0))},
        "leg_f": {"rotate": rot((0, -swing), (2 * q, swing), (d, -swing))},
        "leg_b": {"rotate": rot((0, swing), (2 * q, -swing), (d, swing))},
        "arm_f": {"rotate": rot((0, 22), (2 * q, -22), (d, 22))},
        "arm_b": {"rotate": rot((0, -22), (2 * q, 22), (d, -22))},
        "torso": {"rotate": rot((0, 5), (q, 3), (2 * q, 5), (3 * q, 3), (d, 5))},
        "skirt": {"rotate": rot((0, -5), (2 * q, 5), (d, -5))},
        "head": {"rotate": rot((0, -3), (q, -1), (2 * q, -3), (3 * q, -1), (d, -3))},
    }}


def qi_strike(d):
    """The hero's two-finger strike: the arm snaps forward and qi flares at the fingertips."""
    a, hold = d * 0.25, d * 0.72
    return {"bones": {
        "arm_f": {"rotate": rot((0, 0), (a, -100), (hold, -96), (d, 0), ease="out")},
        "arm_b": {"rotate": rot((0, 0), (a, 30), (d, 0), ease="out")},
        "torso": {"rotate": rot((0, 0), (a, 7), (hold, 6), (d, 0), ease="out")},
        "head": {"rotate": rot((0, 0), (a, -5), (d, 0))},
        "leg_f": {"rotate": rot((0, 0), (a, -14), (hold, -14), (d, 0))},
        "leg_b": {"rotate": rot((0, 0), (a, 12), (hold, 12), (d, 0))},
        "weapon": {"scale": scale((0, 0.3, 0.3), (a, 1.4, 1.4), (hold, 1.0, 1.0), (d, 0.5, 0.5), ease="out")},
    }, "slots": {"weapon": {"color": colors((0, CLEAR), (a * 0.6, WHITE), (hold, WHITE), (d, CLEAR))}}}


THRUSTERS = ("spear", "jian", "red_jian")


def melee(d, look):
    """A weapon strike. Spears and swords thrust: the arm drives the point straight forward.
    Sabres, maces and polearms cut overhead: the arm sweeps up behind and over to the front
    with the weapon held out along it."""
    w, s, hold = d * 0.35, d * 0.5, d * 0.75
    pose = WEAPON_POSE[look["weapon"]]
    if look["weapon"] in THRUSTERS:
        arm = [(0, 0), (w, 25), (s, -50), (hold, -46), (d, 0)]
        level = 90 - pose   # keeps the point level while the arm moves
        blade = [(0, 0), (w, level - 25 - 10), (s, level + 50 - 10), (hold, level + 46 - 10), (d, 0)]
        lunge = [(0, 0), (w, 10), (s, -24), (hold, -22), (d, 0)]
    else:
        arm = [(0, 0), (w, 140), (s, 290), (hold, 286), (d, 360)]
        out = 180 - pose    # weapon held out along the arm
        blade = [(0, 0), (w, out), (s, out), (hold, out), (d, 0)]
        lunge = [(0, 0), (w, 8), (s, -16), (hold, -14), (d, 0)]
    eases = ["out", "in", "inout", "inout"]
    track = lambda pts: [dict(key(t, v=v), ease=e) for (t, v), e in zip(pts, eases)] + [key(*pts[-1][:1], v=pts[-1][1])]
    return {"bones": {
        "arm_f": {"rotate": track(arm)},
        "weapon": {"rotate": track(blade)},
        "arm_b": {"rotate": rot((0, 0), (w, -25), (s, 35), (d, 0))},
        "torso": {"rotate": track([(0, 0), (w, -8), (s, 12), (hold, 10), (d, 0)])},
        "root": {"translate": [dict(key(t, x=x, y=0), ease=e) for (t, x), e in zip(lunge, eases)] + [key(d, x=0, y=0)]},
        "leg_f": {"rotate": rot((0, 0), (w, 8), (s, -24), (hold, -22), (d, 0))},
        "leg_b": {"rotate": rot((0, 0), (w, -6), (s, 20), (hold, 18), (d, 0))},
    }}


SHOT_TINT = {"boss0": "#ff9a80ff", "boss1": "#ffc090ff", "boss2": "#ff8a70ff", "boss3": "#d9a0ffff"}


def boss_strike(d, look, name):
    """The boss strike: leap, raise the weapon overhead charged with light, slam down."""
    up, slam, hold = d * 0.4, d * 0.55, d * 0.8
    tint = SHOT_TINT.get(name, "#ffd8a0ff")
    a = {"bones": {
        "arm_f": {"rotate": [dict(key(0, v=0), ease="out"), dict(key(up, v=160), ease="in"), dict(key(slam, v=300), ease="linear"),
                             dict(key(hold, v=296), ease="inout"), key(d, v=360)]},
        "arm_b": {"rotate": rot((0, 0), (up, 120), (slam, 40), (d, 0))},
        "torso": {"rotate": [dict(key(0, v=0), ease="out"), dict(key(up, v=-10), ease="in"), dict(key(slam, v=16), ease="inout"),
                             dict(key(hold, v=14), ease="inout"), key(d, v=0)]},
        "root": {"translate": [dict(key(0, x=0, y=0), ease="out"), dict(key(up, x=4, y=18), ease="in"), dict(key(slam, x=-12, y=0), ease="inout"),
                               key(d, x=0, y=0)]},
        "hip": {"translate": move((0, 0, 0), (up * 0.5, 0, -6), (up, 0, 0), (slam, 0, -8), (d, 0, 0))},
        "weapon": {"scale": scale((0, 1, 1), (up, 1.15, 1.15), (slam, 1.25, 1.25), (d, 1, 1)),
                   "rotate": rot((0, 0), (up, 180 - WEAPON_POSE[look["weapon"]]), (hold, 180 - WEAPON_POSE[look["weapon"]]), (d, 0))},
        "leg_f": {"rotate": rot((0, 0), (up, -20), (slam, -26), (d, 0))},
        "leg_b": {"rotate": rot((0, 0), (up, 24), (slam, 22), (d, 0))},
    }, "slots": {"weapon": {"color": colors((0, WHITE), (up, tint), (hold, tint), (d, WHITE))}}}
    if look["weapon"] == "claw":
        a["bones"]["weapon"]["scale"] = scale((0, 1, 1), (up, 1.6, 1.6), (slam, 2.0, 2.0), (d, 1, 1))
    return a


def hurt(d):
    k = d * 0.25
    return {"bones": {
        "torso": {"rotate": rot((0, 0), (k, -12), (d, 0), ease="out")},
        "head": {"rotate": rot((0, 0), (k, -10), (d, 0), ease="out")},
        "root": {"translate": move((0, 0, 0), (k, 10, 0), (d, 0, 0), ease="out")},
        "arm_f": {"rotate": rot((0, 0), (k, 35), (d, 0), ease="out")},
        "arm_b": {"rotate": rot((0, 0), (k, -25), (d, 0), ease="out")},
    }, "slots": {s: {"color": colors((0, HURT), (d * 0.6, WHITE))} for s in BODY_SLOTS}}


def fighter_animations(name, table):
    look = FIGHTERS[name]
    makers = {
        "dj": lambda d: idle(d, look),
        "xz": lambda d: walk(d, look),
        "gj": (lambda d: qi_strike(d)) if look["weapon"] == "fingers" else (lambda d: melee(d, look)),
        "shf": lambda d: boss_strike(d, look, name),
        "aid": hurt,
    }
    out = {}
    for a, meta in table.items():
        anim = makers[a](meta["duration"])
        if "cape" in look:
            anim["bones"]["cape"] = cape_motion(a, meta["duration"])
        out[a] = {**meta, **tidy(anim)}
    return out


def cape_motion(anim, d):
    """The cape trails behind: a little in the breath of idling, more when walking, most in the
    boss's leap; a hit throws it forward."""
    h, q = d / 2, d / 4
    if anim == "dj":
        return {"rotate": rot((0, 2), (h, 6), (d, 2))}
    if anim == "xz":
        return {"rotate": rot((0, 12), (q, 18), (2 * q, 12), (3 * q, 18), (d, 12))}
    if anim == "aid":
        return {"rotate": rot((0, 0), (d * 0.25, -12), (d, 0), ease="out")}
    return {"rotate": rot((0, 0), (d * 0.4, 24), (d * 0.55, 8), (d, 0))}


# ---- effects ---------------------------------------------------------------------------------

def single_bone_rig(parts):
    """Effects: one bone per picture, all under the root. parts: [(bone, sprite, setup extra)]."""
    bones = [{"name": "root"}] + [{"name": b, "parent": "root", **extra.get("bone", {})} for b, _, extra in parts]
    slots = [{"name": b, "bone": b, "sprite": s, **extra.get("slot", {})} for b, s, extra in parts]
    return {"bones": bones, "slots": slots}


def effect(name, table):
    d = lambda a: table[a]["duration"]
    if name == "hit_efx":
        rig = single_bone_rig([("splash", "fx_splash", {"slot": {"sx": 0.7, "sy": 0.7}}),
                               ("spark", "fx_spark", {"slot": {"sx": 0.7, "sy": 0.7}})])
        t = d("hit_efx")
        anims = {"hit_efx": {"bones": {
            "spark": {"scale": scale((0, 0.3, 0.3), (t * 0.3, 1.1, 1.1), (t, 0.6, 0.6), ease="out"),
                      "rotate": rot((0, 0), (t, 40), ease="out")},
            "splash": {"scale": scale((0, 0.5, 0.5), (t, 1.3, 1.3), ease="out")}},
            "slots": {"spark": {"color": colors((0, WHITE), (t * 0.5, WHITE), (t, CLEAR))},
                      "splash": {"color": colors((0, "#ffffffdd"), (t, CLEAR))}}}}
    elif name == "dead_efx":
        rig = single_bone_rig([("smoke", "fx_smoke", {}), ("splash", "fx_splash", {}),
                               ("wisp", "fx_wisp", {"bone": {"y": 10}})])
        t = d("dead_efx")
        anims = {"dead_efx": {"bones": {
            "smoke": {"scale": scale((0, 0.4, 0.4), (t, 1.4, 1.2), ease="out"), "translate": move((0, 0, 0), (t, 0, 30), ease="out")},
            "splash": {"scale": scale((0, 0.4, 0.4), (t * 0.5, 1.2, 1.2), (t, 1.4, 1.4), ease="out")},
            "wisp": {"translate": move((0, 0, 0), (t, 0, 90), ease="out"), "scale": scale((0, 0.6, 0.6), (t, 1.2, 1.5))}},
            "slots": {"smoke": {"color": colors((0, "#ffffffee"), (t * 0.4, "#ffffffcc"), (t, CLEAR))},
                      "splash": {"color": colors((0, WHITE), (t * 0.6, CLEAR))},
                      "wisp": {"color": colors((0, CLEAR), (t * 0.3, WHITE), (t, CLEAR))}}}}
    elif name == "explosion":
        rig = single_bone_rig([("fire", "fx_fire", {"slot": {"color": CLEAR}}), ("smoke", "fx_smoke", {"slot": {"color": CLEAR}}),
                               ("ring", "fx_ring", {"slot": {"color": CLEAR}}), ("jade", "fx_jade", {"slot": {"color": CLEAR}}),
                               ("jade_ring", "fx_ring", {"slot": {"color": CLEAR}})])
        b, j = d("bomb_efx"), d("item_efx0")
        anims = {
            # radius of the skill explosion's area: 1.2 units = 120 px
            "bomb_efx": {"bones": {
                "fire": {"scale": scale((0, 0.3, 0.3), (b * 0.3, 1.25, 1.25), (b, 1.35, 1.35), ease="out"),
                         "rotate": rot((0, 0), (b, 20))},
                "smoke": {"scale": scale((0, 0.5, 0.5), (b, 1.6, 1.4), ease="out"), "translate": move((0, 0, 0), (b, 0, 30))},
                "ring": {"scale": scale((0, 0.3, 0.3), (b * 0.5, 1.3, 1.3), ease="out")}},
                "slots": {"fire": {"color": colors((0, WHITE), (b * 0.45, WHITE), (b, CLEAR))},
                          "smoke": {"color": colors((0, CLEAR), (b * 0.35, "#ffffffcc"), (b, CLEAR))},
                          "ring": {"color": colors((0, "#ffd27aff"), (b * 0.5, "#ff8a3a00"))},
                          "jade": {"color": colors((0, CLEAR), ease="step")},
                          "jade_ring": {"color": colors((0, CLEAR), ease="step")}}},
            # radius of the pickup's blast: 2.5 units = 250 px
            "item_efx0": {"bones": {
                "jade": {"scale": scale((0, 0.3, 0.3), (j * 0.4, 1.95, 1.95), (j, 2.05, 2.05), ease="out"),
                         "rotate": rot((0, 0), (j, -200), ease="out")},
                "jade_ring": {"scale": scale((0, 0.4, 0.4), (j * 0.5, 2.6, 2.6), ease="out")}},
                "slots": {"jade": {"color": colors((0, WHITE), (j * 0.6, WHITE), (j, CLEAR))},
                          "jade_ring": {"color": colors((0, "#bff5dfff"), (j * 0.5, "#bff5df00"))},
                          "fire": {"color": colors((0, CLEAR), ease="step")},
                          "smoke": {"color": colors((0, CLEAR), ease="step")},
                          "ring": {"color": colors((0, CLEAR), ease="step")}}},
        }
    elif name == "hero_add_hp":
        rig = single_bone_rig([("ring", "fx_heal_ring", {"slot": {"color": CLEAR}}),
                               ("column", "fx_heal", {"slot": {"y": 100, "color": CLEAR}})])
        t = d("add_hp")
        anims = {"add_hp": {"bones": {
            "column": {"scale": scale((0, 0.6, 0.2), (t * 0.35, 1, 1), (t, 0.8, 1.15), ease="out")},
            "ring": {"scale": scale((0, 0.4, 0.4), (t * 0.5, 1.2, 1.2), (t, 1.4, 1.4), ease="out")}},
            "slots": {"column": {"color": colors((0, CLEAR), (t * 0.3, WHITE), (t * 0.7, WHITE), (t, CLEAR))},
                      "ring": {"color": colors((0, WHITE), (t * 0.6, WHITE), (t, CLEAR))}}}}
    elif name == "sp_zha":
        rig = single_bone_rig([("warn", "zha_warn", {"slot": {"color": CLEAR}}), ("body", "zha_body", {"slot": {"y": 36}}),
                               ("spark", "zha_spark", {"bone": {"x": 12, "y": 74}})])
        i, k = d("dj"), d("bj")
        anims = {
            "dj": {"bones": {"spark": {"scale": scale((0, 0.7, 0.7), (i * 0.25, 1.1, 1.1), (i * 0.5, 0.8, 0.8), (i * 0.75, 1.2, 1.2), (i, 0.7, 0.7)),
                                       "rotate": rot((0, 0), (i, 120), ease="linear")},
                             "body": {"scale": scale((0, 1, 1), (i / 2, 1.02, 0.98), (i, 1, 1))}}},
            "bj": {"bones": {"spark": {"scale": scale((0, 1.2, 1.2), (k / 2, 1.8, 1.8), (k, 1.2, 1.2))},
                             "body": {"scale": scale((0, 1, 1), (k / 2, 1.08, 0.94), (k, 1, 1))},
                             "warn": {"scale": scale((0, 0.8, 0.8), (k, 1.3, 1.3), ease="out")}},
                   "slots": {"body": {"color": colors((0, WHITE), (k / 2, "#ff6a5aff"), (k, WHITE))},
                             "warn": {"color": colors((0, WHITE), (k, CLEAR))}}},
        }
    else:
        raise KeyError(name)
    return rig, {a: {**table[a], **tidy(anims[a])} for a in table}


def build(name, table):
    """The whole skeleton file for `name`, keeping the animation names, durations and repeats."""
    if name in FIGHTERS:
        rig = fighter(name)
        anims = fighter_animations(name, table)
    else:
        rig, anims = effect(name, table)
    missing = set(table) - set(anims)
    if missing:
        raise ValueError(f"{name}: no rig animation for {sorted(missing)}")
    return {**rig, "animations": anims}
