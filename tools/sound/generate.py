"""Synthesises every sound effect and soundtrack into resources/, then decodes each file and checks it."""

import argparse
import functools
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import numpy as np

import dsp
import effects
from soundtracks import SOUNDTRACKS

RESOURCES = Path(__file__).resolve().parents[2] / "resources"
FULL_SCALE = 32767
LIMITER_CEILING = dsp.amplitude(-2)
HIGHEST_PEAK = dsp.amplitude(-0.3)
LOUDEST_EDGE = dsp.amplitude(-46)
LOUDNESS_TOLERANCE = 1.0
MUSIC_LOUDNESS = -31


@dataclass(frozen=True)
class Clip:
    path: str
    render: Callable
    gain: float  # The gain at which the game plays it.
    loudness: float  # In LUFS, as heard at that gain.
    loops: bool = False
    measure: Callable = dsp.momentary_loudness
    quality: int = 5

    def heard_loudness(self, signal):
        return self.measure(signal) + dsp.decibels(self.gain)


def soundtrack(number, piece, gain):
    path = f"Soundtracks/track_{number}"
    return Clip(path, piece.render, gain, MUSIC_LOUDNESS, True, dsp.overall_loudness, piece.quality)


CLIPS = [
    Clip("Sounds/card-slide", effects.card_slide, 1, -29),
    Clip("Sounds/card-place", effects.card_place, 1, -29),
    Clip("Sounds/card-refused", effects.card_refused, 0.8, -28),
    Clip("Sounds/card-shuffle", effects.card_shuffle, 1, -28),
    *(
        Clip(f"Sounds/foundation-{number}", functools.partial(effects.foundation, note), 0.35, -26)
        for number, note in enumerate(effects.FOUNDATION_SCALE, 1)
    ),
    Clip("Sounds/win-animazione-carte", effects.win_fanfare, 0.15, -25.5),
    # The end dialogs of a game play it at 0.2; the rarer dialog of a completed month at 0.5 is meant to be louder.
    Clip("Sounds/win-popup", effects.win_popup, 0.2, -26),
    Clip("Sounds/win-bonus", effects.bonus_count, 0.15, -29, loops=True),
    Clip("Sounds/win-coins", effects.coins, 0.5, -26, loops=True),
    Clip("Sounds/win-coin-cash-reg", effects.cash_register, 0.5, -24),
    Clip("Sounds/ricerca-avversario", effects.opponent_search, 0.05, -33, loops=True),
    Clip("Sounds/sfida-iniziata", effects.opponent_found, 0.2, -25),
    *(soundtrack(number, piece, gain) for number, (piece, gain) in enumerate(SOUNDTRACKS, 1)),
]


def master(clip):
    signal = clip.render()
    if not clip.loops:
        signal = dsp.faded(signal, 0.004, 0.2 * signal.shape[1] / dsp.RATE)
    # The second round makes up for what the limiter took in the first.
    for _ in range(2):
        signal = dsp.limited(signal * dsp.amplitude(clip.loudness - clip.heard_loudness(signal)), LIMITER_CEILING)
    return signal


def encode(signal, file, quality):
    file.parent.mkdir(parents=True, exist_ok=True)
    pcm = np.round(signal.T * FULL_SCALE).astype("<i2").tobytes()
    options = ["--quiet", "--raw", f"--raw-rate={dsp.RATE}", "--serial=1", f"--quality={quality}"]
    subprocess.run(["oggenc", *options, f"--output={file}", "-"], input=pcm, check=True)


def decode(file):
    pcm = subprocess.run(["oggdec", "--quiet", "--raw", "--output=-", file], stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(pcm, "<i2").reshape(-1, 2).T / FULL_SCALE


def clicks_at_seam(signal):
    """Whether the wave bends more sharply where the loop closes than anywhere in the 50 ms on either side."""
    reach = dsp.samples(0.05)
    bends = np.abs(np.diff(np.hstack([signal[:, -reach:], signal[:, :reach]]), n=2)).max(axis=0)
    seam = [reach - 2, reach - 1]
    return bends[seam].max() > max(np.delete(bends, seam).max(), LOUDEST_EDGE)


def check(clip, signal):
    """Prints the clip's figures and faults, and tells whether it has none."""
    peak, heard = np.abs(signal).max(), clip.heard_loudness(signal)
    faults = {
        "CLIPS": peak > HIGHEST_PEAK,
        "CLICKS": clicks_at_seam(signal) if clip.loops else np.abs(signal[:, [0, -1]]).max() > LOUDEST_EDGE,
        "WRONG LOUDNESS": abs(heard - clip.loudness) > LOUDNESS_TOLERANCE,
    }
    verdict = ", ".join(name for name, found in faults.items() if found) or "ok"
    seconds = signal.shape[1] / dsp.RATE
    print(f"{clip.path:28} {seconds:5.1f} s  peak {dsp.decibels(peak):5.1f} dB  heard {heard:5.1f} LUFS  {verdict}")
    return not any(faults.values())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("name", nargs="?", default="", help="only the clips whose path contains this")
    parser.add_argument("--check", action="store_true", help="check the files as they are, without writing")
    arguments = parser.parse_args()
    chosen = [clip for clip in CLIPS if arguments.name in clip.path]
    if not chosen:
        parser.error(f"no clip is named {arguments.name}")

    all_sound = True
    for clip in chosen:
        file = RESOURCES / f"{clip.path}.ogg"
        if not arguments.check:
            encode(master(clip), file, clip.quality)
        all_sound &= check(clip, decode(file))
    return 0 if all_sound else 1


if __name__ == "__main__":
    sys.exit(main())
