"""The card's outline, the four suits and the geometry that card pictures share."""

import re

from svg import document, num, path, place, rect

WIDTH, HEIGHT, CORNER = 140, 200, 11
EDGE_WIDTH = 1.3
HEARTS, CLUBS, SPADES, DIAMONDS = SUITS = ("cuori", "fiori", "picche", "quadri")

# Left halves, from top to bottom, in a box of 100 x 100.
HALF_SUITS = {
    HEARTS: "M0 -26C-3 -39 -12 -47 -24 -47C-38 -47 -48 -36 -48 -20C-48 8 -12 28 0 49",
    CLUBS: "M0 -50C-20 -50 -30 -28 -15 -11C-33 -19 -49 -7 -49 10C-49 35 -15 41 -4 17C-5 33 -9 42 -18 50L0 50",
    SPADES: "M0 -51C-12 -30 -45 -14 -45 11C-45 36 -14 40 -4 21C-5 34 -9 43 -18 50L0 50",
    DIAMONDS: "M0 -52Q-17 -23 -41 0Q-17 23 0 52",
}


def symmetric(half):
    """Closes path data (absolute M, L, Q and C) that starts and ends on x = 0 with its own mirror image."""
    steps = []
    for command, numbers in re.findall(r"([MLQC])([^MLQC]+)", half):
        values = [float(value) for value in numbers.split()]
        steps.append((command, list(zip(values[::2], values[1::2]))))
    back = ""
    for (command, points), (_, before) in zip(reversed(steps[1:]), reversed(steps[:-1])):
        back += command + " ".join(f"{num(-x)} {num(y)}" for x, y in [*reversed(points[:-1]), before[-1]])
    return half + back + "Z"


def suit_shape(suit, **attributes):
    return path(symmetric(HALF_SUITS[suit]), **attributes)


def pip(suit, x, y, size, rotate=0, **attributes):
    return place(x, y, suit_shape(suit, **attributes), scale=size / 100, rotate=rotate)


def outline(inset=0, radius=None, **attributes):
    """The card's rounded rectangle, or one that runs parallel to it further in."""
    radius = max(CORNER - inset, 3) if radius is None else radius
    return rect(inset - WIDTH / 2, inset - HEIGHT / 2, WIDTH - 2 * inset, HEIGHT - 2 * inset, radius, **attributes)


def blank(paper, edge):
    """The bare card. Its edge is a fill and not a stroke, so that a card's bounds are exactly its size."""
    return outline(fill=edge) + outline(EDGE_WIDTH, fill=paper)


def both_ways(*children):
    """The drawing together with its copy upside down."""
    return "".join(children) + place(0, 0, *children, rotate=180)


def card_document(*children, defs=()):
    return document(WIDTH, HEIGHT, place(WIDTH / 2, HEIGHT / 2, *children), defs=defs)


def bezier(start, first, second, end, count):
    """Evenly timed points along a cubic curve, both ends included."""
    times = [i / (count - 1) for i in range(count)]
    return [
        tuple(
            (1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t**2 * c + t**3 * d
            for a, b, c, d in zip(start, first, second, end)
        )
        for t in times
    ]


def leaf(length, width, **attributes):
    """A pointed leaf or petal that grows upwards from the origin."""
    return path(
        symmetric(f"M0 0C{num(-width)} {num(-0.3 * length)} {num(-0.7 * width)} {num(-0.7 * length)} 0 {num(-length)}"),
        **attributes,
    )
