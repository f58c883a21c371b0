#!/usr/bin/env python3
"""Checks the generated sounds: what the scenes play exists, every file is sound and sensibly
made, music sits under the effects, the generator is repeatable, reports faults against their
source, and plays in tune.

Usage: sound_test.py ASSETS_DIR MEDIA_DIR GROUP   (GROUP: a test class name without "Test")"""
import functools
import glob
import json
import os
import subprocess
import sys
import tempfile
import unittest
import wave

import numpy as np

ASSETS, MEDIA = "", ""
FULL_SCALE = 32768.0


def db(value):
    return 20 * np.log10(max(value, 1e-12))


def sound_list():
    with open(os.path.join(ASSETS, "sounds.json"), encoding="utf-8") as f:
        return json.load(f)


def generator():
    return os.path.join(ASSETS, "sound", "synth", "generate.py")


def source_of(name):
    found = [p for kind in ("effects", "music")
             for p in [os.path.join(ASSETS, "sound", kind, name + ".json")] if os.path.exists(p)]
    return found[0] if found else None


def generate(source, output):
    return subprocess.run([sys.executable, generator(), source, output], capture_output=True, text=True)


def read_wav(path):
    """Samples as floats in [-1, 1] (frames x channels) and the header's facts."""
    with open(path, "rb") as f:
        head = f.read(44)
    with wave.open(path, "rb") as w:
        facts = {"channels": w.getnchannels(), "width": w.getsampwidth(), "rate": w.getframerate(),
                 "format": int.from_bytes(head[20:22], "little"), "riff": head[:4] + head[8:12]}
        data = np.frombuffer(w.readframes(w.getnframes()), "<i2")
    return data.reshape(-1, facts["channels"]).astype(float) / FULL_SCALE, facts


def decode_ogg(path, into):
    out = os.path.join(into, os.path.basename(path) + ".wav")
    subprocess.run(["oggdec", "-Q", "-o", out, path], check=True)
    return read_wav(out)[0]


def loudest_100ms(x):
    mono = x.mean(axis=1)
    width = min(len(mono), 4410)
    energy = np.concatenate([[0.0], np.cumsum(mono ** 2)])
    return np.sqrt((energy[width:] - energy[:-width]).max() / width)


def audio_sources():
    """(file, clip, loop) of every AudioSource in the scenes and object templates."""
    found = []

    def walk(node, path):
        if isinstance(node, dict):
            if node.get("type") == "AudioSource":
                found.append((path, node.get("clip"), bool(node.get("loop", False))))
            for v in node.values():
                walk(v, path)
        elif isinstance(node, list):
            for v in node:
                walk(v, path)

    for path in sorted(glob.glob(os.path.join(ASSETS, "scenes", "*.json")) + glob.glob(os.path.join(ASSETS, "Pre", "*.json"))):
        with open(path, encoding="utf-8") as f:
            walk(json.load(f), os.path.relpath(path, ASSETS))
    return found


class ClipsTest(unittest.TestCase):
    def test_every_audio_source_names_a_generated_sound(self):
        sources = audio_sources()
        self.assertTrue(sources, "the scenes have no audio sources at all")
        sounds = sound_list()
        for where, clip, loop in sources:
            with self.subTest(where=where, clip=clip):
                self.assertIn(clip, sounds)
                self.assertIsNotNone(source_of(clip), f"no generator source for '{clip}'")
                # looping sources play music (Ogg), one-shots play effects (WAV)
                self.assertTrue(sounds[clip].endswith(".ogg" if loop else ".wav"), sounds[clip])

    def test_the_button_tap_is_a_generated_effect(self):
        with open(os.path.join(ASSETS, "project.json"), encoding="utf-8") as f:
            tap = json.load(f).get("tap_sound", "")
        self.assertIn(tap, sound_list(), "project.json's tap_sound")
        self.assertTrue(sound_list()[tap].endswith(".wav"))
        self.assertIsNotNone(source_of(tap))

    def test_every_listed_sound_has_a_source_of_its_kind(self):
        for name, path in sound_list().items():
            with self.subTest(sound=name):
                source = source_of(name)
                self.assertIsNotNone(source)
                kind = "music" if path.endswith(".ogg") else "effect"
                with open(source, encoding="utf-8") as f:
                    self.assertEqual(json.load(f)["kind"], kind)


