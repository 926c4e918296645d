"""Signal helpers. A mono signal is a vector; a stereo one has the shape (2, samples).

Filters, reverb and the limiter treat a signal as a circle, so a loop stays seamless through all of them.
"""

import numpy as np

RATE = 44100
TAU = 2 * np.pi


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def amplitude(decibels):
    return 10 ** (decibels / 20)


def decibels(value):
    return 20 * np.log10(value)


def ramp(position):
    """A smooth rise from 0 to 1 as position goes from 0 to 1."""
    return np.sin(np.clip(position, 0, 1) * np.pi / 2) ** 2


def faded(signal, attack, release):
    t = np.arange(signal.shape[-1]) / RATE
    return signal * ramp(t / attack) * ramp(t[::-1] / release)


def frequencies(signal):
    return np.fft.rfftfreq(signal.shape[-1], 1 / RATE)


def filtered(signal, response):
    return np.fft.irfft(np.fft.rfft(signal) * response, signal.shape[-1])


def low_pass(hertz, corner):
    return 1 / np.sqrt(1 + (hertz / corner) ** 4)


def high_pass(hertz, corner):
    return (hertz / corner) ** 2 * low_pass(hertz, corner)


def noise(seconds, low, high, seed=0):
    """Noise between two frequencies, with a root mean square of 1."""
    white = np.random.RandomState(seed).standard_normal(samples(seconds))
    hertz = frequencies(white)
    band = filtered(white, high_pass(hertz, low) * low_pass(hertz, high))
    return band / band.std()


def silence(seconds):
    return np.zeros((2, samples(seconds)))


def add(mix, signal, start, gain=1.0, pan=0.0):
    """Adds a mono signal to a stereo mix at a time in seconds; what runs over the end comes in at the beginning."""
    angle = (pan + 1) * np.pi / 4
    stereo = gain * np.outer([np.cos(angle), np.sin(angle)], signal)
    first = samples(start) % mix.shape[1]
    fitting = min(len(signal), mix.shape[1] - first)
    mix[:, first : first + fitting] += stereo[:, :fitting]
    mix[:, : len(signal) - fitting] += stereo[:, fitting:]


def reverb(mix, seconds, wet):
    """The mix in a room whose echo falls by 60 dB in the given time, the high notes sooner."""
    t = timeline(seconds)
    bands = [(200, 1200, 1.0), (1200, 3500, 0.7), (3500, 8000, 0.35)]
    result = mix.copy()
    for channel in range(2):
        room = sum(
            share * noise(seconds, low, high, seed=low + channel) * amplitude(-60 * t / (seconds * share))
            for low, high, share in bands
        ) * ramp(t / 0.03)
        echo = filtered(mix.mean(axis=0), np.fft.rfft(room, mix.shape[1]))
        result[channel] += wet * echo * mix.std() / echo.std()
    return result


def limited(mix, ceiling):
    """Turns the mix down smoothly around every peak that passes the ceiling."""
    reach = 512
    gain = ceiling / np.maximum(np.abs(mix).max(axis=0), ceiling)
    for step in 2 ** np.arange(int(np.log2(reach)) + 1):
        gain = np.minimum.reduce([gain, np.roll(gain, step), np.roll(gain, -step)])
    window = np.hanning(2 * reach + 1)
    return mix * np.convolve(np.pad(gain, reach, mode="wrap"), window / window.sum(), mode="valid")


def _block_powers(mix):
    """Power of each 400 ms block, weighted for the ear after the curve of ITU-R BS.1770."""
    step = samples(0.1)
    padded = np.pad(mix, [(0, 0), (0, 4 * step - mix.shape[1] % step)])
    hertz = frequencies(padded)
    presence = np.sqrt(1 + (amplitude(4) ** 2 - 1) * high_pass(hertz, 1682) ** 2)
    weighted = filtered(padded, presence * hertz**2 / (hertz**2 + 38**2))
    powers = (weighted**2).sum(axis=0).reshape(-1, step).mean(axis=1)
    return np.convolve(powers, np.full(4, 0.25), mode="valid")


def _lufs(power):
    return 10 * np.log10(power) - 0.691


def overall_loudness(mix):
    """In LUFS, leaving out the pauses."""
    powers = _block_powers(mix)
    return _lufs(powers[powers > powers.mean() / 10].mean())


def momentary_loudness(mix):
    """In LUFS, of the loudest 400 ms."""
    return _lufs(_block_powers(mix).max())
