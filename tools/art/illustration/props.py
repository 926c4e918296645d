"""The power-ups, the game modes and the emblems of the menu's sections."""

from illustration import people
from illustration.brush import (
    BLUE, BROWN, CREAM, FELT, GOLD, GREEN, INK, NAVY, ORANGE, PINK, PURPLE, RED, STEEL, TEAL, WHITE, blob, box, darker,
    disc, dot, gloss, join, label, lighter, oval, patch, sparkle, spot, tube,
)  # fmt: skip
from illustration.playing_cards import CLUB, DIAMOND, HEART, SPADE, card, card_back, fan, pip
from illustration.treasure import STAR, crown, keyhole, small_coin, star
from svg import around, circle, mirrored, path, place, polar, polyline, rect, stroke


def arrow(data, x, y, heading, colour, width=10):
    """A thick line that ends at (x, y) in a head pointing `heading` degrees clockwise from the right."""

    def layer(tone, extra):
        head = path(
            "M-2-12L14 0L-2 12Z", fill=tone, stroke=tone, stroke_width=4 + extra * 10 / width, stroke_linejoin="round"
        )
        return stroke(data, tone, width + extra) + place(x, y, head, rotate=heading, scale=width / 10)

    return layer(darker(colour, 0.5), 4.5) + layer(colour, 0)


def magnet():
    body = join(
        blob("M-40-30V8A40 40 0 0 0 40 8V-30H15V8A15 15 0 0 1-15 8V-30Z", RED, 3),
        mirrored(box(15, -38, 25, 21, 3, "#E2E9F2", 3)),
        gloss("M-32-9V8Q-31 24-20 33"),
        mirrored(tube("M27-47L22-53L32-55L27-62", GOLD, 2.5, 1.4)),
    )
    return place(-5, 6, body, rotate=38, scale=0.98)


def shuffle():
    return join(
        place(0, -2, fan(card_back(BLUE), card_back(RED), spread=30, reach=60), scale=1.05),
        arrow("M-50 6C-8 4-6 42 36 42", 38, 42, 0, TEAL),
        arrow("M-50 42C-8 44-6 6 36 6", 38, 6, 0, GOLD),
    )


def bulb():
    return join(
        *(place(0, -12, stroke("M0-43V-49", GOLD, 4.5), rotate=turn) for turn in (-90, -45, 0, 45, 90)),
        box(-14, 28, 28, 26, 9, STEEL),
        stroke("M-13 38H13M-12 45H12", darker(STEEL, 0.35), 2),
        blob("M-15 31C-15 16-33 10-33-13A33 33 0 0 1 33-13C33 10 15 16 15 31Z", "#FFD84A"),
        stroke("M-5 29L-11 0L0 6L11 0L5 29", ORANGE, 2.8),
        gloss("M-23-16Q-21-32-7-36", 5),
    )


def undo():
    return arrow("M-14 42H10A32 32 0 0 0 10-22H-22", -24, -22, 180, BLUE, 18) + gloss("M-14-25H10Q26-24 35-12", 3.5)


def video():
    holes = (rect(-46 + 16.5 * i, y, 9, 7, 2, fill=CREAM) for i in range(6) for y in (-38, 31))
    play = path("M-9-14L15 0L-9 14Z", fill=WHITE, stroke=WHITE, stroke_width=8, stroke_linejoin="round")
    return join(box(-55, -44, 110, 88, 12, NAVY), box(-47, -26, 94, 52, 6, PURPLE, 0), *holes, play)


def no_ads():
    ring = "M0-51A51 51 0 0 1 0 51A51 51 0 0 1 0-51"
    return join(
        dot(0, 0, 50, WHITE),
        label("ADS", 0, 13, 35, NAVY),
        tube("M-35-35L35 35", RED, 5, 1),
        tube(ring, RED, 9),
        gloss("M-48-18A51 51 0 0 1-18-48", 2.5),
    )


def lock():
    return join(
        tube("M-24 0V-26A24 24 0 0 1 24-26V0", STEEL, 11),
        box(-43, -10, 86, 66, 14, GOLD, 3),
        keyhole(0, 16, 1),
        gloss("M-34 16V5Q-34-1-26-1"),
    )


