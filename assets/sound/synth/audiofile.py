"""Writes the rendered sounds: effects as 16-bit PCM WAV, music as Ogg Vorbis through oggenc."""
import os
import struct
import subprocess
import tempfile
import wave

import numpy as np

from dsp import RATE

OGG_QUALITY = "1"  # about 80 kbit/s in stereo: the three loops stay near 1.4 MB


def write_wav16(path, x, rng):
    """Rounds to 16 bits with a whisper of triangular dither, so quiet tails fade smoothly."""
    dither = (rng.uniform(-0.5, 0.5, x.shape) + rng.uniform(-0.5, 0.5, x.shape))
    samples = np.clip(np.round(x * 32767 + dither), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(x.shape[1])
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(samples.tobytes())


def write_float_wav(path, x):
    data = x.astype("<f4").tobytes()
    channels = x.shape[1]
    header = (b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE" + b"fmt "
              + struct.pack("<IHHIIHH", 16, 3, channels, RATE, RATE * 4 * channels, 4 * channels, 32)
              + b"data" + struct.pack("<I", len(data)))
    with open(path, "wb") as f:
        f.write(header + data)


def write_ogg(path, x, serial):
    with tempfile.TemporaryDirectory() as tmp:
        source = os.path.join(tmp, "music.wav")
        write_float_wav(source, x)
        subprocess.run(["oggenc", "-Q", "-q", OGG_QUALITY, "-s", str(serial), "-o", path, source], check=True)