class FilesTest(unittest.TestCase):
    def test_effects_are_short_clean_16_bit_wavs(self):
        for name, path in sound_list().items():
            if not path.endswith(".wav"):
                continue
            with self.subTest(sound=name):
                x, facts = read_wav(os.path.join(MEDIA, path))
                self.assertEqual(facts["riff"], b"RIFFWAVE")
                self.assertEqual((facts["format"], facts["width"], facts["channels"]), (1, 2, 1))
                self.assertIn(facts["rate"], (22050, 44100))
                seconds = len(x) / facts["rate"]
                self.assertTrue(0.05 <= seconds <= 3.0, f"{seconds:.3f} s")
                self.assertLessEqual(db(np.abs(x).max()), -1.0, "clips: peak above -1 dBFS")
                self.assertGreater(db(np.abs(x).max()), -20.0, "almost silent")
                # a file that starts or stops on a loud sample clicks; fades bring both ends to rest
                edge = int(0.0001 * facts["rate"])
                for end in (x[:edge], x[-edge:]):
                    self.assertLess(db(np.abs(end).max()), -40.0, "starts or ends with a click")

    def test_music_is_valid_ogg_of_loop_length_without_a_seam(self):
        total = 0
        with tempfile.TemporaryDirectory() as tmp:
            for name, path in sound_list().items():
                if not path.endswith(".ogg"):
                    continue
                with self.subTest(sound=name):
                    file = os.path.join(MEDIA, path)
                    total += os.path.getsize(file)
                    info = subprocess.run(["ogginfo", file], capture_output=True, text=True)
                    self.assertEqual(info.returncode, 0, info.stdout + info.stderr)
                    self.assertNotIn("WARNING", info.stdout)
                    x = decode_ogg(file, tmp)
                    seconds = len(x) / 44100
                    self.assertTrue(30.0 <= seconds <= 90.0, f"{seconds:.1f} s")
                    self.assertLessEqual(db(np.abs(x).max()), -1.0, "clips: peak above -1 dBFS")
                    self.assertGreater(db(np.sqrt(np.mean(x ** 2))), -40.0, "almost silent")
                    # the step from the last sample back to the first is no bigger than the
                    # music's own largest steps: no click where the loop wraps
                    steps = np.abs(np.diff(x, axis=0)).max(axis=1)
                    seam = np.abs(x[0] - x[-1]).max()
                    self.assertLessEqual(seam, np.percentile(steps, 99.9))
        self.assertLess(total, 1.5e6, f"the music takes {total} bytes")


# Heard many times a minute: they sit about the music's level, so a battle's volleys and falls
# never bury it. Every other effect is a moment (a hit, a pickup, the end) and reads over it.
FREQUENT = ("shoot", "land", "dead", "tap")


