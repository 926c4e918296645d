"""The four motifs of each table pattern, about 44 across. They take their white pen from the group they are put in."""

from cards.shapes import DIAMONDS, SPADES, SUITS, leaf, pip, symmetric
from svg import around, circle, ellipse, group, mirrored, path, place, rect, star

WHITE = "#FFFFFF"


def pen(*children, **attributes):
    return group(
        *children,
        fill="none",
        stroke=WHITE,
        stroke_width=2.4,
        stroke_linecap="round",
        stroke_linejoin="round",
        **attributes
    )


def _solid(*children):
    return group(*children, fill=WHITE, stroke="none")


def _dots(radius, *centres):
    return _solid(*(circle(x, y, radius) for x, y in centres))


def _suit(suit, size=34):
    return _solid(pip(suit, 0, 0, size))


_PAW = _solid(
    path(symmetric("M0 -2C-7 -2 -8 4 -11 7C-15 13 -8 17 0 14")),
    mirrored(ellipse(5.4, -11, 4, 5.6), ellipse(14, -3, 3.6, 5)),
)

_BABY = (
    path(
        "M-18 1Q-12 5 -3 2C-9 -4 -6 -16 4 -16C10 -16 13 -12 13 -9L20 -8Q18 -3 11 -3L10 1C19 6 15 17 4 17H-4C-14 17 -18 10 -18 1ZM-7 8Q-1 13 5 8"
    )
    + _dots(1.6, (6, -9)),
    path(symmetric("M0 -21Q-3 -21 -3 -16Q-7 -14 -7 -10L-9 -10L-9 -5L-8 -5L-8 16Q-8 20 -4 20L0 20"))
    + path("M-8 -5H8M-7 -10H7M-8 2H-2M-8 8H-2M-8 14H-2"),
    circle(0, 2, 15)
    + mirrored(path("M6 -12C7 -22 22 -16 14 -5"), path("M0 4V7Q2 11 5 8"))
    + _dots(1.8, (-6, -1), (6, -1), (0, 4)),
    path("M0 -2V-17A16 16 0 0 0 -16 -2H14V-9Q15 -13 20 -13M-16 -2Q-15 10 -4 10H3Q14 10 14 -2M0 -2L-10 -13")
    + circle(-8, 16, 3.6)
    + circle(7, 16, 3.6),
)
_BEACH = (
    path(
        "M-20 -1A20 18 0 0 1 20 -1Q13 -6 7 -1Q0 -6 -7 -1Q-13 -6 -20 -1ZM-7 -1Q-7 -14 0 -19Q7 -14 7 -1M0 -3V20M-8 20H8"
    ),
    star(5, 19, 9) + around(5, _dots(1.3, (0, -7))),
    path("M0 -20V10M0 -18Q14 -8 16 5H0M-5 -11L-15 5H-5ZM-18 10H18L12 18H-12Z"),
    path(symmetric("M0 -16Q-5 -19 -8 -13Q-15 -14 -15 -7Q-21 -4 -17 2L-6 11L-8 17L0 17"))
    + mirrored(path("M3 9L7 -10M6 9L13 -4")),
)
_DOG = (
    _PAW,
    path(symmetric("M0 -4L-10 -4C-13 -14 -25 -7 -18 0C-25 7 -13 14 -10 4L0 4")),
    path(symmetric("M0 -15Q-10 -15 -11 -6L-11 5Q-11 16 0 16"))
    + mirrored(_solid(path("M7 -15C18 -18 24 0 19 6C14 9 11 0 10 -7Z")), path("M0 5V8Q3 12 6 9"))
    + _dots(1.7, (-5, -3), (5, -3))
    + _solid(ellipse(0, 4, 3.4, 2.4)),
    path("M-19 -2L0 -18L19 -2M-14 -6V17H14V-6M-6 17V7A6 6 0 0 1 6 7V17"),
)
_POKER = (
    circle(0, 0, 18) + circle(0, 0, 10.6) + around(6, _solid(rect(-3, -18, 6, 7))) + _suit(DIAMONDS, 11),
    rect(-14, -14, 28, 28, 5) + _dots(2.5, (-7, -7), (7, -7), (0, 0), (-7, 7), (7, 7)),
    place(4, 0, rect(-11, -16, 22, 32, 3), _suit(SPADES, 14), rotate=10)
    + path("M-6 -16L-18 -12Q-20 -11 -19.4 -9L-12 14L-10 15"),
    path("M-15 10L-18 -9L-8 -1L0 -14L8 -1L18 -9L15 10ZM-14 15H14") + _dots(2.6, (-18, -11), (0, -16), (18, -11)),
)
_FRUIT = (
    circle(-10, 11, 7)
    + circle(10, 9, 7)
    + path("M-9 4Q-6 -10 3 -17Q8 -8 9 2")
    + _solid(place(3, -17, leaf(15, 6), rotate=98)),
    path(symmetric("M0 -7C-20 -16 -21 10 -8 17Q-4 19 0 17"))
    + path("M0 -7Q0 -13 -3 -17")
    + _solid(place(1, -12, leaf(13, 5), rotate=55)),
    path("M-20 -8A20 20 0 0 0 20 -8ZM-15 -8A15 15 0 0 0 15 -8") + _dots(1.4, (-7, -3), (0, 1), (7, -3)),
    path(symmetric("M0 -9C-20 -16 -17 8 0 19"))
    + _solid(*(place(0, -9, leaf(11, 4), rotate=turn) for turn in (-60, 0, 60)))
    + _dots(1.2, (-7, -3), (0, -2), (7, -3), (-4, 4), (4, 4), (0, 11)),
)
_HIPSTER = (
    _solid(mirrored(path("M0 -4C7 -13 13 2 19 0Q22 -1 22 -5C26 10 6 12 0 3Z"))),
    mirrored(circle(11, 0, 8), path("M0 -2Q2 -2 3 -1M19 -2L22 -4")),
    path("M-12 6V-2C-12 -18 12 -18 12 -2V6M-12 1H12M-20 4Q-19 10 -12 10H12Q19 10 20 4"),
    rect(-18, -9, 36, 24, 4) + circle(0, 3, 7) + path("M-8 -9L-5 -14H5L8 -9") + _dots(1.6, (12, -4)),
)
_COFFEE = (
    path(
        "M-14 -4H10V4C10 17 -14 17 -14 4ZM10 -1C20 -3 20 9 8 9M-17 18H13M-6 -9Q-9 -12 -6 -15T-6 -20M2 -9Q-1 -12 2 -15T2 -20"
    ),
    ellipse(0, 0, 11, 16) + path("M1 -16C-7 -5 7 5 -1 16"),
    path("M-12 -12L-9 19H9L12 -12M-14 -12H14L11 -18H-11ZM-11 -4H11M-10 11H10") + _dots(3, (0, 3.5)),
    path("M-14 -11H9L6 3L10 19H-11L-7 3L-9 -5ZM-7 3H6M-9 -11L0 -16L9 -11M9 -9H17V1") + _dots(2.2, (0, -18)),
)
_CANDY = (
    circle(0, -8, 12) + path("M0 4V22M0 -8C4 -9 4 -3 -1 -3C-8 -4 -7 -14 1 -14C7 -14 10 -7 7 1"),
    ellipse(0, 0, 10, 8.4) + mirrored(path("M10 0L19 -7Q22 0 19 7Z")) + path("M-1 -8L-5 6M5 -6L1 8"),
    path("M-10 -1L0 21L10 -1M-11 -1C-16 -3 -14 -8 -10 -9C-11 -23 11 -23 10 -9C14 -8 16 -3 11 -1ZM-6 6L3 12M-1 -1L6 5"),
    path("M-13 3L-9 18H9L13 3M-13 3C-20 -1 -14 -8 -10 -7C-10 -16 10 -16 10 -7C14 -8 20 -1 13 3ZM-4 8L-3 18M4 8L3 18")
    + _dots(3.4, (0, -17)),
)
_CAT = (
    path(symmetric("M0 -10L-6 -10L-15 -17L-15 -3C-19 9 -9 15 0 15"))
    + mirrored(path("M11 4L21 2M11 8L20 10"), path("M0 5Q1 10 4 8"))
    + _dots(1.9, (-6.6, 0), (6.6, 0), (0, 4.6)),
    _solid(path("M-8 -7Q-19 -7 -21 0Q-19 7 -8 7Z")) + path("M-8 0H12L20 -7V7L12 0M-3 -7Q0 0 -3 7M3 -6Q6 0 3 6M8 -3V3"),
    _solid(place(-3, 0, path(symmetric("M0 -16L-4 -16L-9 -21L-9 -11Q-9 -6 -5 -4C-12 4 -14 19 -6 19L0 19"))))
    + path("M3 18C20 19 10 3 17 0"),
    circle(-2, -1, 14)
    + path("M-12 -10Q2 -7 9 7M-15 -4Q-2 0 3 12M-1 -6L4 -13M4 -2L9 -9M-7 0L-12 8M-2 13Q6 20 12 15T21 16"),
)

PATTERNS = dict(
    enumerate((tuple(map(_suit, SUITS)), _BABY, _BEACH, _DOG, _POKER, _FRUIT, _HIPSTER, _COFFEE, _CANDY, _CAT), start=1)
)
