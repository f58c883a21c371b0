"""Small signal helpers shared by the voices and the mixer (mono float arrays at RATE)."""
import numpy as np

RATE = 44100


def db_to_gain(db):
    return 10.0 ** (db / 20.0)


def gain_to_db(g):
    return 20.0 * np.log10(max(float(g), 1e-12))


def seconds(n):
    return np.arange(n) / RATE


def spectral_filter(x, response):
    """Zero-phase filter: multiplies the spectrum by response(frequencies in Hz).
    Padding keeps the filter's ringing from wrapping round onto the signal."""
    n = len(x)
    size = 1 << int(np.ceil(np.log2(n + 8192)))
    spectrum = np.fft.rfft(x, size)
    freqs = np.fft.rfftfreq(size, 1.0 / RATE)
    return np.fft.irfft(spectrum * response(freqs), size)[:n]


def band(freqs, low, high, slope_octaves=1.0):
    """Smooth band-pass gain: 1 inside [low, high], Gaussian roll-off (in octaves) outside."""
    f = np.maximum(freqs, 1.0)
    below = np.clip(np.log2(low / f), 0, None) if low > 0 else 0.0
    above = np.clip(np.log2(f / high), 0, None) if high > 0 else 0.0
    return np.exp(-((below + above) / slope_octaves) ** 2)


def decay(n, t60):
    """Exponential decay reaching -60 dB after t60 seconds."""
    return np.exp(seconds(n) * (-6.907755 / max(t60, 1e-4)))


def fade_edges(x, fade_in, fade_out):
    """Raised-cosine fades over the given seconds at both ends (in place; mono or channels last)."""
    for length, at_start in ((fade_in, True), (fade_out, False)):
        m = min(int(length * RATE), len(x))
        if m <= 0:
            continue
        ramp = 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, m))
        shape = ramp if x.ndim == 1 else ramp[:, None]
        if at_start:
            x[:m] *= shape
        else:
            x[len(x) - m:] *= shape[::-1]
    return x


def smooth_noise(rng, n, rate_hz):
    """Slowly wandering noise in [-1, 1] changing about rate_hz times a second."""
    points = max(2, int(n / RATE * rate_hz) + 2)
    knots = rng.uniform(-1, 1, points)
    return np.interp(np.linspace(0, points - 1, n), np.arange(points), knots)


def add_at(target, start, signal):
    """Adds signal into target from sample index start, dropping what falls past the end."""
    end = min(len(target), start + len(signal))
    if end > start:
        target[start:end] += signal[:end - start]
