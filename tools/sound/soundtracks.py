"""The eleven soundtracks, in the notation of score.py."""

import ambiences
import instruments as play
from score import Piece, Voice


def _melody(notes, first, second, second_octave=0):
    """The tune on one instrument in the first verse and on another in the second."""
    return [
        Voice(first, notes, pan=0.1, verses=(0,)),
        Voice(second, notes, pan=-0.1, verses=(1,), octave=second_octave),
    ]


def _drum(instrument, notes, level, pan, verses=(0, 1)):
    return Voice(instrument, notes, level, pan, verses=verses, drum=True)


# C major: piano, joined by strings.
MORNING_LIGHT = Piece(
    tempo=80,
    beats=4,
    chords="C G/B Am7 F C/E Dm7 F Gsus4,G  Am Em7 F C/E Dm7 Am F,G C",
    voices=[
        Voice(
            play.piano,
            """E5 - - G5 - - D5 E5 | D5 - - - B4 - G4 - | C5 - - E5 - - B4 C5 | A4 - - - - - . . |
            G4 - C5 - E5 - G5 - | F5 - - E5 D5 - A4 - | C5 - - A4 C5 - E5 - | D5 - - - - - . . |
            A5 - - G5 E5 - C5 E5 | G5 - - - - - E5 D5 | C5 - F5 - A5 - G5 F5 | G5 - - - E5 - . . |
            F5 - - E5 D5 - F5 - | E5 - - D5 C5 - A4 - | A4 - C5 - B4 - D5 - | C5 - - - - - . .""",
            pan=0.15,
        ),
        Voice(play.piano, ". 0 1 2 3 2 1 2", -5, -0.2, lowest="E3", ring=2),
        Voice(play.piano, "B", -7, -0.1),
        Voice(play.strings, "X X", -10, 0.35, verses=(1,)),
    ],
    room=2.4,
)

# F major: bossa nova.
SEASIDE_CAFE = Piece(
    tempo=112,
    beats=4,
    chords="Fmaj7 Dm9 Gm7 C9 Am7 D7 Gm9 C7  Bbmaj7 Bbm6 Am7 Dm7 G9 Gm7,C7 F6 Gm7,C9",
    voices=[
        *_melody(
            """. A4 - C5 E5 - - D5 | - - - A4 - - . . | . Bb4 - D5 F5 - - E5 | - - - D5 - - . . |
            . C5 - E5 G5 - E5 C5 | F#5 - - D5 - - C5 - | Bb4 - - A4 - Bb4 D5 - | C5 - - - - - . . |
            . D5 F5 A5 - - F5 - | G5 - - F5 - - Db5 - | C5 - - E5 - G5 - E5 | F5 - - - - - . . |
            . D5 - B4 D5 - F5 - | D5 - - Bb4 G4 - E4 G4 | F4 - - - - - - - | .""",
            play.flute,
            play.electric_piano,
        ),
        Voice(play.nylon_guitar, "X - . X - . x - | . X - . X - x -", -4, -0.35),
        Voice(play.bass, "B - - B F - - F | B - - B B - - B", -5),
        _drum(play.shaker, "X x x X x x X x", -20, 0.5),
        _drum(play.woodblock, "X . . X . . X . | . . X . . X . .", -20, -0.5, verses=(1,)),
    ],
    room=1.3,
    wet=0.25,
)

# E flat major: a lullaby in three.
MUSIC_BOX = Piece(
    tempo=90,
    beats=3,
    chords="Eb Gm Ab Eb Cm Fm Bbsus4 Bb  Ab Bb Gm Cm Fm Abm Eb/Bb,Bb,Bb Eb",
    voices=[
        *_melody(
            """G5 - Bb5 - Eb6 - | D6 - - C6 Bb5 - | C6 - Ab5 - Eb5 F5 | G5 - - - - - |
            Eb5 G5 C6 - Bb5 - | Ab5 - - G5 F5 - | Eb5 - F5 - Bb5 - | F5 - - - - - |
            C6 - Eb6 - C6 - | D6 - F6 - D6 C6 | Bb5 - D6 - Bb5 G5 | C6 - - - G5 - |
            Ab5 - C6 - F6 - | Eb6 - - B5 Ab5 - | G5 - F5 - D5 - | Eb5 - - - - -""",
            play.music_box,
            play.celesta,
        ),
        Voice(play.music_box, "0 1 2 3 2 1", -7, -0.4, lowest="Bb3"),
        Voice(play.harp, "B", -10, 0.2, octave=1),
        Voice(play.glass, "X X X", -13, 0.4, verses=(1,)),
    ],
    room=2.6,
    wet=0.4,
)

