"""Sounds of nature to lie under the music. Each takes a length in seconds and gives a stereo loop."""

import numpy as np

import dsp
from dsp import TAU


def _stereo_noise(seconds, low, high):
    return np.array([dsp.noise(seconds, low, high, seed) for seed in (low, low + 1)])


def _swell(seconds, period, lag=0.0):
    """Between 0 and 1, with the period bent so that whole swells fill the loop."""
    return 0.5 - 0.5 * np.cos(TAU * (round(seconds / period) * dsp.timeline(seconds) / seconds - lag))


def _glide(seconds, from_hertz, to_hertz):
    hertz = np.geomspace(from_hertz, to_hertz, dsp.samples(seconds))
    return dsp.faded(np.sin(TAU * np.cumsum(hertz) / dsp.RATE), seconds * 0.2, seconds * 0.8)


def waves(seconds):
    surge = _stereo_noise(seconds, 90, 600) * (0.25 + _swell(seconds, 9) ** 2)
    foam = _stereo_noise(seconds, 800, 3200) * _swell(seconds, 9, lag=0.12) ** 4
    return (surge + 0.4 * foam) * (0.7 + 0.3 * _swell(seconds, 23))


def rain(seconds):
    random = np.random.RandomState(6)
    mix = _stereo_noise(seconds, 500, 3800) * (0.8 + 0.2 * _swell(seconds, 14))
    for start in random.uniform(0, seconds, int(seconds * 16)):
        hertz = random.uniform(900, 3000)
        dsp.add(mix, _glide(0.018, hertz, hertz * 1.4), start, 7 * random.rand() ** 3, random.uniform(-1, 1))
    return mix


def birds(seconds):
    random = np.random.RandomState(5)
    mix = dsp.silence(seconds)
    for start in np.arange(1, seconds - 2, 4.5):
        start += random.uniform(0, 2.5)
        hertz, bend, pace = random.uniform(2400, 3600), random.choice([0.75, 1.3]), random.uniform(0.09, 0.2)
        pan = random.uniform(-0.9, 0.9)
        for chirp in range(random.randint(2, 6)):
            dsp.add(mix, _glide(pace * 0.6, hertz, hertz * bend), start + chirp * pace, 0.85**chirp, pan)
            hertz *= random.uniform(0.94, 1.04)
    return dsp.reverb(mix, 1.5, 0.6)
