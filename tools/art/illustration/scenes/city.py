"""A city on a rainy night."""

from random import Random

from illustration.brush import RED, WHITE, beam, dot, fade, glow, halo, join, patch, spot
from illustration.scenes import land
from illustration.scenes.land import HEIGHT, MIDDLE, WIDTH, spread
from svg import ellipse, place, rect, stroke

QUAY = 800
WARM = "#FFD08A"
IRON = "#10162E"


def _building(chance, x, width, height, colour, lit):
    top = QUAY - height
    roofs = (
        "",
        rect(x + width * 0.2, top - 18, width * 0.6, 19, fill=colour),
        patch(f"M{x} {top + 1}l{width / 2} -{width * 0.4:.0f}l{width / 2} {width * 0.4:.0f}Z", colour),
        rect(x + width / 2 - 1.5, top - 46, 3, 47, fill=colour)
        + rect(x + width * 0.3, top - 12, width * 0.4, 13, fill=colour),
    )
    windows = (
        f"M{left} {y}h7v11h-7Z"
        for left in range(x + 10, x + width - 14, 16)
        for y in range(top + 14, QUAY - 24, 24)
        if chance.random() < 0.3
    )
    return join(
        rect(x, top, width, height, fill=colour), chance.choice(roofs), patch(join(*windows) or "M0 0", WARM, lit)
    )


def _skyline(chance, lowest, highest, colour, lit):
    x, buildings = -20, []
    while x < WIDTH:
        width = 26 + 16 * chance.randint(2, 5)
        buildings.append(_building(chance, x, width, chance.randint(lowest, highest), colour, lit))
        x += width + chance.randint(-4, 12)
    return join(*buildings)


def _street_lamp(chance, x):
    lamp = join(
        patch("M-12-208H12L92 0H-92Z", beam(WARM), 0.3),
        spot(0, 4, 150, 26, halo(WARM), 0.55),
        glow(0, -218, 95, WARM, 0.75),
        stroke("M0-40V-204", IRON, 6) + stroke("M0 0V-40", IRON, 12),
        patch("M-9-204L-15-234H15L9-204Z", "#FFF0C0"),
        patch("M-20-233L0-251L20-233ZM-11-205H11L4-196H-4Z", IRON),
    )
    return land.glints(chance, 11, x, 880, HEIGHT, 44, WARM) + place(x, 870, lamp)


def _walker():
    return join(
        spot(0, 16, 20, 18, RED, 0.12),
        stroke("M-4-30L-9 0M4-30L8 0M8-56V-100", IRON, 4),
        patch("M-9-72H9L16-26H-16Z", "#D9A441") + dot(0, -80, 8, IRON),
        patch(
            "M-34-86C-28-122 42-122 48-86Q37-93 27-86Q17-93 7-86Q-3-93-13-86Q-24-93-34-86Z", fade("#F0654F", "#B8352F")
        ),
    )


def rain():
    chance = Random(4)
    return join(
        land.sky("#151C3E", "#232F5C", "#474C86", "#9A6F96", height=QUAY),
        *(
            spot(x, chance.uniform(40, 300), chance.uniform(260, 420), 90, halo("#6572A8"), 0.35)
            for x in spread(chance, 9)
        ),
        _skyline(chance, 220, 430, "#2C3564", 0.25),
        _skyline(chance, 110, 290, "#1C234A", 0.65),
        rect(0, QUAY, WIDTH, HEIGHT - QUAY, fill=fade("#333C6A", "#1C2448", "#141A38")),
        *(land.glints(chance, 4, x, QUAY + 40, HEIGHT, 50, "#6F84C4") for x in spread(chance, 14)),
        stroke(
            f"M0 {QUAY - 8}H{WIDTH}M0 {QUAY + 26}H{WIDTH}"
            + join(*(f"M{x} {QUAY - 8}v34" for x in range(0, WIDTH, 20))),
            IRON,
            3.5,
        ),
        *(_street_lamp(chance, MIDDLE + 120 + 520 * i) for i in range(-2, 3)),
        place(MIDDLE - 70, 880, _walker(), scale=1.05),
    )


def raindrop():
    return place(0, 0, patch("M0 62L-5-40Q0-72 5-40Z", beam("#D6E4FF")), rotate=180)


def ripple():
    return join(*(ellipse(0, 0, size, size / 4, fill="none", stroke=WHITE, stroke_width=2.5) for size in (58, 30)))
