"""A bamboo flute (dizi): a breathy tone whose notes join when they are played legato.

Notes with no rest between them are one breath: the pitch glides from note to note, a light
tongue dip marks a repeated note, and breath noise rises with every attack. A few upper
harmonics with a faint buzz stand for the reed membrane that gives the dizi its edge.
"""
import numpy as np

from dsp import RATE, spectral_filter, band, smooth_noise, fade_edges, add_at
from pitch import midi_curve, to_hz

NYQUIST_GUARD = 15000.0


def breaths(events):
    """Splits a track's notes into runs that follow each other without a gap."""
    runs = []
    for e in sorted(events, key=lambda e: e["t"]):
        if runs and abs(runs[-1][-1]["t"] + runs[-1][-1]["dur"] - e["t"]) < 0.02:
            runs[-1].append(e)
        else:
            runs.append([e])
    return runs


def moving_average(x, seconds_wide):
    width = max(1, int(seconds_wide * RATE))
    padded = np.concatenate([np.full(width, x[0]), x, np.full(width, x[-1])])
    c = np.cumsum(padded)
    smoothed = (c[width:] - c[:-width]) / width
    return smoothed[width // 2:width // 2 + len(x)]


def render_breath(run, p, rng):
    start = run[0]["t"]
    n = int((run[-1]["t"] + run[-1]["dur"] - start + p["release"]) * RATE)
    midi = np.empty(n)
    level = np.empty(n)
    dips = np.zeros(n)
    for k, e in enumerate(run):
        i0 = int((e["t"] - start) * RATE)
        i1 = int((run[k + 1]["t"] - start) * RATE) if k + 1 < len(run) else n
        midi[i0:i1] = midi_curve(e, i1 - i0, p)
        level[i0:i1] = e["vel"]
        if k and "slide" not in e["ornaments"]:
            dips[i0] = p["tongue"] * (2.0 if e["midi"] == run[k - 1]["midi"] else 1.0)
    midi = moving_average(midi, p["glide"])
    midi += p["wobble_cents"] / 100.0 * smooth_noise(rng, n, 3.0)
    tongue_time = 0.04
    tongue = np.clip(moving_average(dips, tongue_time) * int(tongue_time * RATE), 0, 0.9)
    envelope = moving_average(level, 0.05) * (1 - tongue)
    attack = np.minimum(1.0, np.arange(n) / (p["attack"] * RATE))
    envelope *= attack * (1 + p["breath_swell"] * smooth_noise(rng, n, 1.5))
    envelope = fade_edges(envelope, 0.0, p["release"])

    hz = to_hz(midi)
    phase = 2 * np.pi * np.cumsum(hz) / RATE
    tone = np.zeros(n)
    for k, amp in enumerate(p["harmonics"], start=1):
        if k * hz.max() < NYQUIST_GUARD:
            tone += amp * envelope ** (p["brightness"] * (k - 1)) * np.sin(k * phase)
    buzz = p["buzz"] * np.tanh(4 * np.sin(phase)) * envelope ** 2
    air = spectral_filter(rng.standard_normal(n), lambda f: band(f, *p["breath_band"], 0.8))
    chiff = 1 + p["chiff"] * np.exp(-np.arange(n) / (0.06 * RATE)) + 6 * tongue
    return envelope * (tone + buzz) + p["breath"] * envelope * chiff * air / 3.0


def render_track(events, p, rng, n):
    out = np.zeros(n)
    for run in breaths(events):
        add_at(out, int(run[0]["t"] * RATE), render_breath(run, p, rng))
    return out
