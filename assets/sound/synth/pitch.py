"""Pitch curves with the ornaments of Chinese plucked and blown instruments.

An event's ornaments: "slide" (/): start on the scale note below and press up into the note;
"fall" (\\): release down to the scale note below near the end; "vibrato" (~): a singing wobble
that sets in after the attack. Voices may also bend every attack from above (a bowstring's twang).
"""
import numpy as np

from dsp import RATE, seconds


def smoothstep(x):
    x = np.clip(x, 0.0, 1.0)
    return x * x * (3 - 2 * x)


def midi_curve(event, n, p):
    """Per-sample pitch in MIDI numbers for one note of n samples."""
    t = seconds(n)
    m = np.full(n, float(event["midi"]))
    orn = event["ornaments"]
    if "slide" in orn:
        rise = smoothstep((t - p["slide_delay"]) / p["slide_time"])
        m += (event["below"] - event["midi"]) * (1 - rise)
    if "fall" in orn:
        begin = max(0.5 * event["dur"], event["dur"] - p["fall_time"])
        m += (event["below"] - event["midi"]) * smoothstep((t - begin) / p["fall_time"])
    if "vibrato" in orn:
        depth = smoothstep((t - p["vibrato_delay"]) / 0.3) * p["vibrato_cents"] / 100.0
        m += depth * np.sin(2 * np.pi * p["vibrato_hz"] * t)
    if p["bend_semitones"]:
        m += p["bend_semitones"] * np.exp(-t / p["bend_time"])
    return m


def to_hz(midi):
    return 440.0 * 2.0 ** ((np.asarray(midi) - 69.0) / 12.0)


def length_for(event, p, ring):
    """Samples a note sounds: a held note stops at its written length, a ringing one
    rings for `ring` seconds or until its string is played again."""
    sounding = event["dur"] if p["hold"] else min(ring, event["until"])
    return max(1, int((sounding + p["release"]) * RATE))
