"""A winter evening, a forest and cherry trees in blossom, with what falls and floats there."""

from random import Random

from illustration.brush import (
    CREAM, GOLD, INK, ORANGE, RED, WHITE, darker, dot, fade, glow, halo, join, lighter, patch, spot,
)  # fmt: skip
from illustration.scenes import land
from illustration.scenes.land import HEIGHT, MIDDLE, WIDTH, fir, foliage, hill_height, hills, spread
from svg import around, group, mirrored, place, rect, stroke

SNOW = "#DCE8FA"
LAMPLIGHT = "#FFD27A"


def _cabin():
    window = rect(-9, -9, 18, 18, 2, fill=LAMPLIGHT) + stroke("M0-9V9M-9 0H9", "#6B3E30", 2)
    return join(
        glow(0, -20, 130, LAMPLIGHT, 0.4),
        *(dot(34 + i * i * 2.5, -116 - i * 17, 6 + i * 2.5, WHITE, 0.3 - i * 0.05) for i in range(5)),
        rect(24, -104, 16, 40, fill="#5A3A3A") + rect(21, -108, 22, 7, 3, fill=SNOW),
        patch("M-54 0V-52L0-94L54-52V0Z", fade("#8A5238", "#6B3E30")),
        stroke("M-53-13H53M-53-26H53M-53-39H53M-52-52H52M-34-65H34", "#53302A", 1.5),
        mirrored(place(32, -28, window)),
        rect(-11, -36, 22, 36, 3, fill="#432624") + dot(0, -62, 6, LAMPLIGHT),
        stroke("M-66-46L0-97L66-46", SNOW, 13),
        spot(0, 2, 78, 7, "#B9CCEC"),
    )


def _snowman():
    ball = fade(WHITE, "#BFD0EE")
    return join(
        spot(6, 0, 36, 6, "#5F7CB8", 0.4),
        mirrored(stroke("M16-52L42-66M34-62L37-72", "#6B3E30", 2.5)),
        dot(0, -22, 25, ball) + dot(0, -52, 18, ball) + dot(0, -78, 14, ball),
        stroke("M-12-66Q0-60 12-66L14-50", RED, 5),
        mirrored(dot(5, -81, 1.7, INK)) + dot(0, -52, 2, INK) + dot(0, -42, 2, INK),
        patch("M0-78L15-74L0-73Z", ORANGE),
        rect(-10, -106, 20, 17, 2, fill=INK) + rect(-16, -92, 32, 4, 2, fill=INK),
    )


def winter():
    chance = Random(2)
    far, near = (750, 26, 800, 1), (830, 24, 1100, 4.4)
    return join(
        land.sky("#16245A", "#24407F", "#4C69A8", "#A493C2", height=760),
        land.stars(chance, 130, 480),
        spot(700, 250, 700, 190, halo("#4FE0C0"), 0.22) + spot(1800, 200, 600, 150, halo("#9A7BF0"), 0.25),
        land.orb(MIDDLE + 120, 440, 32, "#E6EEFF"),
        *(land.mountain(x, 790, chance.uniform(210, 330), "#566CA8", "#B9C8EC") for x in spread(chance, 7)),
        *(fir(x, hill_height(x, *far) + 10, chance.uniform(50, 95), "#35508C") for x in spread(chance, 64)),
        hills(*far, "#93ABDA", "#6482BE"),
        *(
            fir(x, hill_height(x, *near) + 6, chance.uniform(110, 180), "#1F4A66", "#B9CCEC")
            for x in spread(chance, 20)
            if abs(x - MIDDLE + 30) > 120
        ),
        hills(*near, "#B9CCEC", "#7C98CE"),
        place(MIDDLE - 60, 850, _cabin(), scale=0.95),
        place(MIDDLE + 120, 885, _snowman(), scale=0.8),
        hills(935, 18, 700, 2, "#C6D6F2", "#93ABDA"),
        *(
            fir(x, 985, height, "#17405A", SNOW)
            for x, height in ((70, 520), (290, 400), (500, 280), (1930, 300), (2130, 430), (2340, 540))
        ),
    )


