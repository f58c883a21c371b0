"""Drums with a skin (tanggu, a thud): a membrane whose pitch drops as the hit settles,
its inharmonic modes, the hollow thump of the body and the click of the stick. A harder hit
is louder, brighter and starts higher."""
import numpy as np

from dsp import RATE, seconds, decay, spectral_filter, band, fade_edges
from pitch import to_hz


def render(event, p, rng):
    n = int(p["length"] * RATE)
    t = seconds(n)
    vel = event["vel"]
    f0 = float(to_hz(event["midi"])) if event["midi"] is not None else p["pitch_hz"]
    drop = 1 + p["bend"] * vel * np.exp(-t / p["bend_time"])
    phase = 2 * np.pi * f0 * np.cumsum(drop) / RATE
    out = np.zeros(n)
    for k, (ratio, amp, t60_scale) in enumerate(p["modes"]):
        polarity = -1 if k % 2 else 1  # neighbouring modes swing opposite ways under the stick
        out += polarity * amp * vel ** (p["brightness"] * k) * np.sin(ratio * phase) * decay(n, p["t60"] * t60_scale)
    out += p["body"] * np.sin(2 * np.pi * p["body_hz"] * t) * decay(n, p["body_t60"])
    stick = spectral_filter(rng.uniform(-1, 1, n), lambda f: band(f, *p["stick_band"], 1.0))
    out += p["stick"] * vel ** 2 * stick * decay(n, p["stick_t60"])
    return fade_edges(vel * out, 0.0005, 0.02)
