"""Renders a sound source: its tracks through their instruments, panned and equalised, into a
shared hall, then levelled. Music is rendered past its loop point and the overhang is folded
back onto the start, so the end rings on into the beginning and the loop has no seam."""
import zlib

import numpy as np

import levels
import score
from dsp import RATE, spectral_filter, decay, fade_edges
from score import SourceError
from voices import preset

TAIL_SECONDS = 8.0      # longest ring or echo a note may leave past its end
SILENCE_DB = -60.0      # an effect ends where it falls this far under its peak


def seeded(name, *parts):
    return np.random.default_rng(zlib.crc32("/".join([name, *map(str, parts)]).encode()))


def hall(p, channels, rng):
    """A room's impulse response: a few early echoes, then a dense decay, darker as it fades."""
    n = int(p["seconds"] * RATE)
    pre = int(p["predelay"] * RATE)
    out = np.zeros((pre + n, channels))
    for c in range(channels):
        noise = rng.standard_normal(n)
        low = spectral_filter(noise, lambda f: 1.0 / (1.0 + (f / p["damping_hz"]) ** 2))
        tail = low * decay(n, p["seconds"]) + (noise - low) * decay(n, p["seconds"] * 0.35)
        tail *= 1 - np.exp(-np.arange(n) / (0.02 * RATE))
        for delay in rng.uniform(0.007, 0.045, 6):
            tail[int(delay * RATE)] += rng.uniform(-2.5, 2.5)
        out[pre:, c] = tail / np.sqrt(np.sum(tail ** 2))
    return out


def convolve(x, ir):
    size = 1 << int(np.ceil(np.log2(len(x) + len(ir))))
    wet = np.fft.irfft(np.fft.rfft(x, size, axis=0) * np.fft.rfft(ir, size, axis=0), size, axis=0)
    return wet[:len(x)]


def pan(mono, position, channels):
    if channels == 1:
        return mono[:, None]
    angle = (position + 1) * np.pi / 4
    return np.stack([mono * np.cos(angle), mono * np.sin(angle)], axis=1) * np.sqrt(2)


def render(source, instruments, name):
    kind = source["kind"]
    if kind not in ("music", "effect"):
        raise SourceError(f"kind '{kind}' is neither music nor effect")
    music = kind == "music"
    channels = 2 if music else 1
    tonic = score.key_to_midi(source.get("key", "D4"))
    meter = source["meter"] if music else None
    beat = 60.0 / source.get("tempo", 60)
    humanize = source.get("humanize", {"time": 0.0, "vel": 0.0})
    loop_beats = source["bars"] * meter if music else None

    parts = []
    for index, track in enumerate(source["tracks"]):
        p, render_track = preset(instruments, track)
        events, beats = score.track_events(track, tonic, meter)
        if music and abs(beats - loop_beats) > 1e-6:
            raise SourceError(f"track {index} ({track['voice']}) lasts {beats:g} beats, the piece {loop_beats:g}")
        events = score.expand(events, p, beat, track.get("at", 0.0), humanize, seeded(name, index, "play"))
        parts.append((track, p, render_track, events))

    end = loop_beats * beat if music else max(e["t"] + e["dur"] for _, _, _, ev in parts for e in ev)
    n = int((end + TAIL_SECONDS) * RATE)
    dry = np.zeros((n, channels))
    send = np.zeros((n, channels))
    for index, (track, p, render_track, events) in enumerate(parts):
        mono = render_track(events, p, seeded(name, index, "voice"), n)
        level = p["level_db"] + track.get("gain_db", 0.0)
        placed = pan(mono * 10 ** (level / 20), track.get("pan", 0.0), channels)
        dry += placed
        send += placed * track.get("reverb", 1.0)
    out = dry
    if "hall" in source:
        out = dry + source["hall"]["mix"] * convolve(send, hall(source["hall"], channels, seeded(name, "hall")))

    if music:
        loop = int(round(loop_beats * beat * RATE))
        out[:n - loop] += out[loop:]
        out = out[:loop]
    else:
        out = trim(out)
        if len(out) > 3 * RATE:
            raise SourceError(f"an effect of {len(out) / RATE:.2f} s; effects are at most 3 s")
        fade_edges(out, 0.002, min(0.03, len(out) / RATE / 4))
    return levels.normalise(out, kind, source.get("level_db", 0.0)), channels


def trim(x):
    loudness = np.abs(x).max(axis=1)
    audible = np.nonzero(loudness > loudness.max() * 10 ** (SILENCE_DB / 20))[0]
    return x[:audible[-1] + 1] if len(audible) else x
