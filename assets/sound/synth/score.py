"""Reads the tracks of a sound source into timed events.

Pitched parts are written in jianpu, the numbered notation Chinese musicians read:
  1 2 3 5 6        scale degrees of the key (4 and 7 exist but leave the pentatonic mode)
  1' 6,            an octave up / down (marks repeat: 1'' 5,,)
  0                a rest;   -   holds the note (or rest) before it one more beat
  3_  3__  3.      half and quarter beat, dotted (half as long again)
  1,+5,            strings played together
  5,^5'            a glissando up the strings from 5, to 5' (or down, 5'^5,)
  >3               accent;  /5  slide up into the note;  5\\  fall off at the end
  6~               vibrato;  6*  tremolo (rapid re-plucking for the note's length)
  |                bar line; every bar must add up to the metre
Drum parts are grids of steps: X loud, x medium, o soft, r a soft double stroke, . nothing.
Phrases are named and strung together by a form ("a a b a@0.7 ." — @ scales the loudness,
"." is an empty bar).
"""
import re

import numpy as np

SEMITONES = {1: 0, 2: 2, 3: 4, 4: 5, 5: 7, 6: 9, 7: 11}
PENTATONIC = (1, 2, 3, 5, 6)
LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
HIT_LEVELS = {"X": 1.0, "x": 0.72, "o": 0.45}
ORNAMENTS = {"~": "vibrato", "*": "tremolo", "\\": "fall"}
PITCH = r"[1-7][',]*"
TOKEN = re.compile(rf"(?P<pre>[>/]*)(?P<body>0|-|{PITCH}(?:(?:\+{PITCH})+|\^{PITCH})?)(?P<suf>[_.~*\\]*)")


class SourceError(ValueError):
    """A fault in a sound's source, reported against its file."""


def key_to_midi(key):
    m = re.fullmatch(r"([A-G])([#b]?)(-?\d)", key)
    if not m:
        raise SourceError(f"key '{key}' is not a note name such as D4 or Bb3")
    shift = {"#": 1, "b": -1, "": 0}[m.group(2)]
    return 12 * (int(m.group(3)) + 1) + LETTERS[m.group(1)] + shift


def pitch(text, tonic):
    """(MIDI number, MIDI of the pentatonic note below) of a jianpu pitch like 6, or 1'."""
    degree = int(text[0])
    octave = text.count("'") - text.count(",")
    under = [d for d in PENTATONIC if d < degree]
    below_degree, below_octave = (under[-1], octave) if under else (PENTATONIC[-1], octave - 1)
    midi = tonic + SEMITONES[degree] + 12 * octave
    return midi, tonic + SEMITONES[below_degree] + 12 * below_octave