# B flat major: slow swing.
LATE_LOUNGE = Piece(
    tempo=96,
    beats=4,
    swing=0.15,
    chords="Bbmaj7 Gm7 Cm9 F7 Dm7 G7 Cm7 F9  Fm7,Bb7 Ebmaj7 Ab9 Dm7 Gm7 C9 Cm7,F7 Bb6",
    voices=[
        *_melody(
            """. F4 A4 C5 D5 - - A4 | Bb4 - - - . . G4 Bb4 | D5 - Eb5 D5 - Bb4 G4 A4 | - - - - . . . . |
            . A4 C5 E5 F5 - - D5 | B4 - - D5 - F5 E5 D5 | Eb5 - - C5 G4 - Bb4 C5 | - - - - . . . . |
            . C5 Eb5 G5 F5 - D5 Bb4 | G5 - - - - - F5 Eb5 | Gb5 - - Eb5 C5 - Bb4 - | A4 - C5 F5 - - . . |
            . D5 F5 D5 Bb4 - G4 - | E5 - - D5 - - G4 Bb4 | Eb5 - C5 G4 A4 - C5 Bb4 | - - - - - - . .""",
            play.vibraphone,
            play.piano,
        ),
        Voice(play.electric_piano, "X - - x - - . . | . x - - X - - .", -6, -0.35, lowest="F3"),
        Voice(play.bass, "B F B F", -5, verses=(1,)),
        Voice(play.bass, "B - - - B - - F", -5, verses=(0,)),
        _drum(play.brush, "x . X x x . X x", -18, 0.45),
    ],
    room=1.5,
    wet=0.28,
)

# D dorian: harp and flute in six-eight, with birds.
FOREST_PATH = Piece(
    tempo=50,
    beats=2,
    chords="Dm C Dm Am F C G Am  F G Dm Am F C G,Am Dm",
    voices=[
        *_melody(
            """D5 - E5 F5 - A5 | G5 - E5 C5 - - | D5 E5 F5 A5 - F5 | E5 - - - - . |
            F5 - G5 A5 - C6 | G5 - - E5 F5 G5 | B5 - G5 D5 - B4 | A4 - - - - . |
            C6 - A5 F5 G5 A5 | B5 - - G5 - - | A5 - F5 D5 E5 F5 | E5 - C5 A4 - - |
            A4 C5 F5 A5 - F5 | G5 - E5 C5 - E5 | D5 - B4 C5 - E5 | D5 - - - - .""",
            play.harp,
            play.flute,
        ),
        Voice(play.harp, "0 1 2 3 2 1 | 0 2 3 4 3 2", -4, -0.35, lowest="F3"),
        Voice(play.strings, "B", -10, 0.2),
    ],
    room=2.6,
    wet=0.4,
    ambience=ambiences.birds,
    ambience_level=-13,
)

