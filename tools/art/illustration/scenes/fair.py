"""The fairground of the Vegas mode. Buildings stand on the origin."""

from random import Random

from illustration.brush import (
    BLUE, BROWN, CREAM, GOLD, GREEN, INK, ORANGE, PURPLE, RED, TEAL, WHITE, blob, box, darker, disc, dot, fade, glow,
    halo, join, oval, patch, spot, tube,
)  # fmt: skip
from illustration.playing_cards import SPADE, pip
from illustration.scenes import land
from illustration.scenes.land import MIDDLE, WIDTH, foliage, hills, spread
from svg import around, circle, mirrored, num, place, rect, stroke

DUSK = ("#2A1B5C", "#54308A", "#A8478F", "#FF9A6B")
CABIN_COLOURS = (RED, GOLD, TEAL, BLUE)
WHEEL_RADIUS = 100
HUB_HEIGHT = 132
BULB = "#FFF3B8"


def lit_bulb(x, y, radius):
    return glow(x, y, radius * 2.8, GOLD) + dot(x, y, radius, BULB)


def dark_bulb(x, y, radius):
    return disc(x, y, radius, "#C98F4A", radius / 5)


def _stripes(count, colour, stripe):
    """Alternately coloured stripes; `stripe` gives the outline of one from its edges, which run from -1 to 1."""
    return join(
        *(blob(stripe(2 * i / count - 1, 2 * (i + 1) / count - 1), CREAM if i % 2 else colour, 0) for i in range(count))
    )


def _roof(half_width, eaves, peak, colour, count=9):
    def gore(left, right):
        a, b, sag, radius = (
            left * half_width,
            right * half_width,
            num(eaves + (peak - eaves) * 0.3),
            num(half_width / count),
        )
        return f"M0 {peak}Q{num(a * 0.35)} {sag} {num(a)} {eaves}A{radius} {radius} 0 0 0 {num(b)} {eaves}Q{num(b * 0.35)} {sag} 0 {peak}Z"

    flag = (
        stroke(f"M0 {peak}v-24", GOLD, 2)
        + patch(f"M1 {peak - 24}q10-3 22 5q-12 2-22 7Z", GOLD)
        + disc(0, peak, 4, GOLD, 0)
    )
    lights = (lit_bulb(half_width * (2 * i / count - 1), eaves, 2) for i in range(count + 1))
    return join(_stripes(count, colour, gore), stroke(f"M{-half_width} {eaves}H{half_width}", GOLD, 2.5), *lights, flag)


def tent(colour):
    return join(
        _stripes(
            11,
            colour,
            lambda left, right: f"M{num(left * 100)}-76H{num(right * 100)}L{num(right * 110)} 0H{num(left * 110)}Z",
        ),
        patch("M-100-76H100L103-54H-103Z", INK, 0.25),
        patch("M-36 0Q-10-24 0-66Q10-24 36 0Z", fade("#3A1838", "#E8893A")),
        mirrored(blob("M0-66Q10-24 36 0H44Q40-20 30-26Q14-44 0-66Z", GOLD, 0)),
        _roof(116, -78, -166, colour),
    )


def _horse(colour):
    return join(
        stroke("M-9 2L-16 9L-19 8M-6 3L-8 14M8 3L15 6L14 12M6 3L8 13M7-3L12-13L18-9", WHITE, 4),
        stroke("M-12-3Q-20-5-19 3M5-7L9-16", colour, 3),
        spot(0, 0, 13, 6.5, WHITE) + rect(-5, -7, 9, 8, 2, fill=colour),
    )


def carousel():
    riders = (
        stroke(f"M{x}-12V-80", GOLD, 2.2) + place(x, y, _horse(colour))
        for x, y, colour in ((-44, -34, RED), (0, -44, BLUE), (44, -32, PURPLE))
    )
    return join(
        glow(0, -46, 70, GOLD, 0.5),
        box(-17, -82, 34, 72, 0, "#B8508F", 0),
        mirrored(stroke("M66-10V-80", CREAM, 3)),
        *riders,
        box(-72, -14, 144, 9, 3, GOLD, 0) + box(-77, -7, 154, 7, 2, RED, 0),
        _roof(76, -82, -128, TEAL),
    )


def wheel():
    """The turning part of the Ferris wheel, around its hub."""
    rings = (
        circle(0, 0, radius, fill="none", stroke=colour, stroke_width=width)
        for radius, colour, width in ((WHEEL_RADIUS, "#FF8FB8", 4), (86, CREAM, 1.5), (46, "#FF8FB8", 2.5))
    )
    return join(
        around(16, stroke(f"M0 0V-{WHEEL_RADIUS}", CREAM, 1.5)),
        *rings,
        around(24, lit_bulb(0, -WHEEL_RADIUS, 2.2)),
        around(8, lit_bulb(0, -46, 2)),
    )


def wheel_stand():
    hub = disc(0, -HUB_HEIGHT, 12, GOLD, 1.2) + pip(SPADE, 0, -HUB_HEIGHT, 0.62, darker(GOLD, 0.6))
    return join(tube(f"M-48-4L0-{HUB_HEIGHT}L48-4M-31-48H31", "#D9D2F0", 5, 1), box(-62, -9, 124, 9, 3, PURPLE, 0), hub)