def stopwatch():
    dial = join(
        disc(0, 0, 48, TEAL, 3),
        disc(0, 0, 38, CREAM, 1.5),
        around(12, stroke("M0-33V-29", darker(TEAL, 0.4), 2.2)),
        patch("M0 0V-26A26 26 0 0 1 22.5 13Z", ORANGE, 0.4),
        stroke("M0-24V0L18 10.5", INK, 4),
        dot(0, 0, 4.5, RED),
    )
    return join(
        box(-5, -52, 10, 16, 0, STEEL),
        box(-14, -60, 28, 11, 5, RED),
        place(0, 9, place(0, 0, box(-6, -57, 12, 12, 3, STEEL), rotate=45), dial),
    )


def _draw_count(count):
    return disc(38, 37, 20, GOLD) + label(count, 38, 48, 30, "#7A3A10")


def draw_one():
    cards = place(-17, -5, card_back(BLUE), rotate=-13, scale=1.12) + place(
        14, -2, card("A", HEART), rotate=9, scale=1.16
    )
    return cards + _draw_count("1")


def draw_three():
    return place(
        0, -10, fan(card("Q", DIAMOND), card("K", CLUB), card("A", HEART), spread=21, reach=62), scale=1.02
    ) + _draw_count("3")


def chip(colour):
    return join(
        disc(0, 0, 30, colour),
        around(6, rect(-5, -28.5, 10, 8, 1.5, fill=CREAM)),
        circle(0, 0, 17, fill=darker(colour, 0.15), stroke=CREAM, stroke_width=1.6),
        pip(SPADE, scale=0.95, colour=CREAM),
    )


def slot_machine():
    reels = (box(-35 + 24 * i, -16, 22, 34, 4, CREAM, 1.5) + label("7", -24 + 24 * i, 11, 27, RED) for i in range(3))
    machine = join(
        tube("M42 16H54V-20", STEEL, 4, 2) + disc(54, -26, 8, RED),
        blob("M-36-28A37 32 0 0 1 36-28Z", PURPLE),
        *(dot(x, y - 22, 2.6, "#FFE27A") for x, y in (polar(26, turn) for turn in range(-66, 67, 22))),
        place(0, -36, patch(STAR, GOLD), scale=0.14),
        box(-45, -29, 90, 70, 10, RED),
        box(-39, -20, 78, 42, 7, GOLD, 2),
        *reels,
        box(-50, 32, 100, 18, 6, darker(RED, 0.25)),
    )
    return join(
        place(-4, -2, machine, scale=0.98),
        place(-40, 42, chip(BLUE), scale=0.58),
        small_coin(34, 44, 16, 10),
        small_coin(12, 49, 11, -10),
    )


def calendar():
    days = (
        rect(-35 + 19 * column, -10 + 18 * row, 13, 12, 3, fill="#E3D2B8") for column in range(4) for row in range(3)
    )
    return join(
        box(-47, -46, 94, 96, 12, CREAM),
        blob("M-47-20V-34Q-47-46-35-46H35Q47-46 47-34V-20Z", RED),
        mirrored(box(18, -57, 10, 23, 5, STEEL)),
        *days,
        stroke("M-34-5L-30 0L-22-10M-15-5L-11 0L-3-10M4-5L8 0L16-10", GREEN, 3.6),
        place(29, 29, star(), scale=0.52, rotate=10),
    )


def versus():
    return join(
        place(-27, -4, card_back(BLUE, SPADE), rotate=-14),
        place(27, -4, card_back(RED, HEART), rotate=14),
        blob("M12-58L-14 2H0L-10 58L17-12H3Z", GOLD),
        disc(0, 27, 23, NAVY),
        label("VS", 0, 35.5, 24, WHITE),
    )


def friends():
    return join(
        place(-25, 4, people.MAN.portrait(BLUE), scale=0.56),
        dot(24, 20, 38, WHITE),
        place(24, 20, people.WOMAN.portrait(ORANGE), scale=0.56),
        blob("M14-58H46Q56-58 56-48V-36Q56-26 46-26H24L10-18L12-26Q4-28 4-36V-48Q4-58 14-58Z", CREAM, 2),
        pip(SPADE, 20, -42, 0.8) + pip(HEART, 40, -41, 0.8),
    )


