"""What the court figures hold, drawn upright with the hand at the origin; `c` is the figure's `Colours`."""

from cards.shapes import leaf, symmetric
from svg import around, circle, ellipse, mirrored, path, place, polar, rect, stroke


def _shaft(c, top, colour):
    return rect(-1.5, top, 3, 11 - top, 1.2, fill=colour)


def _stem(c):
    leaves = place(0, -8, leaf(13, 5, fill=c.green), rotate=48) + place(0, -12, leaf(12, 5, fill=c.green), rotate=-46)
    return _shaft(c, -26, c.green) + leaves


def sword(c):
    blade = path(symmetric("M0 -44L-3.8 -37L-3.4 -8L0 -8"), fill=c.steel) + stroke("M0 -38V-10", c.ink, 0.5)
    guard = path(symmetric("M0 -10Q-6 -8 -10 -11Q-12 -7 -8 -5.6L0 -5.6"), fill=c.gold)
    return _shaft(c, -6, c.second) + blade + guard + circle(0, 9, 2.8, fill=c.gold)


def sceptre(c):
    petals = mirrored(path("M0 -27C2 -36 10 -37 9 -30Q8 -27.4 5.6 -29Q4 -29 3 -26Z", fill=c.gold)) + place(
        0, -26, leaf(17, 6, fill=c.gold)
    )
    return _shaft(c, -26, c.gold) + petals + ellipse(0, -25.4, 4.6, 2, fill=c.main) + circle(0, -14, 2.6, fill=c.gold)


def orb(c):
    globe = circle(0, -25, 7.6, fill=c.second) + path(
        "M-7.6 -26.4Q0 -24 7.6 -26.4V-23.6Q0 -21 -7.6 -23.6Z", fill=c.gold, stroke_width=0.6
    )
    return (
        _shaft(c, -18, c.gold)
        + place(0, -37, around(4, leaf(5.6, 3, fill=c.gold)))
        + globe
        + ellipse(0, -16.4, 4, 1.8, fill=c.gold)
    )


def axe(c):
    blade = path("M1 -33Q7 -33 10 -39C16 -32 16 -24 10 -17Q7 -24 1 -24Z", fill=c.steel) + stroke(
        "M10.4 -34.6Q13.4 -28 10.4 -21.6", c.ink, 0.45
    )
    return (
        _shaft(c, -37, c.gold)
        + blade
        + path("M-1 -32L-9 -28.6L-1 -25Z", fill=c.steel)
        + rect(-2.4, -34, 4.8, 11, 1, fill=c.gold)
        + circle(0, -38.6, 2.3, fill=c.main)
    )


def rose(c):
    petals = around(5, circle(0, -5.2, 4.6, fill=c.lips)) + circle(0, 0, 5, fill=c.lips)
    return _stem(c) + place(0, -30, petals, stroke("M-3 1C-3.6 -3.6 3 -4 2.8 0C2.6 2.4 -0.8 2.2 -0.6 0", c.light, 0.8))


def lily(c):
    petals = mirrored(path("M0 0C1 -10 5 -16 12 -13C8 -11 8 -2 0 0Z", fill=c.light)) + leaf(19, 7, fill=c.light)
    return _stem(c) + place(0, -23, petals, stroke("M0 -2V-11", c.gold, 1.4))


def fan(c):
    blade = "M0 0L-3.9 -24Q0 -28.4 3.9 -24Z"
    blades = [
        place(
            0,
            -4,
            path(blade, fill=c.light if i % 2 else c.gold, stroke_width=0.6),
            circle(0, -21.6, 1.3, fill=c.main, stroke="none"),
            rotate=angle,
        )
        for i, angle in enumerate(range(-42, 43, 17))
    ]
    return _shaft(c, -6, c.gold) + "".join(blades)


def hand_mirror(c):
    beads = [
        circle(x * 0.85, y - 27, 1.6, fill=c.gold, stroke_width=0.5)
        for x, y in (polar(11.6, angle) for angle in range(0, 360, 30))
    ]
    glass = ellipse(0, -27, 8.8, 10.6, fill=c.gold) + ellipse(0, -27, 6.2, 8, fill=c.steel, stroke_width=0.6)
    return _shaft(c, -18, c.gold) + "".join(beads) + glass + stroke("M-3 -27L1.6 -32M-2 -23L3.4 -29", c.light, 1.1)


def spear(c):
    tassel = path("M0 -23L-5 -14Q0 -12 5 -14Z", fill=c.main)
    return (
        _shaft(c, -24, c.gold)
        + tassel
        + place(0, -23, leaf(22, 8, fill=c.steel), stroke("M0 -2V-17", c.ink, 0.5))
        + ellipse(0, -23, 3.6, 1.7, fill=c.gold)
    )


def pennant(c):
    flag = path("M1 -37C7 -40 11 -34 18 -37L13 -30L18 -23C11 -20 7 -26 1 -23Z", fill=c.main) + stroke(
        "M2.6 -30.6C6 -32 8 -30.6 11 -30.2", c.gold, 2
    )
    return flag + _shaft(c, -38, c.gold) + circle(0, -39.6, 2.4, fill=c.gold)


def trumpet(c):
    bell = (
        path(symmetric("M0 -38L-9 -38C-3 -33 -1.6 -27 -1.5 -16L0 -16"), fill=c.gold)
        + ellipse(0, -38, 9, 2.6, fill=c.gold)
        + ellipse(0, -38, 5, 1, fill=c.ink)
    )
    return (
        path("M1 -25H13V-10L7 -13L1 -10Z", fill=c.light)
        + circle(7, -19.4, 2.4, fill=c.main, stroke="none")
        + _shaft(c, -18, c.gold)
        + bell
    )


def laurel(c):
    leaves = [mirrored(place(0, y, leaf(12, 4.6, fill=c.green), rotate=48)) for y in (-9, -17, -25)]
    return (
        _shaft(c, -30, c.green)
        + "".join(leaves)
        + place(0, -29, leaf(13, 5, fill=c.green))
        + mirrored(circle(3, -30, 1.7, fill=c.gold, stroke_width=0.5))
    )
