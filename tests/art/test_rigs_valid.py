#!/usr/bin/env python3
"""Every rig is well formed and has what the game plays on it: each skeleton a template or
scene uses has every animation its scripts play, with the battle's timing unchanged; bones
form a tree and each one draws; slots, timelines and sprite swaps name only what exists; the
committed files are what the rig sources make."""
import os
import re
import subprocess
import sys

from art_paths import args, load, report

# What each script plays on the skeleton its field points at (names as in the game code).
PLAYS = {
    "Role": {"sp_efx": ["dj", "xz", "gj"], "efx_add_hp": ["add_hp"]},
    "Enemy": {"sp_efx": ["dj", "xz", "gj", "aid", "shf"]},
    "Efx": {"sp_efx": ["<template>"]},          # an effect plays its own template's name
    "Bomb": {"sp_efx": ["bomb_efx", "item_efx0"]},
    "ZhaDan": {"sp_efx": ["dj", "bj"]},
}

# The battle's timing: (duration s, repeat) of every animation, unchanged by the art.
TIMING = {
    "hero": {"dj": (1.2, 0), "xz": (0.6, 0), "gj": (0.3, 1)},
    "hero_add_hp": {"add_hp": (0.6, 1)},
    "enemy": {"dj": (1.0, 0), "xz": (0.7, 0), "gj": (0.6, 1), "aid": (0.3, 1), "shf": (0.6, 1)},
    "boss": {"dj": (1.2, 0), "xz": (0.8, 0), "gj": (0.8, 1), "aid": (0.3, 1), "shf": (0.8, 1)},
    "hit_efx": {"hit_efx": (0.3, 1)},
    "dead_efx": {"dead_efx": (0.5, 1)},
    "explosion": {"bomb_efx": (0.6, 1), "item_efx0": (0.6, 1)},
    "sp_zha": {"dj": (1.0, 0), "bj": (0.25, 0)},
}
EASES = {"linear", "in", "out", "inout", "step"}


def timing_of(name):
    return TIMING.get(name) or TIMING[re.sub(r"\d+$", "", name)]


def find(node, path):
    for part in [p for p in path.split("/") if p]:
        node = next((c for c in node.get("children", []) if c.get("name") == part), None)
        if node is None:
            return None
    return node


def skeleton_of(node):
    return next((c["skeleton"] for c in (node or {}).get("components", []) if c["type"] == "SkeletonAnimation"), None)


def played(assets):
    """{skeleton: {animation: where}} for every script of every template and scene."""
    out = {}

    def visit(root, node, where, template_name):
        for c in node.get("components", []):
            if c["type"] == "SkeletonAnimation" and c.get("animation"):
                out.setdefault(c["skeleton"], {})[c["animation"]] = where
            for field, names in PLAYS.get(c["type"], {}).items():
                ref = c.get(field)
                if ref is None:
                    continue
                target = node if ref == "." else (find(root, ref) or find(node, ref))
                if target is None and root.get("objects"):
                    first, _, rest = ref.partition("/")
                    top = next((o for o in root["objects"] if o.get("name") == first), None)
                    target = find(top, rest) if top and rest else top
                sk = skeleton_of(target)
                for n in names:
                    out.setdefault(sk or f"<no skeleton at {ref}>", {})[template_name if n == "<template>" else n] = where
        for child in node.get("children", []):
            visit(root, child, where, template_name)

    for sub in ("Pre", "scenes"):
        d = os.path.join(assets, sub)
        for fn in sorted(os.listdir(d)):
            doc = load(os.path.join(d, fn))
            roots = doc.get("objects", [doc])
            for r in roots:
                visit(doc, r, f"{sub}/{fn}", fn[:-5])
    return out


