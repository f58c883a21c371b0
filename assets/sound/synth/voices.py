"""The voice kinds an instrument preset can be, each rendering a whole track of events."""
import numpy as np

import drum
import flute
import modal
import pluck
import swoosh
from dsp import RATE, add_at
from score import SourceError


def one_by_one(render_note):
    def render_track(events, p, rng, n):
        out = np.zeros(n)
        for e in events:
            add_at(out, int(round(e["t"] * RATE)), render_note(e, p, rng))
        return out
    return render_track


KINDS = {
    "string": one_by_one(pluck.render),
    "flute": flute.render_track,
    "drum": one_by_one(drum.render),
    "modal": one_by_one(modal.render),
    "swoosh": one_by_one(swoosh.render),
}


class Preset(dict):
    """An instrument's parameters; a missing one is a fault in the sources, named plainly."""

    def __init__(self, name, values):
        super().__init__(values)
        self.name = name

    def __missing__(self, key):
        raise SourceError(f"voice '{self.name}' has no parameter '{key}'")


def preset(instruments, track):
    name = track["voice"]
    if name not in instruments:
        raise SourceError(f"no instrument named '{name}' (instruments: {', '.join(sorted(instruments))})")
    values = dict(instruments[name])
    values.update(track.get("params", {}))
    kind = values.get("kind")
    if kind not in KINDS:
        raise SourceError(f"instrument '{name}' has kind '{kind}', not one of {', '.join(KINDS)}")
    return Preset(name, values), KINDS[kind]
