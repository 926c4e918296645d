"""Coins and what holds them, and the honours that a player wins."""

from illustration.brush import (
    BLUE, BROWN, CREAM, GOLD, INK, ORANGE, PINK, PURPLE, RED, STEEL, TEAL, WHITE, blob, box, darker, disc, dot, fade,
    gloss, join, label, lighter, oval, patch, sparkle, spot, tube,
)  # fmt: skip
from illustration.playing_cards import DIAMOND, SPADE, pip
from svg import circle, mirrored, place, polar, polyline, rect, stroke

DEEP_GOLD = "#E8930C"
STAR = "M-5-50Q0-59 5-50L18-23L48-19Q58-17 51-10L29 11L34 41Q35 51 26 46L0 32L-26 46Q-35 51-34 41L-29 11L-51-10Q-58-17-48-19L-18-23Z"


def coin():
    return join(
        disc(0, 3, 55, DEEP_GOLD, 3.5),
        circle(0, -1, 52, fill=fade("#FFEB8F", GOLD, "#FFB520")),
        circle(0, -1, 39, fill=fade("#EE9F12", "#FFCB3D"), stroke="#D4860B", stroke_width=2.5),
        pip(SPADE, 0, 1, 2.3, "#C97606"),
        pip(SPADE, 0, -3, 2.3, "#FFF0A8"),
        gloss("M-42-18A46 46 0 0 1-14-44", 5),
    )


def small_coin(x, y, radius, rotate=0):
    return place(x, y, coin(), scale=radius / 56, rotate=rotate)


def coin_stack(x, y, count):
    def lying(level):
        edge = blob("M-20 0V7A20 8 0 0 0 20 7V0Z", DEEP_GOLD, 1.6)
        face = oval(0, 0, 20, 8, "#FFD54D", 1.6) + spot(0, 0, 13, 4.5, DEEP_GOLD, 0.45)
        return place(x + (level * 7 % 3 - 1) * 1.2, y - 8 * level, edge, face)

    return join(*map(lying, range(count)))


def coins():
    return join(
        coin_stack(-30, 30, 5),
        coin_stack(6, 22, 8),
        coin_stack(-8, 42, 2),
        small_coin(32, 28, 26, 12),
        sparkle(42, -26, 11),
    )


def few_coins():
    return join(coin_stack(-20, 30, 4), small_coin(20, 18, 29, 12), sparkle(-22, -28, 11), sparkle(34, -28, 7))


def sack(colour=BROWN):
    return join(
        blob("M-14-24L-26-48Q-14-54-7-47Q0-56 8-47Q16-54 26-48L14-24Z", colour),
        blob("M-15-26C-44-8-54 22-44 40C-36 55 36 55 44 40C54 22 44-8 15-26Z", colour),
        tube("M-17-25Q0-19 17-25", GOLD, 5, 1.8),
        gloss("M-25-5Q-37 8-37 24"),
    )


def coin_sack():
    return join(place(-5, 0, sack("#C98A4F"), small_coin(0, 18, 21)), coin_stack(40, 44, 3), sparkle(46, -24, 10))


def coin_heap():
    spots = ((0, -17), (-19, -10), (20, -11), (-34, -1), (35, -1), (-9, -2), (12, 0))
    return join(*(small_coin(x, y, 13, x * 2) for x, y in spots))


def chest():
    return join(
        blob("M-44 0L-50-32Q-50-52-30-52H30Q50-52 50-32L44 0Z", BROWN),
        patch("M-37 0L-42-31Q-42-44-28-44H28Q42-44 42-31L37 0Z", "#5B2A22"),
        coin_heap(),
        box(-49, 4, 98, 47, 6, BROWN),
        stroke("M-47 24H47M-47 38H47", darker(BROWN, 0.3), 1.6),
        mirrored(box(27, 4, 12, 47, 2, GOLD, 2), dot(33, 42, 2, DEEP_GOLD), dot(33, 24, 2, DEEP_GOLD)),
        box(-52, 1, 104, 11, 4, GOLD),
        box(-11, 5, 22, 26, 6, GOLD),
        keyhole(0, 16, 0.45),
        sparkle(-26, -30, 8, WHITE),
        sparkle(30, -32, 6, WHITE),
    )


def hoard():
    return join(
        place(0, -2, chest(), scale=0.86),
        place(0, -30, crown(), scale=0.42, rotate=8),
        place(0, 0, coin_stack(-47, 52, 5), coin_stack(47, 52, 4), coin_stack(-22, 58, 1), scale=0.85),
        small_coin(17, 46, 14, 15),
        sparkle(-53, -40, 9),
        sparkle(54, -20, 8),
    )


def mystery_sack():
    return join(
        sack(PURPLE), label("?", 0, 38, 54, "#FFE27A"), sparkle(-48, -26, 11), sparkle(48, -16, 8), sparkle(42, -44, 6)
    )


def keyhole(x, y, scale):
    return place(x, y, patch("M-4 4A9 9 0 1 1 4 4L7 21H-7Z", "#6B3410"), scale=scale)


def _piggy_legs():
    return join(
        *(
            box(x, 28, 16, 22, 6, colour)
            for x, colour in ((-22, darker(PINK)), (22, darker(PINK)), (-33, PINK), (10, PINK))
        )
    )


def _piggy_tail():
    return tube("M-47 2C-60 4-62-10-55-10S-53 2-60 5", PINK, 2.5, 1.5)


def _piggy_face(eye):
    return join(
        blob("M14-24Q14-42 26-44Q37-36 35-20", darker(PINK, 0.08)),
        box(41, -4, 19, 25, 9, "#FF7F9F"),
        spot(49, 8, 1.8, 4, "#A6345A") + spot(55, 8, 1.6, 4, "#A6345A"),
        spot(25, 12, 7, 5, "#FF5F87", 0.5),
        eye,
    )