def snowflake():
    return around(6, stroke("M0 0V-56M-14-46L0-34L14-46", WHITE, 8))


def _trunk(x, base, width, colour):
    shape = "M-30 0Q-13-14-12-70L-9-550Q-44-600-52-720Q-36-622-9-596L-8-1000H8L9-506Q44-540 58-660Q52-516 10-460L12-70Q13-14 30 0Q0 6-30 0Z"
    bark = patch("M3-1000H8L9-500L12-70Q13-14 30 0H12Q4-20 4-80Z", INK, 0.14)
    stretch = 1 + x % 7 / 14  # so that the branches of neighbours leave at different heights
    return place(x, base, group(patch(shape, colour), bark, transform=f"scale({width / 24:.2f} {stretch:.2f})"))


def _fern(x, base, size, colour):
    leaflets = (
        place(0, -14 - 11 * i, mirrored(patch("M0 0Q12-14 26-10Q14 3 0 0Z", colour)), scale=1 - i * 0.11)
        for i in range(8)
    )
    frond = stroke("M0 0V-98", colour, 2) + join(*leaflets)
    return place(
        x,
        base,
        *(place(0, 0, frond, rotate=turn, scale=1 - abs(turn) / 260) for turn in (-58, -26, 4, 32, 62)),
        scale=size / 100,
    )


def _mushroom(x, base, size):
    cap = patch("M-26-24C-24-56 24-56 26-24Q0-16-26-24Z", fade("#F0654F", "#B8352F"))
    spots = dot(-12, -33, 3.6, CREAM) + dot(3, -40, 3, CREAM) + dot(14, -30, 2.8, CREAM)
    return place(x, base, patch("M-6-24H6L9 0Q0 4-9 0Z", "#EADBB8"), cap, spots, scale=size / 50)


def forest():
    chance = Random(3)
    clearing = (110, 400, 690, MIDDLE - 205, MIDDLE + 215, 1750, 2010, 2300)
    return join(
        land.sky("#1E5C48", "#3A8262", "#78AE78", "#3F8560"),
        glow(MIDDLE, 600, 520, "#F0F0A8", 0.4),
        *(_trunk(x, 790, chance.uniform(12, 22), "#4A8C68") for x in spread(chance, 32)),
        hills(750, 20, 600, 0, "#4C9064", "#2F7050"),
        *(_trunk(x, 830, chance.uniform(24, 36), "#2F6A52") for x in spread(chance, 17) if abs(x - MIDDLE) > 60),
        *(foliage(chance, x, 815, chance.uniform(50, 80), "#347E52", 7) for x in spread(chance, 13)),
        hills(825, 14, 900, 2, "#3F8A4E", "#1A4F38"),
        patch(f"M{MIDDLE - 14} 822q-60 40-10 80t-130 98h330q40-70-80-110t-70-68Z", fade("#B5A56C", "#6E6A44"), 0.8),
        land.shafts(chance, 10, "#FFF8C0", 220),
        *(_trunk(x, 905, chance.uniform(48, 66), "#40402F") for x in clearing),
        *(foliage(chance, x, chance.uniform(0, 60), chance.uniform(130, 180), "#1A543E") for x in spread(chance, 12)),
        *(
            _fern(x + 50, chance.uniform(915, 960), chance.uniform(80, 130), chance.choice(("#4FA055", "#2F8248")))
            for x in clearing
        ),
        *(_mushroom(x, 905, 46) + _mushroom(x + 28, 912, 28) for x in (380, 800, MIDDLE - 110, 1720, 2150)),
        *(land.tuft(chance, x, chance.uniform(970, 1005), 50, "#1F6040") for x in spread(chance, 30)),
    )


def leaf(colour):
    return patch("M-52 0C-30-42 24-38 58 0C24 38-30 42-52 0Z", fade(lighter(colour), darker(colour))) + stroke(
        "M-62 0H40M-24 0L-4-18M-24 0L-4 18M4 0L20-13M4 0L20 13", darker(colour, 0.4), 3
    )


