"""The pieces from which the Vegas menu builds its fairground. A "Highlight" and the lettering lie exactly over their plate."""

from random import Random

from illustration.brush import BLUE, CREAM, GOLD, RED, blob, centred, darker, fade, join, label, picture
from illustration.scenes import fair, land
from illustration.treasure import star
from svg import circle, place, rect, stroke

SIGN = {
    "en": "FUNFAIR",
    "it": "LUNA PARK",
    "fr": "FÊTE FORAINE",
    "de": "JAHRMARKT",
    "es": "LA FERIA",
    "pt": "FEIRA POPULAR",
}
SIGN_SIZE = (320, 130)
SIGN_EDGE = "M-156-18Q-156-28-146-31Q0-78 146-31Q156-28 156-18V50Q156 62 144 62H-144Q-156 62-156 50Z"
SIGN_PANEL = "M-136-17Q0-54 136-17V42H-136Z"
# The frame is a tile that the menu stretches with its corners kept: FRAME_BORDER units at each edge stay as drawn and the
# middle, one bulb wide, repeats. So the bulbs keep one spacing on a plate of any size.
FRAME_SIZE = (64, 64)
FRAME_BORDER = 24
FRAME_RIM = 26
FRAME_BULBS = (-16, 0, 16)


def standing(width, height, drawing):
    """A picture of something that stands on the middle of its bottom edge."""
    return picture(width, height, place(width / 2, height, drawing))


def sky(width, height):
    return picture(
        width,
        height,
        rect(0, 0, width, height, fill=fade(*fair.DUSK)),
        land.stars(Random(width), 70, height * 0.6, width),
    )


def cloud_bank(*puffs):
    return picture(300, 120, *(place(x, y, land.cloud("#F7B4C4", "#C96A9E"), scale=size) for x, y, size in puffs))


def frame_bulbs(bulb):
    across = [(x, y) for x in FRAME_BULBS for y in (-FRAME_RIM, FRAME_RIM)]
    down = [(x, y) for x in (-FRAME_RIM, FRAME_RIM) for y in FRAME_BULBS]
    return join(*(bulb(x, y, 2.4) for x, y in across + down))


def frame():
    bands = ((darker(GOLD, 0.55), 12), (GOLD, 10.5), ("#B02A40", 8))
    side = 2 * FRAME_RIM
    return join(
        *(rect(-FRAME_RIM, -FRAME_RIM, side, side, 10, fill="none", stroke=colour, stroke_width=width) for colour, width in bands),
        frame_bulbs(fair.dark_bulb),
    )


def sign_bulbs(bulb):
    arch = [(x, -44 + x * x / 900) for x in range(-132, 133, 22)]
    rest = [(x, 52) for x in range(-132, 133, 22)] + [(x, y) for x in (-146, 146) for y in (-6, 16, 38)]
    return join(*(bulb(x, y, 4) for x, y in arch + rest))


def sign():
    return join(
        blob(SIGN_EDGE, "#6E1A3C", 0),
        stroke(SIGN_EDGE, GOLD, 3),
        blob(SIGN_PANEL, "#C42F42", 0),
        stroke(SIGN_PANEL, GOLD, 2),
        sign_bulbs(fair.dark_bulb),
        place(0, -20, star(), scale=0.16),
    )


def lettering(words):
    size = min(44, 335 // len(words))
    base = 13 + size * 0.36
    return label(words, 0, base + 3, size, darker(RED, 0.8)) + label(words, 0, base, size, CREAM)


def coin_bar(width, height, lamp_band):
    """The plate of the table's coin bar: a red rim, `lamp_band` wide across and along, around a dark window."""
    x, y = width / 2, height / 2
    inner_x, inner_y = x - lamp_band[0], y - lamp_band[1]
    return centred(
        width,
        height,
        rect(3 - x, 3 - y, width - 6, height - 6, 26, fill=fade("#C42F42", "#8E1C38"), stroke=GOLD, stroke_width=6),
        rect(-inner_x, -inner_y, 2 * inner_x, 2 * inner_y, 16, fill=fade("#2A1238", "#4A1D58"), stroke=GOLD, stroke_width=3),
    )


def pieces():
    yield "cieloTile", sky(800, 1600)
    yield "cieloLandscape", sky(1600, 800)
    yield "nuvoleBg_1", cloud_bank((200, 62, 1.05), (90, 84, 0.85))
    yield "nuvoleBg_2", cloud_bank((105, 60, 1.1), (220, 88, 0.75))
    yield "nuvola", centred(200, 100, land.cloud("#FFE3E6", "#E89AB8"))
    yield "terreno", picture(1200, 140, fair.lawn(1200, 140))
    yield "path", picture(200, 110, fair.pebbled_path())
    yield "siepe", standing(200, 40, fair.hedge())
    yield "alberi", standing(110, 100, fair.trees())
    yield "tendone", standing(250, 200, fair.tent(RED))
    yield "tendaPiccola", standing(125, 100, place(0, 0, fair.tent(BLUE), scale=0.5))
    yield "giostra", standing(170, 160, fair.carousel())
    yield "ruota", centred(220, 220, fair.wheel())
    yield "ruotaBase", standing(130, 150, fair.wheel_stand())
    for number, colour in enumerate(fair.CABIN_COLOURS, 1):
        yield f"cabina_{number}", centred(56, 56, fair.cabin(colour))
    yield "mongolfiera", centred(100, 120, fair.balloon())
    yield "corniceTile", centred(*FRAME_SIZE, frame())
    yield "corniceTileHighlight", centred(*FRAME_SIZE, frame_bulbs(fair.lit_bulb))
    yield "targa", centred(*SIGN_SIZE, sign())
    yield "targaHighlight", centred(*SIGN_SIZE, sign_bulbs(fair.lit_bulb))
    for language, words in SIGN.items():
        yield f"scrittaLunaPark_{language}", centred(*SIGN_SIZE, lettering(words))
    yield "barPortrait", coin_bar(980, 156, (20, 38))
    yield "barLandscape", coin_bar(360, 510, (44, 20))
    yield "stockDisc", centred(100, 100, circle(0, 0, 46, fill=fade("#4A1D58", "#2A1238"), stroke=GOLD, stroke_width=6))
    yield "lampOn", centred(56, 56, fair.lit_bulb(0, 0, 10))
    yield "lampOff", centred(56, 56, fair.dark_bulb(0, 0, 10))


def generate():
    for name, text in pieces():
        yield f"Vegas/{name}.svg", text
