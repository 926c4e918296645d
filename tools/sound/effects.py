"""The sound effects. Each gives a stereo signal."""

import numpy as np

import dsp
import instruments as play
from score import hertz, pitch

FOUNDATION_SCALE = "C5 D5 E5 F5 G5 A5 B5 C6 D6 E6 F6 G6 C7".split()


def _burst(low, high, attack, decay, seed=0):
    seconds = attack + 6 * decay
    return dsp.faded(dsp.noise(seconds, low, high, seed) * np.exp(-dsp.timeline(seconds) / decay), attack, decay)


def _snap(mix, start, gain=1.0, seed=0):
    """A card meets the table: the flick of its edge, then its face on the felt."""
    dsp.add(mix, _burst(1800, 6000, 0.001, 0.005, seed), start, 0.7 * gain)
    dsp.add(mix, _burst(500, 2200, 0.002, 0.012, seed + 1), start + 0.008, 0.8 * gain)
    dsp.add(mix, _burst(110, 320, 0.003, 0.02, seed + 2), start + 0.008, 0.7 * gain)


def _clink(mix, start, frequency, gain=1.0, pan=0.0):
    t = dsp.timeline(0.35)
    modes = [(1, 1, 0.07), (1.51, 0.55, 0.05), (2.32, 0.35, 0.03), (2.9, 0.15, 0.02)]
    tone = sum(level * np.sin(dsp.TAU * frequency * ratio * t) * np.exp(-t / decay) for ratio, level, decay in modes)
    dsp.add(mix, dsp.faded(tone, 0.001, 0.1), start, gain, pan)


def _notes(mix, instrument, names, start, pace=0.0, held=0.2, gain=1.0):
    """Notes one after another, spread from left to right; a pace of 0 makes a chord."""
    names = names.split()
    for order, name in enumerate(names):
        pan = 0.7 * (order + 0.5) / len(names) - 0.35
        dsp.add(mix, instrument(hertz(pitch(name)), held), start + order * pace, gain, pan)


def card_slide():
    mix = dsp.silence(0.22)
    dsp.add(mix, dsp.faded(dsp.noise(0.15, 900, 3200), 0.05, 0.1), 0, 0.8)
    dsp.add(mix, dsp.faded(dsp.noise(0.13, 2500, 6500, seed=1), 0.08, 0.05), 0.03, 0.4)
    return mix


def card_place():
    mix = dsp.silence(0.2)
    _snap(mix, 0.004)
    return mix


def card_refused():
    mix = dsp.silence(1.4)
    _notes(mix, play.pizzicato, "A3 F3", 0.004, pace=0.1)
    return mix[:, : dsp.samples(0.6)]


def card_shuffle():
    mix = dsp.silence(0.7)
    random = np.random.RandomState(3)
    for card, progress in enumerate(np.linspace(0, 1, 20)):
        gain = (0.3 + 0.7 * np.sin(np.pi * progress)) * random.uniform(0.6, 1)
        _snap(mix, 0.004 + 0.48 * progress**0.8, gain, seed=3 * card)
    return mix


def foundation(note):
    mix = dsp.silence(1.8)
    _notes(mix, play.celesta, note, 0.004, gain=0.6)
    _notes(mix, play.marimba, note, 0.004)
    _snap(mix, 0.004, 0.2)
    return dsp.reverb(mix, 0.8, 0.2)[:, : dsp.samples(1.0)]


def win_fanfare():
    mix = dsp.silence(5.0)
    _notes(mix, play.harp, "C4 E4 G4 C5 E5 G5", 0.004, pace=0.05, gain=0.7)
    phrase = [
        ("G3 E4 G4", 0.30, 0.12),
        ("G3 E4 C5", 0.48, 0.12),
        ("C4 G4 E5", 0.66, 0.30),
        ("F3 A4 D5", 1.02, 0.12),
        ("F3 A4 F5", 1.20, 0.30),
        ("G3 B4 D5", 1.56, 0.12),
        ("G3 B4 F5", 1.74, 0.12),
        ("C3 G4 E5 G5", 1.92, 1.10),
    ]
    for chord, start, held in phrase:
        _notes(mix, play.horn, chord, start, held=held, gain=0.22)
    _notes(mix, play.celesta, "C6 E6 G6 C7 G6 E6 G6 C7", 1.92, pace=0.12, gain=0.45)
    return dsp.reverb(mix, 1.6, 0.35)


def win_popup():
    mix = dsp.silence(2.4)
    _notes(mix, play.celesta, "G5 C6 E6 G6", 0.004, pace=0.085)
    _notes(mix, play.harp, "C4 G4 E5", 0.17, pace=0.02, gain=0.6)
    return dsp.reverb(mix, 1.0, 0.3)


def bonus_count():
    """A loop with one tick for each step of the counting score."""
    mix = dsp.silence(1.6)
    _notes(mix, play.marimba, "C6 G6 E6 G6 " * 4, 0.02, pace=0.1)
    return mix


def coins():
    """A loop that may also be played once, so it is quiet where it begins and ends."""
    mix = dsp.silence(1.7)
    random = np.random.RandomState(8)
    for start in np.linspace(0.005, 1.3, 19):
        frequency = hertz(pitch(random.choice(["C7", "D7", "E7", "G7", "A7"])))
        _clink(mix, start + random.uniform(0, 0.04), frequency, random.uniform(0.45, 1), random.uniform(-0.6, 0.6))
    return mix


def cash_register():
    mix = dsp.silence(2.0)
    _snap(mix, 0.004, 0.8)
    _snap(mix, 0.07, 0.6, seed=5)
    _notes(mix, play.celesta, "E6 C7", 0.13, pace=0.015, gain=0.8)
    for order, frequency in enumerate([3136, 2637, 3520]):
        _clink(mix, 0.13 + 0.06 * order, frequency, 0.4)
    return dsp.reverb(mix, 0.7, 0.2)


def opponent_search():
    """A loop. It is played very softly, so it is an even tone that can be recorded loud."""
    mix = dsp.silence(2.4)
    _notes(mix, play.clarinet, "D5 A4 E5 A4 F#5 A4 E5 A4 D5 A4 E5 A4 G5 A4 E5 A4", 0, pace=0.15, held=0.13)
    return dsp.reverb(mix, 0.8, 0.2)


def opponent_found():
    mix = dsp.silence(2.2)
    _notes(mix, play.horn, "A3 E4 A4", 0.004, held=0.1, gain=0.3)
    _notes(mix, play.horn, "D4 F#4 A4 D5", 0.18, held=0.5, gain=0.3)
    _notes(mix, play.celesta, "D6 F#6 A6", 0.18, pace=0.07, gain=0.5)
    return dsp.reverb(mix, 1.1, 0.3)