def profile():
    return join(
        box(-56, -40, 112, 80, 12, CREAM),
        place(-25, 0, people.WOMAN.portrait(TEAL), scale=0.39),
        stroke("M10-16H42", NAVY, 7),
        stroke("M9-1H36", "#D9C6A8", 5),
        *(place(13 + 14 * i, 18, star(), scale=0.125) for i in range(3)),
    )


def palette():
    paints = ((-33, 8, RED), (-29, -17, ORANGE), (-7, -31, GREEN), (19, -28, BLUE), (-17, 28, PURPLE))
    brush = join(
        blob("M-4-20H4L2 50Q0 54-2 50Z", RED, 2),
        box(-5, -30, 10, 15, 2, STEEL, 2),
        blob("M-5-30C-13-42-2-48 2-59C10-48 11-38 5-30Z", TEAL, 2),
    )
    return join(
        blob("M0-50C34-50 54-30 52-8C50 12 26 4 20 16S30 48-4 48S-56 26-56-2S-32-50 0-50Z", "#F5CE94"),
        *(disc(x, y, 9.5, colour, 1.5) + dot(x - 3, y - 3, 2.2, WHITE, 0.7) for x, y, colour in paints),
        place(28, 10, brush, rotate=26, scale=0.95),
    )


def chart():
    bars = (
        box(-48 + 34 * i, 50 - height, 28, height, 5, colour)
        for i, (height, colour) in enumerate(((32, TEAL), (48, BLUE), (70, PURPLE)))
    )
    return join(*bars, arrow("M-48-6L-20-28L-4-20L24-44", 26, -45, -40, ORANGE, 7))


def envelope():
    return join(
        box(-54, -38, 108, 78, 10, "#FBE3B5"),
        stroke("M-50 35L-14 2M50 35L14 2", "#D9B67E", 2.4),
        blob("M-51-35Q-48-38-44-38H44Q48-38 51-35L6 10Q0 15-6 10Z", CREAM),
        disc(0, 9, 15, RED),
        pip(HEART, 0, 10, 0.7, CREAM),
    )


def gear():
    corners = ((41, -15), (55, -9), (55, 9), (41, 15))
    outline = polyline(polar(radius, 45 * tooth + turn) for tooth in range(8) for radius, turn in corners) + "Z"
    return join(blob(outline, "#93A6C4", 3), disc(0, 0, 26, "#DCE4F0", 2), disc(0, 0, 13, NAVY, 2))


def notes():
    return join(
        tube("M-16 34V-32M42 22V-44", PURPLE, 5),
        blob("M-20-38L46-53V-30L-20-15Z", PURPLE),
        place(-31, 36, oval(0, 0, 19, 14, PURPLE), gloss("M-11-3Q-8-8-2-8", 3), rotate=-18),
        place(27, 24, oval(0, 0, 19, 14, PURPLE), gloss("M-11-3Q-8-8-2-8", 3), rotate=-18),
    )


def globe():
    lands = (
        "M-38-33Q-24-46-10-46Q-4-36-14-30Q-10-20-24-14Q-28-6-18-2Q-2 0-4 14Q-10 24-14 40Q-26 30-26 14Q-36 4-44-10Q-46-24-38-33Z",
        "M14-44Q38-38 47-16Q40-10 34-14Q40 0 32 10Q30 28 20 30Q14 20 16 8Q2 6 4-8Q8-18 20-18Q6-28 14-44Z",
    )
    return join(
        disc(0, 0, 54, BLUE, 3), *(blob(land, "#74CF63", 1.5) for land in lands), gloss("M-44-18A47 47 0 0 1-16-44")
    )


def shop():
    stripes = (
        blob(f"M{-45 + 18 * i}-44h18L{-33 + 22 * i}-14a11 11 0 0 1-22 0Z", CREAM if i % 2 else RED, 2) for i in range(5)
    )
    return join(
        box(-46, -20, 92, 70, 4, "#F5CE94"),
        box(-37, 4, 42, 31, 4, "#A8DCF5", 2),
        small_coin(-16, 20, 12),
        box(14, 4, 24, 46, 4, TEAL, 2),
        dot(20, 29, 2.2, GOLD),
        box(-54, 46, 108, 9, 4, BROWN),
        *stripes,
        box(-48, -53, 96, 10, 5, darker(RED)),
    )


