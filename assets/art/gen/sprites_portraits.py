"""The speakers' portraits for the story and the bosses' for their dialogues, drawn from the
fighters' own parts so that a face on a panel is the face in the fight."""
import math
import re

import characters
from ink import doc, f, f_wash, linear, radial

SPEAKERS = {
    # the runaway prince, our hero
    "ui_head0": dict(fighter="hero", backdrop="#8fb0e0", mirror=True),
    # his father the king, who would make him train
    "ui_head1": dict(fighter="king", backdrop="#e0b060", mirror=False),
    # the stranger in the cave, hood down
    "ui_head2": dict(fighter="stranger", backdrop="#b58ad8", mirror=False),
    # the four bosses, on the left of the dialogue strip, turned towards the text
    "ui_talk0": dict(fighter="boss0", backdrop="#d86a4a", mirror=True),
    "ui_talk1": dict(fighter="boss1", backdrop="#6fc8c8", mirror=True),
    "ui_talk2": dict(fighter="boss2", backdrop="#e0b84a", mirror=True),
    "ui_talk3": dict(fighter="boss3", backdrop="#a05ae0", mirror=True),
}

EXTRA_FIGURES = {
    "king": dict(characters.FIGHTERS["boss2"], robe="#d9a93f", robe_dark="#9a6a1a", trim="#8c1a14", sash="#8c1a14",
                 hair="#3a3030", head="king", scale=0.8),
    "stranger": dict(characters.FIGHTERS["boss3"], head="hood_open", skin="#efd2bc", skin_dark="#c49c84", hair="#1a1420"),
}


def _prefix_ids(svg, p):
    svg = re.sub(r'id="([^"]+)"', lambda m: f'id="{p}{m.group(1)}"', svg)
    return re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{p}{m.group(1)})', svg)


def embed(svg, prefix, x, y, scale):
    """Places a part SVG with its top-left at (x, y), scaled."""
    inner = _prefix_ids(svg, prefix)
    m = re.search(r'<svg[^>]*width="([\d.]+)" height="([\d.]+)"', inner)
    w, h = float(m.group(1)), float(m.group(2))
    return re.sub(r'width="[\d.]+" height="[\d.]+"', f'x="{f(x)}" y="{f(y)}" width="{f(w*scale)}" height="{f(h*scale)}"',
                  inner.strip(), count=1)


def enso(cx, cy, r, color):
    """A single brushed circle, left open, swelling and drying out along its stroke."""
    pts_out, pts_in = [], []
    for i in range(41):
        t = i / 40
        a = math.radians(-60 + 320 * t)
        width = r * (0.03 + 0.09 * math.sin(math.pi * min(1, t * 1.2)))
        rr = r * (1 + 0.03 * math.sin(t * 9))
        pts_out.append((cx + (rr + width) * math.cos(a), cy + (rr + width) * math.sin(a)))
        pts_in.append((cx + (rr - width) * math.cos(a), cy + (rr - width) * math.sin(a)))
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts_out + pts_in[::-1]) + " Z"
    return f'<path d="{d}" fill="{color}" opacity="0.55" filter="url(#pw)"/>'


# The fighters' parts draw their ink line for a figure about a hundred pixels tall; a portrait
# is a close-up, so its parts are drawn as for a figure of this scale, with the line a near
# thing has in the backdrops.
PORTRAIT_SCALE = 1.9


def portrait(w, h, who):
    sp = SPEAKERS[who]
    name = sp["fighter"]
    look = dict(characters.FIGHTERS.get(name) or EXTRA_FIGURES[name], scale=PORTRAIT_SCALE)
    defs = (radial("bd", [(0, sp["backdrop"], 0.85), (0.6, sp["backdrop"], 0.5), (1, sp["backdrop"], 0)])
            + f_wash("pw", freq=0.02, seed=len(who) + ord(who[-1]), strength=0.5, scale=w * 0.06))
    k = w / 260 * 1.55
    kt = k * 1.4   # a bust's shoulders are broader than the fighter's small body
    (_, _), (hpx, hpy) = characters.HEAD
    (_, _), (tpx, _) = characters.TORSO
    # the head's pivot, where its neck meets the shoulders
    ax, ay = w * 0.52, h * 0.6
    body = (f'<ellipse cx="{f(w*0.5)}" cy="{f(h*0.45)}" rx="{f(w*0.48)}" ry="{f(h*0.42)}" fill="url(#bd)" filter="url(#pw)"/>'
            + enso(w * 0.5, h * 0.4, w * 0.4, sp["backdrop"]))
    fig = (embed(characters.torso(look), "t", ax - tpx * kt, ay - 16 * kt, kt)
           + embed(characters.head(look), "h", ax - hpx * k, ay - hpy * k, k))
    if sp["mirror"]:
        fig = f'<g transform="translate({f(w)} 0) scale(-1 1)">{fig}</g>'
    body += fig
    # fade the bust out at the bottom so it sits on any panel
    defs += linear("fade", [(0, "#fff", 1), (0.8, "#fff", 1), (1, "#fff", 0)])
    defs += f'<mask id="m"><rect width="{f(w)}" height="{f(h)}" fill="url(#fade)"/></mask>'
    return doc(w, h, f'<g mask="url(#m)">{body}</g>', defs)


SPRITES = {n: (lambda n: lambda w, h: portrait(w, h, n))(n) for n in SPEAKERS}
