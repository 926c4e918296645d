"""The sea bottom and the open ocean, with what swims and sails there."""

from random import Random

from illustration.brush import (
    CREAM, GOLD, INK, NAVY, ORANGE, PINK, RED, WHITE, blob, darker, dot, fade, gloss, glow, join, lighter, oval, patch,
    spot,
)  # fmt: skip
from illustration.scenes import land
from illustration.scenes.land import HEIGHT, MIDDLE, WIDTH, hills, spread
from illustration.treasure import STAR, chest
from svg import circle, place, polar, polyline, rect, stroke


def _kelp(chance, x, base, height, colour):
    stem = "M0 0C-14-20 12-34 0-52S10-84 2-100C20-82 2-70 11-52S-2-22 10 0Z"
    return join(
        *(
            place(x + i * 16, base, patch(stem, colour), scale=height * chance.uniform(0.65, 1) / 100, rotate=i * 9)
            for i in (-1, 0, 1)
        )
    )


def _coral(chance, x, y, length, heading, colour, depth=4):
    dx, dy = polar(length, heading)
    limb = stroke(polyline([(x, y), (x + dx, y + dy)]), lighter(colour, 0.1 * (4 - depth)), 3 + depth * 2.6)
    forks = (
        _coral(chance, x + dx, y + dy, length * chance.uniform(0.65, 0.9), heading + turn, colour, depth - 1)
        for turn in (-28, 26)
    )
    return limb + (join(*forks) if depth > 1 else "")


def _rock(x, base, size, colour):
    shape = patch(
        "M-60 0Q-58-34-28-44Q0-60 28-40Q56-32 62 0Q0 10-60 0Z", fade(lighter(colour, 0.15), darker(colour, 0.25))
    )
    return place(x, base, shape, spot(-20, -28, 8, 4, WHITE, 0.1), spot(18, -20, 5, 3, WHITE, 0.1), scale=size / 60)


def _sponges(x, base, colour):
    def pipe(lean, height):
        return place(
            x + lean,
            base,
            patch(f"M-6 0L-12-{height}H12L6 0Z", fade(colour, darker(colour, 0.35))),
            spot(0, -height, 12, 5, darker(colour, 0.45)),
            rotate=lean,
        )

    return join(pipe(-16, 52), pipe(15, 62), pipe(0, 80))


def sea_bottom():
    chance = Random(1)
    corals = ("#E8707F", "#E89A55", "#B478D6")
    return join(
        land.sky("#13799E", "#0F6490", "#0C4C7C", "#0C5580"),
        land.shafts(chance, 14, "#BFF6FF", -140),
        hills(660, 90, 900, 1.2, "#0E5583", "#0B4370"),
        *(_kelp(chance, x, 800, chance.uniform(200, 380), "#0D5F7C") for x in spread(chance, 13)),
        hills(765, 45, 700, 3, "#0C466F", "#09345C"),
        *(_kelp(chance, x, 880, chance.uniform(170, 300), "#178A78") for x in spread(chance, 11)),
        hills(850, 20, 800, 0.5, "#6FA39B", "#2F6478"),
        *(
            _coral(chance, x, 872, chance.uniform(34, 50), chance.uniform(-8, 8), corals[i % 3])
            for i, x in enumerate(spread(chance, 10))
        ),
        *(_rock(x, chance.uniform(880, 900), chance.uniform(30, 66), "#356488") for x in spread(chance, 13)),
        *(
            _sponges(x, 900, colour)
            for x, colour in ((300, "#D9B44A"), (820, "#B478D6"), (1370, "#D9B44A"), (2020, "#E8707F"))
        ),
        place(1110, 858, chest(), scale=0.72, rotate=-7),
        *(
            place(x, chance.uniform(905, 950), patch(STAR, "#E88A62"), scale=0.26, rotate=chance.uniform(0, 70))
            for x in spread(chance, 7)
        ),
        *(spot(x, chance.uniform(890, 995), chance.uniform(3, 8), 3, "#A8CFC0", 0.3) for x in spread(chance, 60)),
        *(_kelp(chance, x, 1010, 560, "#0B5A5C") for x in (90, 330, 2090, 2320)),
    )


def fish(colour, stripe):
    return join(
        blob("M-26 0L-54-22Q-46 0-54 22Z", stripe, 1.5),
        blob("M-16-20Q2-44 22-22Z", stripe, 1.5),
        oval(8, 0, 42, 27, colour, 1.5),
        stroke("M-12-20Q-5 0-12 20M8-23Q17 0 8 23", stripe, 7),
        dot(32, -6, 6, WHITE) + dot(33.5, -6, 3.4, INK),
        stroke("M38 9Q43 11 47 7", darker(colour, 0.6), 1.8),
    )


def jellyfish():
    tentacles = (place(x, 0, stroke("M0-8Q-8 8 0 22T0 54", "#F3C8F0", 3, opacity=0.6)) for x in (-21, -7, 7, 21))
    bell = patch("M-36-8C-38-66 38-66 36-8Q27 2 18-6Q9 4 0-5Q-9 4-18-6Q-27 2-36-8Z", fade("#FFE3FA", "#D98FE0"), 0.8)
    return join(*tentacles, bell, gloss("M-24-24Q-20-39-6-42"))