# A minor: kalimba in the rain.
RAINY_WINDOW = Piece(
    tempo=90,
    beats=4,
    chords="Am7 Am7 Fmaj7 Fmaj7 Dm7 Em7 Am7 Asus2  Fmaj7 G6 Em7 Am7 Dm9 Fmaj7 Esus4 Em7",
    voices=[
        *_melody(
            """E5 - A4 C5 - E5 - D5 | C5 - A4 - - - . . | E5 - A4 C5 - E5 - G5 | A5 - E5 - - - . . |
            F5 - D5 A4 - C5 - D5 | E5 - B4 G4 - B4 - D5 | C5 - B4 A4 - G4 - A4 | - - - - . . . . |
            A5 - G5 E5 - C5 - E5 | D5 - E5 B4 - - . . | G5 - E5 D5 - B4 - D5 | C5 - E5 A4 - - . . |
            A4 D5 E5 F5 - E5 - D5 | C5 - A4 C5 - E5 - - | B4 - A4 B4 - E5 - - | D5 - B4 G4 - - . .""",
            play.kalimba,
            play.electric_piano,
        ),
        Voice(play.kalimba, "0 . 2 . 1 . 2 1", -7, 0.45, lowest="A3"),
        Voice(play.glass, "X", -9, -0.35),
        Voice(play.bass, "B - - - - - B -", -8),
    ],
    room=2.2,
    ambience=ambiences.rain,
    ambience_level=-12,
)

# G major: finger-picked guitars.
FRONT_PORCH = Piece(
    tempo=100,
    beats=4,
    swing=0.05,
    chords="G G C G Em C Dsus4 D  C D G Em Am C G,D G",
    voices=[
        *_melody(
            """D4 E4 G4 - B4 - - A4 | B4 D5 - B4 G4 - - - | E4 G4 A4 - C5 - B4 A4 | B4 - - - - - . . |
            B4 D5 E5 - G5 - E5 D5 | E5 - C5 G4 - - E4 G4 | A4 - - G4 A4 - D5 - | A4 - - - - - . . |
            E5 - - G5 - E5 C5 - | D5 - - F#5 - D5 A4 - | B4 D5 G5 - D5 - B4 A4 | G4 - E4 - - - . . |
            A4 - C5 E5 - - C5 A4 | G4 - E4 G4 - C5 - - | B4 - G4 - A4 - F#4 - | G4 - - - - - . .""",
            play.steel_guitar,
            play.accordion,
        ),
        Voice(play.steel_guitar, ". 2 0 1 . 2 0 1 | 2 . 0 1 . 2 0 .", -5, -0.4, lowest="E3"),
        Voice(play.nylon_guitar, "B F", -6),
        _drum(play.brush, ". X . X", -20, 0.4, verses=(1,)),
    ],
    room=1.2,
    wet=0.22,
)

# A major: marimba and hand drums.
ISLAND_BREEZE = Piece(
    tempo=105,
    beats=4,
    chords="A D E A F#m Bm D E  D E C#m F#m Bm E A,D A",
    voices=[
        *_melody(
            """C#5 . E5 A5 . E5 C#5 . | D5 . F#5 A5 . . F#5 . | G#5 . E5 B4 . D5 . B4 | C#5 . A4 . . . . . |
            A4 . C#5 F#5 . E5 C#5 . | D5 . B4 F#5 . . D5 . | F#5 F#5 . E5 D5 . A4 . | B4 . . E5 . . . . |
            . A5 . F#5 A5 . B5 A5 | G#5 . . E5 . . B4 . | . G#5 . E5 G#5 . A5 G#5 | F#5 . . C#5 . . A4 . |
            B4 D5 F#5 . D5 . B4 . | E5 . G#5 B5 . G#5 E5 D5 | C#5 . E5 . D5 . B4 . | A4 . . . . . . .""",
            play.marimba,
            play.celesta,
        ),
        Voice(play.marimba, ". x . X . x . X", -7, -0.4),
        Voice(play.bass, "B - - F - - B -", -5),
        _drum(play.shaker, "x X x X x X x X", -21, 0.55),
        _drum(play.hand_drum, "X . . x . . X x | X . . x . x X .", -14, 0.3),
    ],
    room=1.4,
    wet=0.25,
)

