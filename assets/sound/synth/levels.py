"""Loudness targets of each kind, from which a source's own level_db moves it (the effects heard
many times a minute sit lower, so a battle's pile of them does not bury the music); every file
keeps a margin under full scale. Loudness is measured as a phone speaker
plays it: the deep bass it cannot reproduce is left out of the measure."""
import numpy as np

from dsp import RATE, db_to_gain, gain_to_db, spectral_filter

MUSIC_RMS_DB = -26.0     # RMS over the whole loop
EFFECT_RMS_DB = -16.0    # RMS over the loudest 100 ms of the effect
PEAK_CEILING_DB = {"effect": -1.0, "music": -4.0}  # no sample above; lossy coding overshoots by 1-2 dB
WINDOW = 0.1
SPEAKER_LOW_HZ = 200.0   # below this a phone speaker gives little


def as_heard(x):
    mono = x if x.ndim == 1 else x.mean(axis=1)
    return spectral_filter(mono, lambda f: f ** 2 / (f ** 2 + SPEAKER_LOW_HZ ** 2))


def loudest_window_rms(mono):
    width = min(len(mono), int(WINDOW * RATE))
    energy = np.concatenate([[0.0], np.cumsum(mono ** 2)])
    return np.sqrt((energy[width:] - energy[:-width]).max() / width)


def rms(x):
    return np.sqrt(np.mean(x ** 2))


def limit(x, ceiling):
    """Turns down the few peaks above the ceiling with a smooth gain (10 ms steps, eased over
    50 ms either side), so a drum stroke keeps its body instead of being clipped."""
    block = int(0.01 * RATE)
    count = -(-len(x) // block)
    padded = np.abs(np.pad(x, [(0, count * block - len(x))] + [(0, 0)] * (x.ndim - 1)))
    peak = padded.reshape(count, -1).max(axis=1)
    need = np.minimum(1.0, ceiling / np.maximum(peak, 1e-12))
    reach = 3
    edged = np.pad(need, reach, mode="edge")
    held = np.min([edged[k:k + count] for k in range(2 * reach + 1)], axis=0)
    eased = np.convolve(np.pad(held, 2, mode="edge"), np.ones(5) / 5, "valid")
    gain = np.interp(np.arange(len(x)), np.arange(count) * block + block / 2, eased)
    return x * (gain if x.ndim == 1 else gain[:, None])


def normalise(x, kind, offset_db):
    """Scales x to its kind's target plus the source's own offset, then keeps every peak
    under the ceiling."""
    heard = as_heard(x)
    measured = rms(heard) if kind == "music" else loudest_window_rms(heard)
    target = (MUSIC_RMS_DB if kind == "music" else EFFECT_RMS_DB) + offset_db
    return limit(x * db_to_gain(target - gain_to_db(measured)), db_to_gain(PEAK_CEILING_DB[kind] - 0.1))
