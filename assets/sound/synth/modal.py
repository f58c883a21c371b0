"""Struck metal, stone and wood (gongs, bells, cymbals, chimes, wood blocks) as a sum of
partials, each with its own level, decay and slow bloom. The whole set may glide: the small
opera gong rises after the strike, a big gong sinks. Cymbals add a wash of filtered noise.
A harder strike brings out the upper partials."""
import numpy as np

from dsp import RATE, seconds, decay, spectral_filter, band, fade_edges
from pitch import to_hz


def render(event, p, rng):
    n = int(p["length"] * RATE)
    t = seconds(n)
    vel = event["vel"]
    f0 = float(to_hz(event["midi"])) if event["midi"] is not None else p["pitch_hz"]
    glide = 1 + p["glide"] * (1 - np.exp(-t / p["glide_time"]))
    base_phase = 2 * np.pi * f0 * np.cumsum(glide) / RATE
    shimmer = np.cos(2 * np.pi * p["beat_hz"] * t)
    out = np.zeros(n)
    for ratio, amp, t60, bloom in p["partials"]:
        if f0 * ratio >= 18000:
            continue
        env = decay(n, t60) * (1 - np.exp(-t / max(bloom, 1e-4)))
        bright = vel ** (p["vel_bright"] * np.log2(max(ratio, 1.0)))
        wobble = 1 + p["beat_depth"] * shimmer * (ratio > 1.5)
        out += amp * bright * env * wobble * np.sin(ratio * base_phase + rng.uniform(0, 2 * np.pi))
    if p["noise"]:
        wash = spectral_filter(rng.uniform(-1, 1, n), lambda f: band(f, *p["noise_band"], 0.7))
        out += p["noise"] * vel * wash * decay(n, p["noise_t60"])
    return fade_edges(vel * out, 0.0005, 0.05)
