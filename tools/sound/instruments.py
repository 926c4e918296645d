"""Synthetic instruments. Each takes a frequency and how long the note is held, and gives a mono signal."""

import numpy as np

from dsp import RATE, TAU, faded, noise, timeline

HIGHEST_PARTIAL = 10000


def _ringing(hertz, partials, seconds, attack=0.003, release=0.15):
    """A struck or plucked body; each partial is (frequency ratio, strength, decay time)."""
    t = timeline(seconds + release)
    tone = sum(
        strength * np.sin(TAU * hertz * ratio * t) * np.exp(-t / decay)
        for ratio, strength, decay in partials
        if hertz * ratio < HIGHEST_PARTIAL
    )
    return faded(tone, attack, release)


def _with_knock(tone, low, high, strength):
    knock = faded(noise(0.03, low, high), 0.001, 0.029)
    tone[: len(knock)] += strength * knock
    return tone


def _string(hertz, plucked_at, dullness, decay, stiffness=0.0):
    """The partials of a string: low strings ring longer, and high partials die first."""
    decay *= (261 / hertz) ** 0.5
    return [
        (n * np.sqrt(1 + stiffness * n * n), np.sin(np.pi * n * plucked_at) / n**dullness, decay / (0.7 + 0.3 * n))
        for n in range(1, 17)
    ]


def _sustained(hertz, seconds, strengths, vibrato, rate=5.0):
    """A blown or bowed tone, whose vibrato sets in after the start."""
    t = timeline(seconds)
    bend = vibrato * np.sin(TAU * rate * t) * np.minimum(t / 0.6, 1)
    phase = TAU * np.cumsum(hertz * (1 + bend)) / RATE
    return sum(s * np.sin(n * phase) for n, s in enumerate(strengths, 1) if hertz * n < HIGHEST_PARTIAL)


def _ensemble(hertz, seconds, strengths, vibrato, spread):
    players = [(0, 1.0, 5.1), (-spread, 0.45, 4.4), (spread * 1.3, 0.4, 5.7)]
    return sum(
        level * _sustained(hertz * (1 + detune), seconds, strengths, vibrato, rate) for detune, level, rate in players
    )


def piano(hertz, held):
    prompt = _string(hertz, 0.12, 1.9, 0.55, stiffness=0.0003)
    lingering = [(ratio * 1.0009, strength * 0.5, decay * 5) for ratio, strength, decay in prompt]
    return _with_knock(_ringing(hertz, prompt + lingering, held, 0.004, 0.4), 100, 700, 0.015)


def electric_piano(hertz, held):
    t = timeline(held + 0.2)
    phase = TAU * hertz * t
    tone = np.sin(phase + (0.35 + 1.1 * np.exp(-t / 0.35)) * np.sin(phase))
    tine = 0.05 * np.sin(7 * phase) * np.exp(-t / 0.06)
    return faded((tone + tine) * np.exp(-t / 1.8), 0.004, 0.2)


def nylon_guitar(hertz, held):
    return _with_knock(_ringing(hertz, _string(hertz, 0.21, 1.8, 0.9), held, release=0.2), 90, 260, 0.04)


def steel_guitar(hertz, held):
    return _with_knock(_ringing(hertz, _string(hertz, 0.15, 1.4, 1.2, 0.00005), held, release=0.7), 90, 260, 0.03)


def harp(hertz, held):
    return _ringing(hertz, _string(hertz, 0.38, 2.0, 1.1), max(held, 1.2), 0.005, 1.0)


def koto(hertz, held):
    return _with_knock(_ringing(hertz, _string(hertz, 0.11, 1.25, 0.7), held, 0.002, 1.0), 500, 2000, 0.015)


def pizzicato(hertz, _held):
    return _ringing(hertz, _string(hertz, 0.27, 1.6, 0.17), 0.5, 0.006)


def bass(hertz, held):
    return _ringing(hertz, _string(hertz, 0.2, 1.9, 0.5), held, 0.01, 0.1)


def music_box(hertz, _held):
    return _ringing(hertz, [(1, 1, 0.75), (2, 0.1, 0.4), (6.27, 0.14, 0.09)], 1.6, 0.001, 0.8)


def celesta(hertz, _held):
    return _ringing(hertz, [(1, 1, 0.5), (2, 0.2, 0.25), (3, 0.05, 0.15), (4.02, 0.1, 0.08)], 1.0, 0.002, 0.6)


def vibraphone(hertz, held):
    tone = _ringing(hertz, [(1, 1, 1.7), (4, 0.2, 0.3), (10, 0.03, 0.05)], held, release=0.5)
    return tone * (0.85 + 0.15 * np.cos(TAU * 4.6 * np.arange(len(tone)) / RATE))


def marimba(hertz, _held):
    partials = [(1, 1, 0.3 * (440 / hertz) ** 0.6), (3.98, 0.28, 0.055), (9.9, 0.06, 0.015)]
    return _with_knock(_ringing(hertz, partials, 0.9, 0.002, 0.3), 300, 1200, 0.03)


def kalimba(hertz, _held):
    partials = [(1, 1, 0.55), (2, 0.07, 0.25), (5.9, 0.16, 0.04)]
    return _with_knock(_ringing(hertz, partials, 1.3, 0.002, 0.5), 150, 600, 0.06)


def flute(hertz, held):
    seconds = held + 0.08
    breath = 0.03 * noise(seconds, hertz, hertz * 3)
    return faded(_sustained(hertz, seconds, [1, 0.28, 0.12, 0.04, 0.015], 0.004) + breath, 0.07, 0.16)


def clarinet(hertz, held):
    return faded(_sustained(hertz, held + 0.04, [1, 0.04, 0.45, 0.06, 0.2, 0.03, 0.06], 0.0015), 0.04, 0.11)


def accordion(hertz, held):
    return faded(_ensemble(hertz, held + 0.03, [n**-1.5 for n in range(1, 9)], 0, 0.004), 0.05, 0.1)


def horn(hertz, held):
    return faded(_ensemble(hertz, held + 0.08, [1, 0.7, 0.45, 0.25, 0.12, 0.06, 0.03], 0.002, 0.002), 0.025, 0.14)


def strings(hertz, held):
    return faded(_ensemble(hertz, held + 0.7, [n**-1.6 for n in range(1, 11)], 0.003, 0.003), 0.55, 0.9)


def glass(hertz, held):
    return faded(_ensemble(hertz, held + 1.0, [1, 0.2, 0.07, 0.03], 0.001, 0.002), 0.7, 1.2)


def shaker(_hertz, _held):
    return faded(noise(0.08, 4500, 8000), 0.015, 0.065)


def brush(_hertz, _held):
    return faded(noise(0.3, 1800, 6000) * np.exp(-timeline(0.3) / 0.07), 0.008, 0.1)


def woodblock(_hertz, _held):
    return _ringing(830, [(1, 1, 0.018), (2.4, 0.4, 0.008)], 0.06, 0.001, 0.04)


def hand_drum(_hertz, _held):
    return _with_knock(_ringing(175, [(1, 1, 0.08), (1.6, 0.4, 0.04), (2.3, 0.2, 0.02)], 0.25), 400, 1800, 0.08)