def bubble():
    return circle(0, 0, 56, fill=WHITE, fill_opacity=0.12, stroke=WHITE, stroke_opacity=0.55, stroke_width=7) + gloss(
        "M-34-8A35 35 0 0 1-8-34", 10
    )


HORIZON = 620


def _lighthouse():
    return join(
        patch("M-150 0Q-110-30-60-36Q0-62 60-34Q120-26 160 0Q0 14-150 0Z", fade("#5FA86A", "#3F7F62", "#C9AE7C")),
        glow(0, -168, 70, "#FFF0B0", 0.7),
        patch("M-21-42L-13-156H13L21-42Z", CREAM),
        patch("M-19.5-62L-18-86H18L19.5-62ZM-16.4-108L-14.7-132H14.7L16.4-108Z", RED),
        patch("M5-156H13L21-42H8Z", NAVY, 0.18),
        rect(-10, -178, 20, 20, fill="#FFE27A") + rect(-19, -160, 38, 6, 2, fill=NAVY),
        patch("M-16-177L0-195L16-177Z", RED),
        rect(28, -58, 40, 26, fill=CREAM) + patch("M23-57L33-73H63L73-57Z", RED) + rect(43, -50, 9, 10, fill=NAVY),
    )


def _palm_island():
    frond = "M0 0Q34-26 66 8Q34-8 0 0Z"
    fronds = (place(0, 0, patch(frond, "#2F8A5C"), rotate=turn) for turn in (-50, -15, 25, -100))
    left = (place(0, 0, patch("M0 0Q-34-26-66 8Q-34-8 0 0Z", "#267550"), rotate=turn) for turn in (35, 0, -30))
    palm = stroke("M0-14Q2-70 24-112", "#8A5A3C", 8) + place(24, -112, *left, *fronds)
    return join(
        palm,
        place(-40, 0, palm, scale=0.72, rotate=-26),
        patch("M-130 0Q0-48 130 0Q0 12-130 0Z", fade("#F0D9A0", "#C9AE7C")),
    )


def ocean():
    chance = Random(6)
    swells = ((730, 7, 260, "#1A7FAE"), (800, 10, 330, "#1672A4"), (875, 14, 420, "#12649A"), (950, 17, 520, "#0E558C"))
    return join(
        land.sky("#1F62AE", "#3283C6", "#62A9D6", "#F3D2B0", height=HORIZON + 2),
        land.orb(MIDDLE - 90, HORIZON - 30, 46, "#FFE6A0"),
        *(
            place(
                x,
                HORIZON - chance.uniform(25, 90),
                land.cloud("#FFF0E0", "#E8CDC0"),
                scale=chance.uniform(0.4, 0.8),
                opacity=0.7,
            )
            for x in spread(chance, 9)
            if abs(x - MIDDLE) > 220
        ),
        *(
            patch(f"M{x} {HORIZON + 1}q90-{rise} 170-{rise // 2}q90-20 200 {rise // 2}Z", "#6C98BC")
            for x, rise in ((160, 90), (700, 40), (1900, 70))
        ),
        rect(0, HORIZON, WIDTH, HEIGHT - HORIZON, fill=fade("#4FAAC8", "#1E88B4", "#1672A4", "#12649A")),
        land.glints(chance, 12, MIDDLE - 90, HORIZON + 4, 720, 70, "#FFF3C8"),
        place(MIDDLE + 130, HORIZON + 44, _lighthouse(), scale=0.8),
        place(520, HORIZON + 70, _palm_island(), scale=1.15),
        place(2010, HORIZON + 40, _palm_island(), scale=0.7),
        *(
            hills(level - 3, swell, length, level, "#6CC3DC", colour)
            + hills(level, swell, length, level, colour, darker(colour, 0.2))
            for level, swell, length, colour in swells
        ),
    )


def sailboat():
    return join(
        spot(0, 50, 58, 5, WHITE, 0.4),
        stroke("M0 32V-56", "#7A4430", 2.5),
        patch("M-4-52Q-16-6-44 24H-4Z", fade(WHITE, "#E6E2E6")),
        patch("M4-44Q38-16 42 24H4Z", fade(lighter(ORANGE), ORANGE)),
        patch("M0-58L-16-54L0-50Z", RED),
        blob("M-48 31H52Q44 50 28 50H-32Q-44 46-48 31Z", RED, 1),
        stroke("M-43 37H46", CREAM, 2.5),
    )


def gull():
    return patch("M0 12Q-22-24-60-6Q-24-10 0 22Q24-10 60-6Q22-24 0 12Z", WHITE)


def wavelet():
    return patch("M-60 6Q-40 6-26-6Q-12 6 4 4Q18 2 28-8Q42 6 60 6Q40 12 28 2Q4 18-26 3Q-40 12-60 6Z", WHITE)


SEA_LAYERS = {
    "fish_orange": lambda: fish(ORANGE, CREAM),
    "fish_yellow": lambda: fish(GOLD, NAVY),
    "fish_pink": lambda: fish(PINK, "#8A5BD6"),
    "jellyfish": jellyfish,
    "bubble": bubble,
}
OCEAN_LAYERS = {"sailboat": sailboat, "gull": gull, "wavelet": wavelet}