def strings_between(first, last, tonic):
    """The pentatonic strings a glissando crosses from one jianpu pitch to another, both included."""
    def place(text):
        if int(text[0]) not in PENTATONIC:
            raise SourceError(f"a glissando runs over the pentatonic strings; '{text}' is not one")
        return (text.count("'") - text.count(",")) * 5 + PENTATONIC.index(int(text[0]))
    a, b = place(first), place(last)
    step = 1 if b >= a else -1
    return [pitch(str(PENTATONIC[k % 5]) + ("'" * (k // 5) if k >= 0 else "," * (-(k // 5))), tonic)
            for k in range(a, b + step, step)]


def duration(suffix):
    beats = 0.5 ** suffix.count("_")
    return beats * 1.5 if "." in suffix else beats


def jianpu(text, tonic, meter, vel):
    """Events (times in beats from the phrase start) and the phrase length in beats."""
    events, t, bar_start, last = [], 0.0, 0.0, None

    def close_bar():
        if meter and abs(t - bar_start - meter) > 1e-6:
            raise SourceError(f"a bar of {t - bar_start:g} beats in a {meter}-beat metre: '{text}'")

    for word in text.split():
        if word == "|":
            close_bar()
            bar_start = t
            continue
        m = TOKEN.fullmatch(word)
        if not m:
            raise SourceError(f"'{word}' is not a note (in '{text}')")
        beats = duration(m.group("suf"))
        body = m.group("body")
        if body == "-":
            if last is not None:
                last["dur"] += beats
            t += beats
            continue
        last = None
        if body != "0":
            if "^" in body:
                pitches = strings_between(*body.split("^"), tonic)
            else:
                pitches = [pitch(p, tonic) for p in body.split("+")]
            last = {
                "t": t, "dur": beats,
                "pitches": pitches,
                "gliss": "^" in body,
                "vel": vel * (1.25 if ">" in m.group("pre") else 1.0),
                "ornaments": {ORNAMENTS[c] for c in m.group("suf") if c in ORNAMENTS}
                | ({"slide"} if "/" in m.group("pre") else set()),
            }
            events.append(last)
        t += beats
    if t > bar_start:
        close_bar()
    return events, t


def hits(text, steps, meter, vel, note):
    events = []
    bars = text.replace("|", " ").split()
    for bar in bars:
        if meter and len(bar) != steps * meter:
            raise SourceError(f"drum bar '{bar}' has {len(bar)} steps, not {steps * meter}")
    for k, c in enumerate("".join(bars)):
        t = k / steps
        if c in HIT_LEVELS:
            events.append({"t": t, "dur": 1.0 / steps, "pitches": [note], "gliss": False,
                           "vel": vel * HIT_LEVELS[c], "ornaments": set()})
        elif c == "r":
            for half in (0.0, 0.5):
                events.append({"t": t + half / steps, "dur": 0.5 / steps, "pitches": [note], "gliss": False,
                               "vel": vel * (0.4 + 0.15 * half), "ornaments": set()})
        elif c != ".":
            raise SourceError(f"drum step '{c}' is not one of X x o r .")
    return events, len("".join(bars)) / steps


def track_events(track, tonic, meter):
    """All events of a track, times and lengths in beats, and its length in beats."""
    if "at" in track and "phrases" not in track and "notes" not in track and "hits" not in track:
        note = pitch(track["note"], tonic) if "note" in track else (None, None)
        return [{"t": 0.0, "dur": track["dur"], "pitches": [note], "gliss": False,
                 "vel": track.get("vel", 1.0), "ornaments": set()}], track["dur"]
    phrases = dict(track.get("phrases", {}))
    form = track.get("form", "main")
    for key in ("notes", "hits"):
        if key in track:
            phrases["main"] = track[key]
    steps = track.get("steps")
    note = pitch(track["note"], tonic) if "note" in track else (None, None)
    events, t = [], 0.0
    for word in form.split():
        if word == ".":
            if not meter:
                raise SourceError("an empty bar '.' needs a metre")
            t += meter
            continue
        name, _, vel = word.partition("@")
        if name not in phrases:
            raise SourceError(f"the form names a phrase '{name}' that the track does not have")
        vel = float(vel) if vel else 1.0
        if steps:
            found, length = hits(phrases[name], steps, meter, vel, note)
        else:
            found, length = jianpu(phrases[name], tonic, meter, vel)
        for e in found:
            e["t"] += t
        events += found
        t += length
    return events, t


def expand(events, p, beat_seconds, offset, humanize, rng):
    """Turns beat-timed notes into single strikes in seconds: chords into strings, tremolos into
    repeated plucks, glissandi into runs; adds the player's small unevenness and tells each
    string when it is struck again (which stops it ringing)."""
    out = []
    for e in events:
        t = offset + e["t"] * beat_seconds
        dur = e["dur"] * beat_seconds
        base = {"ornaments": e["ornaments"] - {"tremolo"}, "vel": e["vel"]}
        if e["gliss"]:
            run = e["pitches"]
            step = p["gliss_step"]
            for k, (m, under) in enumerate(run):
                last = k == len(run) - 1
                out.append(dict(base, t=t + k * step, dur=max(step, dur - k * step) if last else step, midi=m, below=under,
                                vel=e["vel"] * (1.0 if last else 0.45 + 0.4 * k / len(run))))
        elif "tremolo" in e["ornaments"]:
            step = 1.0 / p["tremolo_hz"]
            count = max(1, int(round(dur / step)))
            for k in range(count):
                for m, under in e["pitches"]:
                    out.append(dict(base, t=t + k * step, dur=step, midi=m, below=under,
                                    vel=e["vel"] * (1.0 if k == 0 else 0.55 + 0.15 * (k % 2))))
        else:
            for m, under in e["pitches"]:
                out.append(dict(base, t=t, dur=dur, midi=m, below=under))
    for e in out:
        e["t"] += rng.uniform(0, humanize["time"])
        e["vel"] *= 1 + rng.uniform(-humanize["vel"], humanize["vel"])
    out.sort(key=lambda e: e["t"])
    next_strike = {}
    for e in reversed(out):
        e["until"] = next_strike.get(e["midi"], np.inf) - e["t"]
        next_strike[e["midi"]] = e["t"]
    return out