def k_weighted(x):
    """x as a listener weighs it (the K curve of loudness meters: the deep bass counts little,
    the presence range a little more), applied as its magnitude response."""
    def biquad(b, a, f):
        z = np.exp(-2j * np.pi * f / 44100)
        return np.abs((b[0] + b[1] * z + b[2] * z * z) / (a[0] + a[1] * z + a[2] * z * z))
    k = np.tan(np.pi * 1681.974 / 44100)
    vh, q = 10 ** (3.99984 / 20), 0.70718
    vb, a0 = vh ** 0.49967, 1 + k / q + k * k
    shelf = ([(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0],
             [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    k, q = np.tan(np.pi * 38.1355 / 44100), 0.50033
    a0 = 1 + k / q + k * k
    high_pass = ([1, -2, 1], [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    f = np.fft.rfftfreq(len(x), 1 / 44100)
    h = biquad(*shelf, f) * biquad(*high_pass, f)
    return np.fft.irfft(np.fft.rfft(x, axis=0) * h[:, None], len(x), axis=0)


def loudness(x, window=None):
    """In dB: the K-weighted power over the whole of x, or over its loudest `window` seconds
    (0.4 s: a meter's momentary loudness), averaged over the channels."""
    power = (k_weighted(x) ** 2).mean(axis=1)
    if window is None:
        return 10 * np.log10(power.mean())
    width = min(len(power), int(window * 44100))
    energy = np.concatenate([[0.0], np.cumsum(power)])
    return 10 * np.log10((energy[width:] - energy[:-width]).max() / width)


@functools.lru_cache(maxsize=None)
def heard_levels():
    """The music's loudness over its loop, and each effect's momentary loudness."""
    music, effects = {}, {}
    with tempfile.TemporaryDirectory() as tmp:
        for name, path in sound_list().items():
            file = os.path.join(MEDIA, path)
            if path.endswith(".ogg"):
                music[name] = loudness(decode_ogg(file, tmp))
            else:
                effects[name] = loudness(read_wav(file)[0], 0.4)
    return music, effects


class LevelsTest(unittest.TestCase):
    def test_the_music_pieces_are_of_like_loudness(self):
        music, _ = heard_levels()
        self.assertLessEqual(max(music.values()) - min(music.values()), 3.0, music)

    def test_a_moment_reads_over_every_music(self):
        music, effects = heard_levels()
        for name, level in effects.items():
            if name in FREQUENT:
                continue
            with self.subTest(effect=name):
                self.assertGreaterEqual(level, max(music.values()) + 3.0, f"{level:.1f} dB against {music}")

    def test_the_frequent_effects_sit_about_the_musics_level(self):
        music, effects = heard_levels()
        middle = float(np.median(list(music.values())))
        for name in FREQUENT:
            with self.subTest(effect=name):
                self.assertLess(abs(effects[name] - middle), 6.0, f"{effects[name]:.1f} dB against {middle:.1f}")

    def test_effects_are_of_like_loudness(self):
        levels = {name: db(loudest_100ms(read_wav(os.path.join(MEDIA, path))[0]))
                  for name, path in sound_list().items() if path.endswith(".wav")}
        middle = float(np.median(list(levels.values())))
        for name, level in levels.items():
            with self.subTest(effect=name):
                self.assertLess(abs(level - middle), 10.0, f"{level:.1f} dB against {middle:.1f}")


class DeterminismTest(unittest.TestCase):
    def test_generating_again_gives_the_same_bytes(self):
        with tempfile.TemporaryDirectory() as tmp:
            for name, path in sound_list().items():
                with self.subTest(sound=name):
                    again = os.path.join(tmp, os.path.basename(path))
                    result = generate(source_of(name), again)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    with open(again, "rb") as a, open(os.path.join(MEDIA, path), "rb") as b:
                        self.assertTrue(a.read() == b.read(), f"{name} differs from the build's file")


BROKEN = [
    ("not a note", {"kind": "effect", "tracks": [{"voice": "guzheng", "notes": "1 2 x"}]}, "'x' is not a note"),
    ("short bar", {"kind": "music", "tempo": 90, "meter": 4, "bars": 1,
                   "tracks": [{"voice": "guzheng", "notes": "1 2 3 |"}]}, "a bar of 3 beats"),
    ("track shorter than the piece", {"kind": "music", "tempo": 90, "meter": 4, "bars": 2,
                                      "tracks": [{"voice": "guzheng", "notes": "1 2 3 5 |"}]}, "lasts 4 beats"),
    ("unknown voice", {"kind": "effect", "tracks": [{"voice": "erhu", "at": 0, "dur": 1}]}, "no instrument named 'erhu'"),
    ("missing phrase", {"kind": "effect", "tracks": [{"voice": "guzheng", "phrases": {"a": "1"}, "form": "a b"}]},
     "phrase 'b'"),
    ("bad drum step", {"kind": "effect", "tracks": [{"voice": "tanggu", "steps": 2, "hits": "X.q."}]}, "'q'"),
    ("too long", {"kind": "effect", "tempo": 30, "tracks": [{"voice": "dizi", "notes": "1 - - -"}]}, "at most 3 s"),
    ("missing field", {"tracks": []}, "kind"),
]


class FaultsTest(unittest.TestCase):
    def test_a_faulty_source_names_its_file_and_leaves_no_output(self):
        with tempfile.TemporaryDirectory() as tmp:
            for label, content, message in BROKEN + [("not JSON", "{", "")]:
                with self.subTest(label):
                    source = os.path.join(tmp, "broken.json")
                    with open(source, "w", encoding="utf-8") as f:
                        f.write(content if isinstance(content, str) else json.dumps(content))
                    output = os.path.join(tmp, "broken.wav")
                    result = generate(source, output)
                    self.assertEqual(result.returncode, 1)
                    self.assertTrue(result.stderr.startswith(source + ": error:"), result.stderr)
                    self.assertIn(message, result.stderr)
                    self.assertFalse(os.path.exists(output))


TUNING = [
    # voice, jianpu pitch in 1 = D4, MIDI note it must sound
    ("guzheng", "1,,", 38), ("guzheng", "6", 71), ("guzheng", "3''", 90),
    ("pipa", "5", 69), ("pipa", "2'", 76),
    ("dizi", "1'", 74), ("dizi", "6'", 83),
]


def fundamental(x, near_hz):
    segment = x[int(0.15 * 44100):int(0.65 * 44100), 0]
    size = 1 << 20
    spectrum = np.abs(np.fft.rfft(segment * np.hanning(len(segment)), size))
    freqs = np.fft.rfftfreq(size, 1 / 44100)
    window = (freqs > near_hz / 1.2) & (freqs < near_hz * 1.2)
    return freqs[window][np.argmax(spectrum[window])]


class TuningTest(unittest.TestCase):
    def test_notes_sound_at_their_pitch(self):
        with tempfile.TemporaryDirectory() as tmp:
            for voice, note, midi in TUNING:
                with self.subTest(voice=voice, note=note):
                    source = os.path.join(tmp, "note.json")
                    with open(source, "w", encoding="utf-8") as f:
                        json.dump({"kind": "effect", "key": "D4",
                                   "tracks": [{"voice": voice, "at": 0, "dur": 0.8, "note": note,
                                               "params": {"ring": 1.0}}]}, f)
                    output = os.path.join(tmp, "note.wav")
                    result = generate(source, output)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    expected = 440.0 * 2 ** ((midi - 69) / 12)
                    cents = 1200 * np.log2(fundamental(read_wav(output)[0], expected) / expected)
                    self.assertLess(abs(cents), 5.0, f"{cents:+.1f} cents")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    ASSETS, MEDIA, group = sys.argv[1:]
    suite = unittest.defaultTestLoader.loadTestsFromName(group + "Test", sys.modules[__name__])
    sys.exit(0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1)
