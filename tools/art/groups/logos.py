"""The game's name in its own rounded lettering, alone and under the emblem."""

from illustration import props
from illustration.brush import CREAM, GOLD, RED, blob, darker, join, label, picture, sparkle
from illustration.playing_cards import HEART, pip
from svg import place, stroke

EDGE = "#0F4F35"
E = "M2-27H50C50-62 0-62 0-26C0 2 32 6 47-7"
L = "M0-86V-16Q0 0 14 0"
# Each letter is one line, with the distance to the next letter.
LETTERS = (
    ("M0 0V-84H24C60-84 60-38 24-38H0M24-38Q38-4 54 0", 79),
    (E, 78),
    ("M0 0V-52M0-28C4-60 46-62 46-28V0", 74),
    ("M52-86V0M52-26A26 26 0 0 0 0-26A26 26 0 0 0 52-26", 80),
    (E, 78),
    (L, 39),
    (L, 38),
    ("M56-27A28 28 0 0 0 0-27A28 28 0 0 0 56-27", 56),
)


def wordmark():
    """The name, centred on x = 0 and standing on y = 0."""

    def layer(colour, width, drop=0):
        x, letters = -sum(advance for _, advance in LETTERS) / 2, []
        for data, advance in LETTERS:
            letters.append(place(x, drop, stroke(data, colour, width)))
            x += advance
        return join(*letters)

    return join(
        stroke("M-240-26H240", EDGE, 50),
        layer(EDGE, 42, 7),
        layer(EDGE, 42),
        layer("#E8930C", 20, 5),
        layer(GOLD, 20, 1),
        layer(CREAM, 15, -2),
        pip(HEART, 233, -25, 1.15, "#FF6B5E"),
    )


def logo(caption):
    ribbon = "M-190-22H190L174 0L190 22H-190L-174 0Z"
    return picture(
        640,
        400,
        place(320, 128, props.app_emblem(), scale=2.35),
        *(sparkle(x, y, size, GOLD) for x, y, size in ((150, 120, 18), (182, 66, 10), (490, 104, 15), (462, 54, 9))),
        place(
            320, 368, blob(ribbon, RED), label(caption, 0, 11, 26, darker(RED, 0.5)), label(caption, 0, 9, 26, CREAM)
        ),
        place(320, 310, wordmark()),
    )


def generate():
    yield "LogoIntro/wordmark.svg", picture(640, 170, place(320, 124, wordmark(), scale=1.05))
    yield "LogoIntro/Logo-internazionale.svg", logo("S O L I T A I R E")
    yield "LogoIntro/LogoRendelloVarenzo.svg", logo("SOLITARIO · VARENZO")
