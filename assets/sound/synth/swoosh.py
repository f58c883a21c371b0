"""Air torn by an arrow or a blade: noise in a band that sweeps from one frequency to another,
swelling to a peak and dying away, with an optional flutter of the fletching. Built frame by
frame in the spectrum so the band can move smoothly."""
import numpy as np

from dsp import RATE, fade_edges

FRAME = 1024
HOP = FRAME // 4


def render(event, p, rng):
    n = int(event["dur"] * RATE)
    frames = n // HOP + 4
    centres = np.geomspace(p["from_hz"], p["to_hz"], frames)
    freqs = np.fft.rfftfreq(FRAME, 1.0 / RATE)
    octaves = np.log2(np.maximum(freqs, 1.0)[None, :] / centres[:, None])
    gains = np.exp(-(octaves / p["width_octaves"]) ** 2)
    spectra = gains * (rng.standard_normal(gains.shape) + 1j * rng.standard_normal(gains.shape))
    grains = np.fft.irfft(spectra, FRAME, axis=1) * np.hanning(FRAME)[None, :]
    out = np.zeros(frames * HOP + FRAME)
    for k in range(frames):
        out[k * HOP:k * HOP + FRAME] += grains[k]
    out = out[FRAME // 2:FRAME // 2 + n]
    x = np.linspace(0, 1, n)
    rise = np.clip(x / p["peak"], 0, 1)
    fall = np.clip((1 - x) / (1 - p["peak"]), 0, 1)
    shape = np.sin(0.5 * np.pi * rise) ** 2 * fall ** p["tail"]
    flutter = 1 + p["flutter_depth"] * np.sin(2 * np.pi * p["flutter_hz"] * np.arange(n) / RATE)
    out *= shape * flutter
    out *= event["vel"] / max(1e-9, np.abs(out).max())
    return fade_edges(out, 0.002, 0.01)
