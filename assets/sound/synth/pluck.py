"""Plucked strings (guzheng, pipa, a bowstring) by a Karplus-Strong string loop.

A burst of noise shaped by the pluck point and the strength of the pluck circulates in a delay
line one period long; a gentle low-pass in the loop makes the high partials die first, as on a
real string. The delay follows the pitch curve, so bends and vibrato bend the string itself.
"""
import numpy as np

from dsp import RATE, fade_edges, decay
from pitch import midi_curve, to_hz, length_for

def excitation(rng, period, vel, p):
    burst = rng.uniform(-1.0, 1.0, period)
    width = 1 + int(round((1.0 - vel) * p["soft_smoothing"]))
    if width > 1:  # a softer pluck is a rounder, darker shape
        burst = np.convolve(np.concatenate([burst, burst[:width - 1]]), np.ones(width) / width, "valid")
    shift = max(1, int(p["pluck_point"] * period))
    burst = burst - np.roll(burst, shift)  # plucking at a point cancels the partials with a node there
    burst -= burst.mean()
    return burst / max(1e-9, np.abs(burst).max())


def string_loop(hz, n, burst, loss, bright):
    """Runs the string for n samples; hz gives the pitch at every sample."""
    pad = int(RATE / hz.min()) + 4  # silence before the pluck, for reads a period back when the pitch sinks
    y = np.zeros(pad + n)
    first = min(len(burst), n)
    y[pad:pad + first] = burst[:first]
    pos = first
    while pos < n:
        # the loop's low-pass delays by `bright` samples; the delay line makes up the rest
        delay = RATE / hz[pos] - bright
        whole = int(delay)
        frac = delay - whole
        block = min(whole, n - pos)
        i = pad + pos
        a = y[i - whole:i - whole + block]
        b = y[i - whole - 1:i - whole - 1 + block]
        c = y[i - whole - 2:i - whole - 2 + block]
        interp_now = (1 - frac) * a + frac * b
        interp_before = (1 - frac) * b + frac * c
        y[i:i + block] = loss * ((1 - bright) * interp_now + bright * interp_before)
        pos += block
    return y[pad:]


def render(event, p, rng):
    n = length_for(event, p, p["ring"])
    hz = to_hz(midi_curve(event, n, p))
    f0 = float(to_hz(event["midi"]))
    t60 = p["t60"] * (220.0 / f0) ** p["t60_slope"]
    loss = 10.0 ** (-3.0 / (f0 * t60))
    period = int(RATE / hz[0])
    vel = event["vel"]
    out = vel * string_loop(hz, n, excitation(rng, period, vel, p), loss, p["brightness_loss"])
    if p["pick_noise"]:
        click = min(n, int(0.004 * RATE))
        tick = np.diff(rng.uniform(-1, 1, click + 1)) * decay(click, 0.004)
        out[:click] += p["pick_noise"] * vel ** 2 * tick
    return fade_edges(out, 0.0, p["release"])