BLOSSOM = "#F5A9C4"
PETAL = "M0 54C-48 20-40-40-12-54L0-38L12-54C40-40 48 20 0 54Z"


def petal(colour):
    return patch(PETAL, fade(lighter(colour, 0.6), colour))


def _cherry_tree(chance, x, base, height):
    trunk = patch("M-9 0Q-2-24-6-42L-30-66L-26-69L-2-52L2-78H6L5-50L30-68L32-64L7-40Q5-18 12 0Z", "#553048")
    crowns = (
        foliage(chance, dx, dy, radius, BLOSSOM) for dx, dy, radius in ((0, -90, 30), (-32, -72, 25), (33, -73, 26))
    )
    blooms = (
        dot(dx, chance.uniform(-94, -66), chance.uniform(0.7, 1.5), "#FFF0F5", 0.8)
        for dx in spread(chance, 26, -48, 48)
    )
    return place(x, base, spot(0, 0, 46, 4, BLOSSOM, 0.35), trunk, *crowns, *blooms, scale=height / 100)


def _bridge():
    posts = (stroke(f"M{x} {x * x / 420 - 30:.1f}v-24", "#B8404A", 4) for x in range(-100, 101, 25))
    return join(
        stroke("M-112 2Q0-60 112 2", "#8F2F44", 10),
        *posts,
        stroke("M-108-24Q0-82 108-24", "#D65058", 5),
        stroke("M-108 12Q0 60 108 12", "#8F2F44", 8, opacity=0.2),
    )


def spring():
    chance = Random(5)
    shore = 740
    banks = patch("M0 790Q700 770 1090 838Q1130 880 960 920Q860 960 900 1000H0Z", fade("#5C9468", "#2F5F52"))
    return join(
        land.sky("#5A4A9A", "#8A62A8", "#CE82AC", "#FFC4AC", height=shore + 2),
        land.orb(MIDDLE + 110, 590, 44, "#FFE6C0"),
        *(
            land.mountain(x, shore, height, "#8F70B0", "#F3D6E6")
            for x, height in ((520, 170), (1900, 200), (MIDDLE - 120, 230))
        ),
        hills(shore - 22, 22, 620, 1, "#75609F", "#5F5590"),
        rect(0, shore, WIDTH, HEIGHT - shore, fill=fade("#E8A9B4", "#9A7CB8", "#5F5CA0")),
        land.glints(chance, 20, MIDDLE + 70, shore + 5, 980, 80, "#FFEEDC"),
        place(MIDDLE, 0, mirrored(place(-MIDDLE, 0, banks))),
        place(MIDDLE, 842, _bridge(), scale=1.05),
        *(
            _cherry_tree(chance, x, base, height)
            for x, base, height in (
                (720, 812, 170),
                (1700, 812, 180),
                (985, 850, 210),
                (1425, 850, 200),
                (420, 890, 350),
                (1990, 890, 360),
                (90, 960, 520),
                (2320, 960, 500),
            )
        ),
        *(
            land.tuft(chance, x, chance.uniform(900, 1000), 36, "#6FA870")
            for x in spread(chance, 40)
            if abs(x - MIDDLE) > 360
        ),
        *(spot(x, chance.uniform(860, 995), 5, 2.4, "#FFD6E4", 0.7) for x in spread(chance, 90)),
    )


WINTER_LAYERS = {"snowflake": snowflake, "snow": lambda: glow(0, 0, 62, WHITE) + dot(0, 0, 24, WHITE, 0.8)}
FOREST_LAYERS = {
    "leaf_gold": lambda: leaf(GOLD),
    "leaf_green": lambda: leaf("#9ACB4E"),
    "firefly": lambda: glow(0, 0, 62, "#F0FF8A") + dot(0, 0, 10, "#FFFFE0"),
}
SPRING_LAYERS = {"petal_pink": lambda: petal("#FF9DC0"), "petal_pale": lambda: petal("#FFD6E4")}
