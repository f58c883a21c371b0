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


def loop_taps(delay, bright):
    """Taps of the string's loop filter for a delay of `delay` samples: a third-order Lagrange
    interpolator for the fraction (flat far up the spectrum, so high notes keep their partials)
    followed by the gentle low-pass that sets how fast the partials die. Returns (first tap's
    delay, taps)."""
    whole = int(np.floor(delay - bright)) - 1
    d = delay - bright - whole  # in [1, 2), where the interpolator is flattest
    lagrange = np.array([-(d - 1) * (d - 2) * (d - 3) / 6, d * (d - 2) * (d - 3) / 2,
                         -d * (d - 1) * (d - 3) / 2, d * (d - 1) * (d - 2) / 6])
    return whole, np.convolve(lagrange, [1 - bright, bright])


def string_loop(hz, n, burst, loss, bright):
    """Runs the string for n samples; hz gives the pitch at every sample."""
    pad = int(RATE / hz.min()) + 8  # silence before the pluck, for reads a period back when the pitch sinks
    y = np.zeros(pad + n)
    first = min(len(burst), n)
    y[pad:pad + first] = burst[:first]
    pos = first
    while pos < n:
        whole, taps = loop_taps(RATE / hz[pos], bright)
        block = min(whole, n - pos)
        i = pad + pos
        acc = np.zeros(block)
        for k, tap in enumerate(taps):
            start = i - whole - k
            acc += tap * y[start:start + block]
        y[i:i + block] = loss * acc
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
    # the loop's low-pass acts once a period; scaled by the period, partials die at a like rate
    # in seconds on every string instead of high notes going dull at once
    bright = min(0.45, p["brightness_loss"] * 220.0 / f0)
    out = vel * string_loop(hz, n, excitation(rng, period, vel, p), loss, bright)
    if p["pick_noise"]:
        click = min(n, int(0.004 * RATE))
        tick = np.diff(rng.uniform(-1, 1, click + 1)) * decay(click, 0.004)
        out[:click] += p["pick_noise"] * vel ** 2 * tick
    return fade_edges(out, 0.0, p["release"])
