#!/usr/bin/env python3
"""The preview tool poses rigs by the rig format's rules (offsets from the setup pose, eases,
step, holding before and after the keys, looping and finite animations, colour and sprite
timelines, the bone tree). The window's renderer must agree with it, so its rules are pinned
here on a small rig with known answers."""
import math

from art_paths import args, report

RIG = {
    "bones": [
        {"name": "root"},
        {"name": "arm", "parent": "root", "x": 10, "rotation": 5},
        {"name": "turned", "parent": "root", "rotation": 90},
        {"name": "hand", "parent": "turned", "x": 10},
    ],
    "slots": [{"name": "s", "bone": "arm", "sprite": "p1", "color": "#ffffffff"},
              {"name": "h", "bone": "hand", "sprite": "p1"}],
    "animations": {
        "loop": {"duration": 1.0, "repeat": 0, "bones": {"arm": {
            "rotate": [{"t": 0, "v": 0, "ease": "in"}, {"t": 0.5, "v": 10, "ease": "step"}, {"t": 1.0, "v": 20}],
            "translate": [{"t": 0.2, "x": 0, "y": 0}, {"t": 0.6, "x": 4, "y": -8}],
            "scale": [{"t": 0, "x": 1, "y": 1, "ease": "out"}, {"t": 1.0, "x": 3, "y": 2}]}},
            "slots": {"s": {"color": [{"t": 0, "v": "#000000ff", "ease": "inout"}, {"t": 1.0, "v": "#ffffff00"}],
                            "sprite": [{"t": 0, "v": "p1"}, {"t": 0.3, "v": "p2"}]}}},
        "once": {"duration": 0.5, "repeat": 1, "bones": {"arm": {
            "rotate": [{"t": 0, "v": 0}, {"t": 0.5, "v": 30}]}}},
    },
}


def arm_state(rig_preview, anim, t):
    world, draws = rig_preview.pose(RIG, anim, t)
    a, b, c, d, e, f = world["arm"]
    rot = math.degrees(math.atan2(b, a))
    sx, sy = math.hypot(a, b), math.hypot(c, d)
    slot = next(x for x in draws if x[0] == "s")
    return {"rot": rot, "x": e, "y": f, "sx": sx, "sy": sy, "rgba": slot[3], "sprite": slot[1], "world": world}


CASES = [
    # (what, animation, time, field, expected)
    ("setup rotation plus an ease-in offset", "loop", 0.25, "rot", 5 + 10 * 0.25),
    ("a step key holds until the next key", "loop", 0.75, "rot", 5 + 10),
    ("a loop wraps at its duration", "loop", 1.0, "rot", 5),
    ("a loop wraps past its duration", "loop", 1.25, "rot", 5 + 10 * 0.25),
    ("before the first key the first value holds", "loop", 0.1, "x", 10),
    ("translate adds to the setup position", "loop", 0.4, "x", 12),
    ("translate y", "loop", 0.4, "y", -4),
    ("after the last key the last value holds", "loop", 0.9, "y", -8),
    ("scale multiplies, eased out", "loop", 0.5, "sx", 1 + 2 * 0.75),
    ("scale y", "loop", 0.5, "sy", 1 + 1 * 0.75),
    ("colour replaces the slot colour, eased in-out", "loop", 0.25, "rgba", [0.125, 0.125, 0.125, 1 - 0.125]),
    ("a sprite swap is a step: before its key", "loop", 0.29, "sprite", "p1"),
    ("a sprite swap is a step: at its key", "loop", 0.3, "sprite", "p2"),
    ("a finite animation holds its last pose once complete", "once", 0.8, "rot", 35),
    ("no animation: the setup pose", None, 0.0, "rot", 5),
]


def close(a, b):
    if isinstance(b, str):
        return a == b
    if isinstance(b, list):
        return all(abs(x - y) < 1e-6 for x, y in zip(a, b))
    return abs(a - b) < 1e-6


def main():
    args()
    import rig_preview
    failures = []
    for what, anim, t, field, want in CASES:
        got = arm_state(rig_preview, anim, t)[field]
        if not close(got, want):
            failures.append(f"{what}: {field} at t={t} is {got}, expected {want}")
    hand = rig_preview.pose(RIG, None, 0)[0]["hand"]
    if not (abs(hand[4]) < 1e-9 and abs(hand[5] - 10) < 1e-9):
        failures.append(f"a child bone follows its parent's rotation: hand at {hand[4:]} instead of (0, 10)")
    report(failures, f"{len(CASES) + 1} sampling cases")


if __name__ == "__main__":
    main()