def cabin(colour):
    """Hangs from the origin."""
    return join(
        stroke("M0 0V4M-9 9V17M9 9V17", CREAM, 1.6),
        blob("M-12 10Q0-3 12 10Z", colour, 0.8),
        blob("M-12 16H12Q12 27 0 27T-12 16Z", colour, 0.8),
    )


def balloon():
    def gores(width, colour):
        return blob(
            f"M0-58C{width * 1.35}-58 {width * 1.2} 0 {width * 0.28} 30H{-width * 0.28}C{-width * 1.2} 0 {-width * 1.35}-58 0-58Z",
            colour,
            0,
        )

    return join(
        stroke("M-11 30L-7 46M11 30L7 46", CREAM, 1.2),
        gores(44, RED),
        gores(31, CREAM),
        gores(14, ORANGE),
        box(-13, 28, 26, 5, 2, GOLD, 0),
        box(-9, 45, 18, 13, 3, BROWN, 1),
    )


def trees(colour="#2F8A62"):
    chance = Random(8)
    return join(
        *(
            rect(x - 3, y, 6, -y, fill="#553048") + foliage(chance, x, y, size, colour)
            for x, y, size in ((-24, -44, 24), (24, -38, 22), (0, -70, 28))
        )
    )


def hedge():
    chance = Random(9)
    bushes = (foliage(chance, x, -12, 24, "#2F8A56", 7) for x in range(-70, 71, 28))
    return join(
        *bushes,
        *(
            dot(x, chance.uniform(-24, -6), 2, chance.choice((CREAM, "#FF9DB5", GOLD)))
            for x in spread(chance, 14, -84, 84)
        ),
    )


def garland(left, right, top, sag):
    """A string of coloured lights."""
    points = [(left + (right - left) * t / 12, top + sag * 4 * (t / 12) * (1 - t / 12)) for t in range(1, 12)]
    colours = (GOLD, "#FF8FB8", "#7FE6DC")
    lights = (glow(x, y + 4, 15, colours[i % 3], 0.8) + dot(x, y + 4, 3.6, BULB) for i, (x, y) in enumerate(points))
    return join(
        stroke(
            f"M{left} {top}Q{(left + right) / 2} {top + 2 * sag} {right} {top}M{left} {top}v150M{right} {top}v150",
            "#24163F",
            3,
        ),
        *lights,
    )


def night():
    """The scene behind the Vegas table. The game adds the turning Ferris wheel."""
    chance = Random(7)
    return join(
        land.sky("#1E1448", "#35206E", "#68308A", "#C85A85", height=840),
        land.stars(chance, 140, 560),
        hills(770, 30, 900, 2, "#56297A", "#3A1F60"),
        *(place(x, 830, trees("#2A4F62"), scale=chance.uniform(0.8, 1.2)) for x in spread(chance, 14)),
        hills(825, 6, 1200, 0, "#255A58", "#14283C"),
        *(garland(x, x + 300, 700, 44) for x in range(0, WIDTH, 300) if abs(x + 150 - MIDDLE) > 300),
        *(spot(x, 862, 230, 40, halo(GOLD), 0.3) for x in (420, MIDDLE + 80, 1960)),
        place(420, 860, tent(RED), scale=1.25),
        place(760, 850, tent(BLUE), scale=0.6),
        place(MIDDLE + 100, 855, tent(RED), scale=0.8),
        place(1620, 850, tent(PURPLE), scale=0.6),
        place(1960, 862, carousel(), scale=1.45),
        *(place(x, 900, hedge(), scale=1.1) for x in (130, 660, 1740, 2270)),
        # Dusk over everything, so that the striped tents do not compete with the cards.
        rect(0, 0, WIDTH, land.HEIGHT, fill="#1E1448", opacity=0.25),
    )


def awning(width, count):
    """A scalloped valance whose top edge is y = 0."""
    step = width / count
    scallops = (
        blob(f"M{num(i * step)} 0v176a{num(step / 2)} 20 0 0 0 {num(step)} 0V0Z", "#5C1A44" if i % 2 else "#9E2440", 0)
        for i in range(count)
    )
    hems = join(*(f"M{num(i * step)} 176a{num(step / 2)} 20 0 0 0 {num(step)} 0" for i in range(count)))
    return join(*scallops, stroke(hems, "#E0A62E", 2.5))


def lawn(width, height):
    chance = Random(10)
    tufts = (land.tuft(chance, x, chance.uniform(30, height), 11, "#4FA86A") for x in spread(chance, 50, 0, width))
    return join(patch(f"M0 10Q{width / 2}-10 {width} 10V{height}H0Z", fade(darker(GREEN, 0.2), "#1C5A4A")), *tufts)


def pebbled_path():
    pebbles = (
        oval(x, y, size, size / 2.4, "#F0D9B0", 0)
        for x, y, size in ((100, 16, 5), (116, 38, 7), (84, 56, 8), (124, 78, 10), (70, 94, 11))
    )
    return join(patch("M82 0H118Q130 60 200 110H0Q70 60 82 0Z", fade("#E8BE88", "#B9825C")), *pebbles)
