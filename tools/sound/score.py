"""A small notation for music, and its player.

Bars are separated by "|", and the steps of a bar share its time equally. A step is one of
    E5, F#4, Bb3    a note                     -    the step before goes on
    0 to 9          a note of the chord,       .    a rest
                    counted upwards            X    the whole chord, or a drum stroke
    B, F            the chord's bass, fifth    x    the same, softly
A part shorter than the piece repeats. Chords are written one word a bar ("Am7", "G/B"), or joined by "," to share it.
"""

import functools
import re
from dataclasses import dataclass
from typing import Callable

import numpy as np

import dsp

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
# Chords of four notes and more leave their root to the bass.
CHORD_INTERVALS = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "sus2": (0, 2, 7),
    "sus4": (0, 5, 7),
    "6": (4, 7, 9),
    "7": (4, 7, 10),
    "maj7": (4, 7, 11),
    "m6": (3, 7, 9),
    "m7": (3, 7, 10),
    "9": (2, 4, 7, 10),
    "maj9": (2, 4, 7, 11),
    "m9": (2, 3, 7, 10),
}
LOWEST_BASS = 38
STRUM_SECONDS = 0.012
TIMING_SLIP_SECONDS = 0.004


def _pitch_class(name):
    return SEMITONES[name[0]] + name.count("#") - name.count("b")


def _at_or_above(lowest, pitch_class):
    return lowest + (pitch_class - lowest) % 12


def pitch(name):
    """The MIDI number of a note such as "F#4"."""
    return _pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def hertz(midi):
    return 440 * 2 ** ((midi - 69) / 12)


def _pitches(step, chord, lowest):
    root, kind, bass = re.fullmatch(r"([A-G][#b]?)(\w*)(?:/(.+))?", chord).groups()
    voicing = sorted(_at_or_above(lowest, _pitch_class(root) + interval) for interval in CHORD_INTERVALS[kind])
    if step in ("X", "x"):
        return voicing
    if step == "B":
        return [_at_or_above(LOWEST_BASS, _pitch_class(bass or root))]
    if step == "F":
        return [_at_or_above(LOWEST_BASS, _pitch_class(root) + 7)]
    if step.isdigit():
        octave, place = divmod(int(step), len(voicing))
        return [voicing[place] + 12 * octave]
    return [pitch(step)]


def _events(notes, bar_count):
    """Each step that sounds, as [step, start, length], in bars."""
    bars = [bar.split() for bar in notes.split("|")]
    if bar_count % len(bars):
        raise ValueError(f"{len(bars)} bars do not fill {bar_count}: {notes}")
    events = []
    for number, steps in enumerate(bars * (bar_count // len(bars))):
        for place, step in enumerate(steps):
            if step == "-":
                events[-1][2] += 1 / len(steps)
            else:
                events.append([step, number + place / len(steps), 1 / len(steps)])
    return [event for event in events if event[0] != "."]


@dataclass(frozen=True)
class Voice:
    instrument: Callable
    notes: str
    level: float = 0  # Loudness in decibels against the melody.
    pan: float = 0
    lowest: str = "G3"  # Chords are built upwards from here.
    octave: int = 0
    verses: tuple = (0, 1)
    ring: float = 1  # Lets notes sound this many times their written length, like a pedal.
    drum: bool = False


@dataclass(frozen=True)
class Piece:
    """Two verses over the same chords, with a change of voices between them."""

    tempo: float
    beats: int
    chords: str
    voices: list
    swing: float = 0  # The part of a beat by which off-beats come late.
    room: float = 2.0
    wet: float = 0.35
    ambience: Callable = None
    ambience_level: float = -14
    quality: int = 2  # Of the Vorbis encoding.

    def render(self):
        random = np.random.RandomState(len(self.chords))
        mix = sum(_at_level(self._play(voice, random), voice.level) for voice in self.voices)
        mix = dsp.reverb(mix, self.room, self.wet)
        if self.ambience:
            mix += _at_level(self.ambience(mix.shape[1] / dsp.RATE), self.ambience_level)
        return mix

    def _seconds(self, bars):
        beat = bars * self.beats
        return (beat // 1 + np.interp(beat % 1, [0, 0.5, 1], [0, 0.5 + self.swing, 1])) * 60 / self.tempo

    def _play(self, voice, random):
        bars = [bar.split(",") for bar in self.chords.split()]
        instrument = functools.cache(voice.instrument)
        # Whole tenths of a second, because a length without large prime factors transforms much faster.
        mix = dsp.silence(round(self._seconds(2 * len(bars)), 1))
        for verse in voice.verses:
            for step, start, length in _events(voice.notes, len(bars)):
                chords = bars[int(start)]
                chord = chords[int(start % 1 * len(chords))]
                onset = self._seconds(verse * len(bars) + start) + random.normal(0, TIMING_SLIP_SECONDS)
                held = round((self._seconds(start + length) - self._seconds(start)) * voice.ring, 2)
                gain = random.uniform(0.8, 1) * (0.55 if step == "x" else 1) * (1.15 if start % 1 == 0 else 1)
                pitches = _pitches(step, chord, pitch(voice.lowest))
                for order, midi in enumerate(pitches[:1] if voice.drum else pitches):
                    tone = instrument(hertz(midi + 12 * voice.octave), held)
                    dsp.add(mix, tone, onset + order * STRUM_SECONDS, gain, voice.pan)
        return mix


def _at_level(mix, level):
    return mix * dsp.amplitude(level - dsp.overall_loudness(mix))
