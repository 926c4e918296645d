"""Small playing cards, as props in other pictures."""

from illustration.brush import INK, RED, WHITE, box, fade, join, label, lighter, patch
from svg import place, rect

HEART = "M0 10C-4 5-11 1-11-4.5C-11-11-2.5-12 0-5.5C2.5-12 11-11 11-4.5C11 1 4 5 0 10Z"
DIAMOND = "M0-11Q4-5 9 0Q4 5 0 11Q-4 5-9 0Q-4-5 0-11Z"
SPADE = "M0-11C-4-6-10.5-3-10.5 2.5C-10.5 7.5-4 8.5-1.2 4.5Q-1.5 9-4.5 11H4.5Q1.5 9 1.2 4.5C4 8.5 10.5 7.5 10.5 2.5C10.5-3 4-6 0-11Z"
CLUB = "M-3.6-2.2A5.2 5.2 0 1 1 3.6-2.2A5.2 5.2 0 1 1 1.2 4.5Q1.5 9 4.5 11H-4.5Q-1.5 9-1.2 4.5A5.2 5.2 0 1 1-3.6-2.2Z"


def suit_colour(suit):
    return RED if suit in (HEART, DIAMOND) else INK


def pip(suit, x=0, y=0, scale=1, colour=None):
    return place(x, y, patch(suit, colour or suit_colour(suit)), scale=scale)


def blank_card():
    return join(
        rect(-27, -36, 56, 78, 8, fill=INK, opacity=0.16),
        rect(-28, -39, 56, 78, 7, fill=fade(WHITE, WHITE, "#F3E9DA"), stroke="#8C7B86", stroke_width=1.8),
    )


def card(rank, suit):
    return join(
        blank_card(), label(rank, -16, -20, 19, suit_colour(suit)), pip(suit, 16, -27, 0.6), pip(suit, 0, 10, 1.75)
    )


def card_back(colour, emblem=DIAMOND):
    return join(
        blank_card(),
        box(-23.5, -34.5, 47, 69, 4, colour, 0),
        rect(-19, -30, 38, 60, 2, fill="none", stroke=lighter(colour, 0.6), stroke_width=1.4),
        pip(emblem, scale=1.2, colour=lighter(colour, 0.85)),
        *(pip(DIAMOND, x, y, 0.3, lighter(colour, 0.6)) for x in (-12, 12) for y in (-22, 22)),
    )


def empty_pile(*mark):
    return join(
        rect(-28, -39, 56, 78, 7, fill=WHITE, fill_opacity=0.12, stroke=WHITE, stroke_opacity=0.6, stroke_width=2.4),
        *mark,
    )


def fan(*cards, spread=20, reach=70):
    """Cards held in a hand, turned about a point below them."""
    first = -spread * (len(cards) - 1) / 2
    return join(*(place(0, reach, place(0, -reach, one), rotate=first + spread * i) for i, one in enumerate(cards)))