def piggy():
    return join(
        _piggy_tail(),
        _piggy_legs(),
        oval(0, 6, 49, 37, PINK),
        stroke("M-21-22Q-9-26 3-24", "#8F2D4E", 5),
        _piggy_face(dot(30, -4, 4.4, INK) + dot(31.5, -5.5, 1.5, WHITE)),
        gloss("M-39-2Q-36-12-28-16"),
        small_coin(-10, -42, 16, -10),
    )


def broken_piggy():
    crack = "L6-16L-6-4L7 10L-5 24L0 43"
    rear = join(
        _piggy_tail(),
        box(-33, 28, 16, 22, 6, PINK),
        blob(f"M0-31{crack}A49 37 0 0 1 0-31Z", PINK),
        gloss("M-39-2Q-36-12-28-16"),
    )
    front = join(
        box(14, 28, 16, 22, 6, PINK),
        blob(f"M0-31{crack}A49 37 0 0 0 0-31Z", PINK),
        _piggy_face(stroke("M24-3Q30-10 36-3", INK, 2.8)),
    )
    return join(
        *(
            small_coin(x, y, radius, x * 3)
            for x, y, radius in ((0, 12, 13), (-4, -14, 14), (10, -42, 12), (-20, -44, 9))
        ),
        place(-13, 14, rear, scale=0.78, rotate=-16),
        place(13, 14, front, scale=0.78, rotate=16),
        place(0, 48, coin_stack(0, 0, 2), scale=0.75),
        sparkle(-42, -32, 8),
        sparkle(40, -44, 7),
    )


def double_piggy():
    return join(place(0, -4, piggy(), scale=0.95), disc(-34, 36, 23, RED), label("×2", -34, 45, 25, WHITE))


def hammer():
    head = join(box(-34, -48, 68, 34, 6, STEEL), mirrored(box(27, -52, 14, 42, 5, "#8E9DB5")), gloss("M-20-40H12"))
    return place(-3, 4, box(-7, -54, 14, 108, 6, "#D9944F"), box(-9, 18, 18, 40, 8, RED), head, rotate=32, scale=0.92)


def gift():
    return join(
        mirrored(
            blob("M0-26C6-52 36-60 36-40C36-28 16-26 0-26Z", GOLD), patch("M9-30Q18-45 26-42Q26-33 9-30Z", DEEP_GOLD)
        ),
        box(-42, -6, 84, 60, 7, RED),
        rect(-41, -4, 82, 8, fill=darker(RED, 0.3)),
        box(-9, -6, 18, 60, 0, GOLD, 2),
        box(-49, -26, 98, 23, 6, lighter(RED, 0.08)),
        box(-11, -29, 22, 27, 4, GOLD, 2),
        gloss("M-41-19H-22", 3.5),
    )


def star(colour=GOLD):
    facets = join(
        *(
            patch(polyline([(0, 0), polar(50, 72 * i), polar(27, 72 * i + 36)]), darker(colour, 0.5), 0.16)
            for i in range(5)
        )
    )
    return place(0, 4, blob(STAR, colour, 3.5), facets, gloss("M-40-13L-15-17L-4-39"), scale=1.06)


def empty_star():
    return place(0, 4, patch(STAR, "#8C86A0", 0.35), stroke(STAR, "#8C86A0", 3.5), scale=1.06)


def crown():
    return join(
        blob("M-40 30L-52-22L-24 0L0-38L24 0L52-22L40 30Z", GOLD),
        *(disc(x, y, 7, lighter(GOLD)) for x, y in ((-52, -25), (0, -41), (52, -25))),
        box(-44, 26, 88, 17, 6, "#F5A91E"),
        place(0, 7, blob(DIAMOND, RED, 1.5), scale=1.2),
        mirrored(disc(26, 14, 5, TEAL, 1.6)),
        gloss("M-36 33H-14", 3),
    )


def trophy():
    return join(
        mirrored(tube("M30-38H50Q52-6 22-2", "#F5A91E", 6)),
        blob("M-7 8H7Q6 28 19 34H-19Q-6 28-7 8Z", "#F5A91E"),
        blob("M-35-48H35C36-8 22 14 0 14S-36-8-35-48Z", GOLD),
        box(-39, -55, 78, 10, 5, lighter(GOLD)),
        box(-30, 33, 60, 22, 5, "#7A4430"),
        box(-16, 39, 32, 10, 2, GOLD, 0),
        place(0, -19, patch(STAR, CREAM), scale=0.31),
        gloss("M-27-37Q-26-16-18-5"),
    )


def medal(metal, ribbon, rank):
    band = "M-36-58H-10L16-10H-10Z"
    return join(
        mirrored(blob(band, ribbon), patch("M-27-57H-19L7-10H-1Z", CREAM)),
        disc(0, 20, 38, metal, 3),
        circle(
            0, 20, 28, fill=fade(darker(metal, 0.16), lighter(metal, 0.1)), stroke=darker(metal, 0.3), stroke_width=2
        ),
        label(rank, 0, 37, 42, darker(metal, 0.45)),
        label(rank, 0, 34.5, 42, lighter(metal, 0.85)),
        gloss("M-31 8A33 33 0 0 1-14-10", 3),
    )


def podium():
    steps = ((-56, 20, BLUE, "2"), (18, 28, ORANGE, "3"), (-19, 4, RED, "1"))
    blocks = (
        box(x, y, 38, 54 - y, 4, colour) + label(rank, x + 19, y / 2 + 35, 22, WHITE) for x, y, colour, rank in steps
    )
    return join(*blocks, place(0, -27, trophy(), scale=0.56), sparkle(-42, -14, 9), sparkle(44, -4, 7))