def check_rig(name, rig, sprites, failures):
    bones = {}
    for b in rig.get("bones", []):
        if b["name"] in bones:
            failures.append(f"{name}: bone {b['name']} twice")
        if "parent" in b and b["parent"] not in bones:
            failures.append(f"{name}: bone {b['name']} has parent {b['parent']} not listed before it")
        bones[b["name"]] = b.get("parent")
    slots = {}
    for s in rig.get("slots", []):
        slots[s["name"]] = s
        if s["bone"] not in bones:
            failures.append(f"{name}: slot {s['name']} on unknown bone {s['bone']}")
        if s.get("sprite") and s["sprite"] not in sprites:
            failures.append(f"{name}: slot {s['name']} draws unknown sprite {s['sprite']}")
    drawing = set()
    for s in slots.values():
        b = s["bone"] if s.get("sprite") else None
        while b:
            drawing.add(b)
            b = bones.get(b)
    failures += [f"{name}: bone {b} draws nothing" for b in bones if b not in drawing]
    for aname, anim in rig["animations"].items():
        d = anim["duration"]
        tag = f"{name}.{aname}"
        for group, known, kinds in (("bones", bones, {"rotate", "translate", "scale"}), ("slots", slots, {"color", "sprite"})):
            for target, tracks in anim.get(group, {}).items():
                if target not in known:
                    failures.append(f"{tag}: animates unknown {group[:-1]} {target}")
                for kind, keys in tracks.items():
                    if kind not in kinds:
                        failures.append(f"{tag}: {target} has unknown timeline {kind}")
                    ts = [k["t"] for k in keys]
                    if not keys or ts != sorted(ts) or ts[0] < 0 or ts[-1] > d + 1e-9:
                        failures.append(f"{tag}: {target}.{kind} keys unsorted or outside 0..{d}")
                    failures += [f"{tag}: {target}.{kind} unknown ease {k['ease']}" for k in keys if k.get("ease", "linear") not in EASES]
                    if kind == "sprite":
                        failures += [f"{tag}: swaps in unknown sprite {k['v']}" for k in keys if k["v"] not in sprites]


def main():
    a = args()
    import rig_preview
    sprites = load(os.path.join(a.assets, "sprites.json"))
    failures = []
    skd = os.path.join(a.assets, "skeletons")
    rigs = {fn[:-5]: load(os.path.join(skd, fn)) for fn in sorted(os.listdir(skd)) if fn.endswith(".json")}
    for sk, anims in played(a.assets).items():
        if sk not in rigs:
            failures.append(f"{next(iter(anims.values()))} uses skeleton {sk}, which has no file")
            continue
        failures += [f"{where} plays {sk}.{an}, which the rig lacks" for an, where in anims.items() if an not in rigs[sk]["animations"]]
    for name, rig in rigs.items():
        want = timing_of(name)
        got = {an: (v["duration"], v.get("repeat", 0)) for an, v in rig["animations"].items()}
        if got != want:
            failures.append(f"{name}: animations {got} differ from the battle's timing {want}")
        if not rig.get("bones") or not rig.get("slots"):
            failures.append(f"{name}: no bones or slots")
            continue
        check_rig(name, rig, sprites, failures)
        for an, anim in rig["animations"].items():
            for i in range(8):  # effects may fade to nothing at their very end
                try:
                    _, draws = rig_preview.pose(rig, an, anim["duration"] * i / 8)
                except Exception as e:  # a timeline the sampler cannot read
                    failures.append(f"{name}.{an}: cannot be posed: {type(e).__name__}: {e}")
                    break
                if not any(rgba[3] > 0.05 for *_x, rgba in draws):
                    failures.append(f"{name}.{an} at {i}/8 of its time shows nothing")
    tool = os.path.join(a.assets, "art", "tools", "make_rigs.py")
    r = subprocess.run([sys.executable, tool, "--check"], capture_output=True, text=True)
    if r.returncode != 0:
        failures.append(r.stderr.strip() or "make_rigs --check failed")
    report(failures, f"{len(rigs)} rigs")


if __name__ == "__main__":
    main()