# E minor pentatonic: koto and flute.
PAPER_LANTERNS = Piece(
    tempo=64,
    beats=4,
    chords="Em7 Asus2 Em7 Dsus2 G6 Asus4 Bm7 Esus4  G Dsus2 Asus2,Bm7 Em",
    voices=[
        *_melody(
            """B4 - - - E5 - D5 B4 | A4 - - B4 - - . . | G4 A4 B4 - D5 - E5 G5 | E5 - - - - - . . |
            G5 - - E5 D5 - B4 D5 | E5 - D5 A4 - - . . | B4 - D5 - B4 A4 G4 A4 | B4 - - - - - . . |
            D5 - G5 - B5 - A5 G5 | A5 - - E5 D5 - . . | E5 - B4 A4 B4 - D5 - | E5 - - - - - . .""",
            play.koto,
            play.flute,
        ),
        Voice(play.koto, "0 2 3 . . . 2 . | 0 1 2 . . 4 3 2", -6, -0.4, lowest="E3"),
        Voice(play.glass, "B", -11),
        Voice(play.celesta, ". | . . . . . . 5 3", -15, 0.6, lowest="B4"),
    ],
    room=3.0,
    wet=0.45,
)

# D flat major: slow chords over the surf. It is played at the lowest gain, so it has no sharp peaks to get in the way.
OCEAN_DRIFT = Piece(
    tempo=50,
    beats=4,
    chords="Db Gbmaj7 Bbm7 Absus4 Gb Db/F Ebm7 Absus2",
    voices=[
        *_melody(
            """F5 - Ab5 - | Bb5 - - F5 | Db5 - F5 Ab5 | Eb5 - - - |
            Db5 - Gb5 Bb5 | Ab5 - - F5 | Gb5 - Db5 Bb4 | Eb5 - - -""",
            play.glass,
            play.strings,
            second_octave=-1,
        ),
        Voice(play.strings, "X", -2, -0.5, lowest="F3"),
        Voice(play.glass, "X", -5, 0.5, lowest="Db4"),
        Voice(play.glass, "B", -7),
        Voice(play.vibraphone, ". 0 1 2 . 3 2 .", -10, 0.3, lowest="Ab4"),
    ],
    room=4.5,
    wet=0.6,
    ambience=ambiences.waves,
    ambience_level=-5,
    quality=4,  # No attack at the seam hides the coding noise there.
)

# G minor, turning to its relative major: a waltz.
CAROUSEL_WALTZ = Piece(
    tempo=128,
    beats=3,
    chords="Gm Gm Cm Cm D7 D7 Gm D7  Gm G7 Cm Cm Gm D7 Gm F7  Bb Bb F7 F7 Eb Bb Cm D7",
    voices=[
        *_melody(
            """D4 G4 Bb4 | D5 - - C5 Bb4 A4 | G4 - C5 | Eb5 - - | D5 - C5 A4 F#4 A4 | C5 - A4 | Bb4 - - A4 G4 Bb4 |
            A4 - . | D4 G4 Bb4 | D5 - - B4 D5 F5 | Eb5 - C5 | G5 - - F5 Eb5 C5 | D5 - Bb4 | C5 - A4 - F#4 A4 |
            G4 - - | . A4 C5 | D5 - F5 | Bb5 - - A5 G5 F5 | Eb5 - C5 | A4 C5 F5 | G5 - - F5 Eb5 G5 | F5 D5 Bb4 |
            Eb5 - - D5 C5 G4 | A4 - .""",
            play.clarinet,
            play.accordion,
        ),
        Voice(play.pizzicato, ". X x", -6, -0.4),
        Voice(play.bass, "B . . | F . .", -6),
        Voice(play.celesta, ". | . . 0 1 2 3", -14, 0.5, lowest="G5", verses=(1,)),
    ],
    room=1.7,
    wet=0.3,
)

# In track order, each with the gain at which the game plays it. The last track keeps the gain of the one played
# before it, and is mastered for the gain that the game starts with.
SOUNDTRACKS = [
    (MORNING_LIGHT, 0.5),
    (SEASIDE_CAFE, 0.35),
    (MUSIC_BOX, 0.4),
    (LATE_LOUNGE, 0.4),
    (FOREST_PATH, 0.25),
    (RAINY_WINDOW, 0.3),
    (FRONT_PORCH, 0.9),
    (ISLAND_BREEZE, 0.3),
    (PAPER_LANTERNS, 0.4),
    (OCEAN_DRIFT, 0.1),
    (CAROUSEL_WALTZ, 0.5),
]