def premium_avatars():
    return join(
        place(-28, 18, people.PREMIUM["Mirelle"](), scale=0.52),
        place(28, 18, people.PREMIUM["Vornal"](), scale=0.52),
        place(0, -36, crown(), scale=0.46),
    )


def shopping_bag():
    return join(
        place(-14, -26, card("A", SPADE), scale=0.68, rotate=-14),
        place(17, -24, card_back(RED), scale=0.68, rotate=14),
        blob("M-39-16H39L46 48Q46 55 39 55H-39Q-46 55-46 48Z", NAVY),
        tube("M-17-5C-17 16 17 16 17-5", GOLD, 3, 1.2),
        stroke("M-10 23L0 45L10 23", GOLD, 6),
    )


def tile(colour, *emblem):
    """A game's icon: an emblem on a rounded square."""
    return join(box(-58, -58, 116, 116, 26, colour, 0), dot(0, 0, 48, WHITE, 0.12), *emblem)


def app_emblem():
    hand = fan(card_back(RED), card("K", HEART), card("A", SPADE), spread=20, reach=62)
    return join(place(0, 9, hand, scale=0.84), place(0, -37, crown(), scale=0.3))


def app():
    return tile(FELT, app_emblem())


def tamberlo():
    drum = join(
        mirrored(tube("M-34-38L6-12", CREAM, 3, 1.5), disc(-34, -38, 5, CREAM, 1.5)),
        blob("M-34-6V28A34 12 0 0 0 34 28V-6Z", RED),
        stroke("M-33 2L-21 35L-10 8L0 38L10 8L21 35L33 2", GOLD, 2.6),
        oval(0, -6, 34, 12, CREAM),
        pip(CLUB, 0, -6, 0.7),
    )
    return tile(ORANGE, drum)


def vindra():
    sails = (
        place(0, -8, blob("M0 0V-40L22-18Z", colour, 2), blob("M0 0L22-18L17 0Z", CREAM, 2), rotate=90 * i + 15)
        for i, colour in enumerate((RED, GOLD, PINK, GREEN))
    )
    return tile(BLUE, tube("M0-8V46", CREAM, 4, 1.5), *sails, disc(0, -8, 9, CREAM, 2), pip(HEART, 0, -7.5, 0.5))


def pelldor():
    tower = join(
        blob("M-22 42L-18-10L-27-18V-42H-15V-33H-6V-42H6V-33H15V-42H27V-18L18-10L22 42Z", CREAM),
        blob("M-9 42V28A9 9 0 0 1 9 28V42Z", BROWN, 2),
    )
    return tile(PURPLE, tower, pip(DIAMOND, 0, -4, 1))


def other_games():
    return join(
        place(-31, -22, tamberlo(), scale=0.48, rotate=-10),
        place(31, -22, pelldor(), scale=0.48, rotate=10),
        place(0, 25, vindra(), scale=0.56),
    )


def penguin():
    coat = "#3A4468"
    return join(
        blob("M-56 50L-38 42H40L57 50L44 60H-42Z", "#CFEFFF", 1.6),
        mirrored(oval(14, 47, 13, 5.5, ORANGE, 2)),
        blob("M-27-8Q-50 8-47 30Q-32 26-26 10Z", coat) + blob("M27-4Q50-6 55-30Q36-28 24-16Z", coat),
        blob("M0-56C24-56 29-36 29-20C42 10 38 46 0 46S-42 10-29-20C-29-36-24-56 0-56Z", coat),
        patch("M0-36C6-50 24-44 21-18C32 10 28 42 0 42S-32 10-21-18C-24-44-6-50 0-36Z", WHITE),
        mirrored(dot(10, -31, 3.6, INK), dot(11, -32, 1.2, WHITE), spot(16, -23, 4, 2.6, PINK)),
        blob("M-7-25Q0-30 7-25L0-17Z", ORANGE, 1.5),
        blob("M12-8L26 20L13 23L5-6Z", RED, 2) + blob("M-29-17Q0-6 29-17L31-8Q0 5-31-8Z", RED, 2),
        stroke("M12 14L22 11", lighter(RED, 0.8), 2.5),
        sparkle(-46, -36, 8, "#9ADCFF") + sparkle(50, 14, 6, "#9ADCFF"),
    )
