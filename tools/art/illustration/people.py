"""Portraits of people on a disc of radius 64: the everyday avatars and the premium characters."""

from dataclasses import dataclass

from illustration.brush import (
    BLUE, BROWN, CREAM, FELT, GOLD, GREEN, INK, NAVY, ORANGE, PINK, PURPLE, RED, STEEL, TEAL, WHITE, blob, box, darker,
    disc, dot, fade, gloss, join, lighter, oval, patch, sparkle, spot, tube,
)  # fmt: skip
from illustration.playing_cards import DIAMOND, HEART, SPADE
from illustration.treasure import STAR
from svg import around, circle, mirrored, place, polar, polyline, rect, stroke

FAIR, PEACH, TAN, BRONZE, DEEP = "#FFDCC0", "#F8C59C", "#E2A571", "#BC7A4B", "#8D5634"
BLACK, CHESTNUT, GINGER, BLONDE, GREY = "#382C3E", "#74432A", "#DE6A2B", "#F5C95A", "#DDDDE6"
THIN = 1.5

# Qt cannot clip, so the shoulders end in an arc of the disc itself.
SHOULDERS = "M-41 49.1C-36 37-22 33-11 31H11C22 33 36 37 41 49.1A64 64 0 0 1-41 49.1Z"
HEAD = "M-26-10C-26-44 26-44 26-10V0C26 18 13 28 0 28S-26 18-26 0Z"


def backdrop(colour):
    return circle(0, 0, 64, fill=fade(lighter(colour, 0.35), colour)) + dot(0, -2, 50, WHITE, 0.16)


def eyes(x=11, y=-2, size=3.5):
    return join(
        *(
            spot(side, y, size, size * 1.2, INK) + dot(side + size * 0.3, y - size * 0.45, size * 0.38, WHITE)
            for side in (-x, x)
        )
    )


SMILE = stroke("M-8 14Q0 21 8 14", "#7A2B32", 2.2)
SMIRK = stroke("M-7 16Q3 19 9 13", "#7A2B32", 2.2)
GRIN = patch("M-10 12H10Q9 22 0 22T-10 12Z", "#7A2B32") + patch("M-8.5 13H8.5L7.5 16.5H-7.5Z", WHITE)
LIPS = patch("M-9 14Q-3 11 0 13Q3 11 9 14Q6 21 0 21T-9 14Z", "#D62F4B") + patch("M-6 14.7H6Q0 18.5-6 14.7Z", WHITE)
LASHES = mirrored(stroke("M7-5.5Q12-8.5 16-4.5L18.5-6", INK, 1.4))

# A hair style is the shape behind the head and the shape in front of it.
PARTED = "M-27 0C-36-30-18-45 2-44C26-46 35-26 27 0L23-14Q16-17 12-25Q-4-14-22-16Z"
FRINGE = "M-28 2C-36-52 36-52 28 2L23-15Q0-19-23-15Z"
CURTAINS = "M-28 4C-37-52 37-52 28 4Q22-16 3-27Q-16-12-28 4Z"
SWEPT = "M-27-2C-34-50 34-50 27-2Q23-24 0-26Q-23-24-27-2Z"
HAIR = {
    "parted": ("", PARTED),
    "crop": ("", "M-26-4C-32-48 32-48 26-4L22-14L20-23Q0-27-20-23L-22-14Z"),
    "quiff": ("", "M-27-2Q-33-26-22-35C-20-54 10-52 26-50Q22-44 24-37Q33-26 27-2L21-22Q0-18-21-22Z"),
    "spikes": (
        "",
        "M-27-2L-35-24L-27-26L-30-41L-17-38L-12-52L-1-42L10-53L15-39L29-43L27-28L35-24L27-2L21-20L12-16L6-23L-4-16L-10-23L-21-18Z",
    ),
    "bob": ("M0-42C38-42 40 0 36 20Q30 30 16 26H-16Q-30 30-36 20C-40 0-38-42 0-42Z", FRINGE),
    "long": ("M0-43C36-43 35-6 38 14Q44 34 30 44H-30Q-44 34-38 14C-35-6-36-43 0-43Z", CURTAINS),
    "waves": ("M0-45C28-48 40-28 36-14Q48-2 39 8Q48 24 32 32H-32Q-48 24-39 8Q-48-2-36-14C-40-28-28-48 0-45Z", CURTAINS),
    "bun": ("M-9-34A14 13 0 1 1 9-34Z", SWEPT),
    "puffs": ("M-14-34A16 16 0 1 0-27-17L27-17A16 16 0 1 0 14-34Z", SWEPT),
    "bunches": ("M-24-20C-52-26-54 8-44 24Q-30 12-26-6H26Q30 12 44 24C54 8 52-26 24-20Z", FRINGE),
    "curls": (
        "M0-52"
        + join(*(f"A11 11 0 0 1 {x:.1f} {y - 14:.1f}" for x, y in (polar(38, 30 * i) for i in range(1, 13))))
        + "Z",
        SWEPT,
    ),
    "bald": ("M-22-24Q-36-18-30 2H30Q36-18 22-24Z", ""),
    "none": ("", ""),
}


@dataclass(frozen=True)
class Person:
    skin: str
    hair: str
    style: str
    shirt: str
    mouth: str = SMILE
    behind: str = ""
    outfit: str = ""
    beard: str = ""
    worn: str = ""

    def figure(self):
        back, front = (blob(data, self.hair, THIN) if data else "" for data in HAIR[self.style])
        return join(
            self.behind,
            back,
            blob(SHOULDERS, self.shirt, 0),
            patch("M-10 20V31Q0 44 10 31V20Z", darker(self.skin, 0.15)),
            self.outfit,
            mirrored(disc(26, 2, 5.5, self.skin, THIN)),
            blob(HEAD, self.skin, THIN),
            mirrored(spot(17, 9, 5, 3.4, "#FF5F6D", 0.28), stroke("M6-11Q11-14 16-11", darker(self.hair, 0.3), 2)),
            self.beard,
            mirrored(spot(11, -2, 5.2, 4.8, WHITE, 0.9)),
            eyes(size=3.3),
            stroke("M-2.5 7Q0 9.5 2.5 7", darker(self.skin, 0.35), 1.7),
            self.mouth,
            front,
            self.worn,
        )

    def portrait(self, ground):
        return backdrop(ground) + self.figure()


def glasses(colour):
    return mirrored(
        circle(12, -2, 9, fill=WHITE, fill_opacity=0.25, stroke=colour, stroke_width=2.2),
        stroke("M0-4L3-3M21-4L26-5", colour, 2.2),
    )


def sunglasses(colour=INK):
    return mirrored(
        blob("M2-8H24Q24 7 13 7T2-8Z", colour, THIN),
        stroke("M0-6H27", darker(colour), 2.2),
        stroke("M8-1L12-5", WHITE, 1.6, opacity=0.6),
    )


def beard(colour):
    return blob("M-26 0Q-22 12-12 10Q0 7 12 10Q22 12 26 0C28 26 12 36 0 36S-28 26-26 0Z", colour, THIN)


def moustache(colour):
    return mirrored(blob("M0 10Q7 6 12 11Q16 14 19 10Q18 19 9 17Q3 16 0 13Z", colour, 1))


def earrings(colour):
    return mirrored(disc(27, 11, 3.6, colour, 1))


def cap(colour):
    return blob("M-28-17C-30-54 30-54 28-17Z", colour, THIN) + blob(
        "M-30-17Q0-30 30-17Q38-10 28-12Q0-19-28-12Q-38-10-30-17Z", darker(colour), THIN
    )


def beanie(colour):
    return join(
        disc(0, -49, 8, CREAM, THIN),
        blob("M-28-20C-28-54 28-54 28-20Z", colour, THIN),
        box(-30, -26, 60, 12, 5, lighter(colour), THIN),
    )


def brimmed_hat(colour, band):
    return join(
        blob("M-44-24Q0-32 44-24Q40-12 0-15Q-40-12-44-24Z", colour, THIN),
        blob("M-25-24L-20-48Q-10-54 0-48Q10-54 20-48L25-24Q0-18-25-24Z", colour, THIN),
        patch("M-24.5-24L-23-32Q0-26 23-32L24.5-24Q0-18-24.5-24Z", band),
    )


def headphones(colour):
    return tube("M-30-4C-36-56 36-56 30-4", colour, 4, THIN) + mirrored(box(25, -11, 12, 24, 6, colour, THIN))


def flower(x, y, colour):
    return place(x, y, around(5, disc(0, -6, 4.6, colour, 1)), disc(0, 0, 3.6, GOLD, 1))


def bow_tie(colour):
    return patch("M-13 31L0 62L13 31Z", WHITE) + place(
        0, 38, mirrored(blob("M0 0L12-6V6Z", colour, 1)), disc(0, 0, 3, colour, 1)
    )


def necklace(colour):
    return join(*(disc(x, y + 28, 2.6, colour, 0.7) for x, y in (polar(16, turn) for turn in range(110, 251, 20))))


def scarf(colour):
    return blob("M6 36L20 57L8 60L0 38Z", colour, THIN) + blob("M-17 25Q0 33 17 25L19 35Q0 46-19 35Z", colour, THIN)


STRIPES = stroke("M-30 44H30M-32 52H32M-18 60H18", WHITE, 3, opacity=0.8)
FRECKLES = mirrored(dot(14, 7, 0.9, BROWN), dot(18, 6, 0.9, BROWN), dot(17, 10, 0.9, BROWN))
HEADSCARF = "M0-44C40-44 38 6 30 24Q34 46 0 50Q-34 46-30 24C-38 6-40-44 0-44ZM0-27C-18-27-24-14-24 0S-12 27 0 27S24 14 24 0S18-27 0-27Z"
CHEF_HAT = blob("M-23-26C-46-34-34-58-15-50C-10-62 10-62 15-50C34-58 46-34 23-26Z", WHITE, THIN) + box(
    -25, -30, 50, 12, 3, WHITE, THIN
)
BERET = place(0, 0, tube("M2-44V-49", RED, 2, 1), oval(2, -32, 33, 13, RED, THIN), rotate=-12)

MAN = Person(PEACH, CHESTNUT, "parted", RED, GRIN)
WOMAN = Person(FAIR, CHESTNUT, "long", TEAL, LIPS, worn=LASHES)

EVERYDAY = (
    (MAN, BLUE),
    (WOMAN, "#FF8FA8"),
    (Person(DEEP, BLACK, "crop", GOLD, GRIN, beard=beard(BLACK)), TEAL),
    (Person(BRONZE, BLACK, "curls", PURPLE, LIPS, worn=LASHES + earrings(GOLD)), GOLD),
    (Person(FAIR, GINGER, "spikes", NAVY, GRIN, beard=FRECKLES), GREEN),
    (Person(PEACH, BLACK, "bob", CREAM, worn=LASHES + glasses(RED)), PURPLE),
    (Person(PEACH, GREY, "bald", FELT, outfit=bow_tie(RED), worn=moustache(GREY) + glasses(BROWN)), ORANGE),
    (Person(FAIR, GREY, "bun", PURPLE, outfit=necklace(WHITE), worn=glasses(PURPLE)), "#5CC8C0"),
    (Person(TAN, BLACK, "quiff", BLACK, SMIRK, worn=sunglasses()), RED),
    (Person(FAIR, BLONDE, "bunches", RED, GRIN, beard=FRECKLES, worn=LASHES), "#58B4F0"),
    (Person(BRONZE, BLACK, "crop", WHITE, GRIN, worn=cap(RED)), "#8CCB4E"),
    (Person(TAN, BLACK, "none", TEAL, LIPS, worn=LASHES + blob(HEADSCARF, "#C8508F", THIN)), "#FFB45C"),
    (Person(FAIR, GINGER, "crop", BROWN, GRIN, beard=beard(GINGER), worn=beanie(TEAL)), NAVY),
    (Person(DEEP, BLACK, "puffs", GOLD, GRIN, worn=LASHES + earrings(WHITE)), "#F2708F"),
    (Person(PEACH, BLONDE, "parted", ORANGE, worn=headphones(NAVY)), "#A97BE8"),
    (Person(FAIR, GINGER, "waves", FELT, LIPS, worn=LASHES + flower(23, -27, WHITE)), "#9AD67A"),
    (Person(TAN, BLACK, "crop", WHITE, outfit=scarf(RED), worn=moustache(BLACK) + CHEF_HAT), "#4FA3D9"),
    (Person(PEACH, CHESTNUT, "bob", NAVY, LIPS, outfit=STRIPES, worn=LASHES + BERET), "#FFD66B"),
    (Person(BRONZE, GREY, "crop", BLUE, GRIN, beard=beard(GREY), worn=brimmed_hat("#F0D49A", RED)), "#E8705C"),
    (Person(FAIR, "#F06CB0", "bun", BLACK, GRIN, worn=LASHES + earrings(TEAL)), "#4656A8"),
    (Person(DEEP, BLACK, "curls", TEAL, outfit=bow_tie(GOLD), worn=glasses(GOLD)), "#FF9A4D"),
    (Person(TAN, BLACK, "long", ORANGE, GRIN, worn=LASHES + flower(-23, -25, RED)), "#35BFD6"),
)


def placeholder():
    return join(
        backdrop("#A9B4C8"),
        patch(SHOULDERS, "#F3F5FA"),
        rect(-10, 16, 20, 18, fill="#F3F5FA"),
        spot(0, -6, 26, 30, "#F3F5FA"),
    )


def _premium(ground, person):
    """A premium character stands before a sunburst, inside a gold ring."""
    rays = around(12, patch(polyline([(0, 0), polar(62, -7), polar(62, 7)]), WHITE, 0.13))
    ring = circle(0, 0, 61, fill="none", stroke=fade("#FFEB8F", GOLD, "#D4860B"), stroke_width=6)
    inside = place(0, 0, backdrop(ground), rays, person.figure(), scale=0.94)
    return join(
        inside, ring, circle(0, 0, 58, fill="none", stroke="#9A5A08", stroke_width=0.8), sparkle(43, -43, 9, WHITE)
    )


def _mask(colour, data="M0-8Q14-17 29-13Q28 8 12 8Q4 8 0 3Q-4 8-12 8Q-28 8-29-13Q-14-17 0-8Z"):
    return blob(data, colour, THIN) + mirrored(spot(11.5, -2, 6.5, 5, WHITE)) + eyes(size=3)


def _cape(colour):
    return mirrored(blob("M8 34L42 10Q38 30 48 42L38 51Z", colour, THIN))


def _badge(shape, colour, scale=0.8):
    return place(0, 50, blob(shape, colour, 1 / scale), scale=scale)


def _detective():
    lapels = mirrored(blob("M0 52L12 27L24 22L28 38L19 42L22 48L6 62Z", "#D9B57C", THIN))
    tie = patch("M-11 31L0 56L11 31Z", WHITE) + blob("M-3 36H3L4 50L0 56L-4 50Z", RED, 1)
    hat = place(0, 1, brimmed_hat("#5A5470", INK), rotate=-7)
    return _premium(
        "#3E5C96",
        Person(
            PEACH,
            BLACK,
            "crop",
            "#C49A5C",
            SMIRK,
            outfit=tie + lapels,
            worn=hat + stroke("M-8 11L-2 10M8 11L2 10", BLACK, 1.8),
        ),
    )


def _explorer():
    helmet = join(
        blob("M-29-20C-30-58 30-58 29-20Z", "#F0DDB0", THIN),
        rect(-28, -29, 56, 7, fill=BROWN),
        oval(0, -19, 41, 6, "#F0DDB0", THIN),
    )
    monocle = circle(11, -2, 8, fill=WHITE, fill_opacity=0.3, stroke=GOLD, stroke_width=2) + stroke(
        "M18 3Q26 22 20 36", GOLD, 1.2
    )
    tusks = place(0, -5, moustache(WHITE), scale=1.55)
    return _premium(
        "#3D9A5C", Person(TAN, GREY, "bald", "#B9A468", "", outfit=scarf(ORANGE), worn=helmet + tusks + monocle)
    )


def _diva():
    stole = join(*(disc(side * x, y, 9, WHITE, 1) for x, y in ((34, 43), (25, 46), (17, 52)) for side in (-1, 1)))
    tiara = blob("M-16-36L-18-48L-8-43L0-54L8-43L18-48L16-36Q0-41-16-36Z", "#E2F1FF", 1) + dot(0, -44, 2.4, RED)
    return _premium(
        "#C42B52",
        Person(
            FAIR, "#FFDD85", "waves", RED, LIPS, outfit=stole + necklace(WHITE), worn=LASHES + tiara + earrings(WHITE)
        ),
    )


def _dancer():
    band = blob("M-29-20Q0-28 29-20V-14Q0-22-29-14Z", GOLD, 1)
    feather = (
        blob("M20-22C8-38 18-54 32-52C38-40 32-28 20-22Z", WHITE, 1)
        + stroke("M20-22L29-46", STEEL, 1.2)
        + disc(20, -20, 5, TEAL, 1)
    )
    return _premium(
        "#148C8C", Person(BRONZE, BLACK, "bob", BLACK, LIPS, outfit=necklace(GOLD), worn=LASHES + band + feather)
    )


def _pirate():
    hat = blob("M-46-22Q-30-30-24-44Q0-60 24-44Q30-30 46-22Q26-12 0-22Q-26-12-46-22Z", BLACK, THIN)
    trim = stroke("M-42-22Q-24-15 0-25Q24-15 42-22", GOLD, 2) + place(0, -38, patch(SPADE, CREAM), scale=0.75)
    patch_eye = stroke("M-25-16L26 2", INK, 2) + spot(11, -1, 7.5, 7, INK)
    pirate = Person(
        TAN,
        CHESTNUT,
        "long",
        "#B02E3A",
        GRIN,
        outfit=bow_tie(CREAM),
        beard=beard(CHESTNUT),
        worn=patch_eye + hat + trim + earrings(GOLD),
    )
    return _premium("#E88A3A", pirate)


def _aviator():
    helmet = blob("M-30 14C-42-56 42-56 30 14L23 12V-16Q0-22-23-16V12Z", BROWN, THIN)
    goggles = stroke("M-29-26H29", INK, 5) + mirrored(
        box(2, -36, 21, 17, 8, GOLD, THIN), box(5, -33, 15, 11, 5, "#A8E4FF", 0)
    )
    return _premium(
        "#4FA9EA",
        Person(
            FAIR, GINGER, "waves", "#7A4430", LIPS, outfit=scarf(WHITE), beard=FRECKLES, worn=LASHES + helmet + goggles
        ),
    )


def _storm_hero():
    bolt = _badge("M3-12L-8 2H-1L-3 12L8-3H1Z", GOLD, 0.95)
    return _premium(
        "#6A45C2", Person(DEEP, WHITE, "quiff", TEAL, GRIN, behind=_cape(GOLD), outfit=bolt, worn=_mask(TEAL))
    )


def _lynx_hero():
    ears = mirrored(blob("M8-36L30-54L31-22Z", ORANGE, THIN), patch("M17-35L27-45V-29Z", CREAM))
    whiskers = mirrored(stroke("M15 11L24 10M15 14L22 16", INK, 1))
    worn = ears + _mask(ORANGE) + whiskers
    return _premium(
        "#D94F8E", Person(TAN, "#F3E4D0", "long", ORANGE, LIPS, outfit=_badge(HEART, CREAM, 0.7), worn=worn)
    )


def _forest_hero():
    antlers = mirrored(tube("M18-32Q32-36 32-48M26-35L40-34M22-34L20-50", "#F0D49A", 3, 1.2))
    wreath = join(
        *(place(0, 0, place(0, -30, oval(0, 0, 7, 4, GREEN, 1), rotate=30), rotate=turn) for turn in range(-48, 49, 16))
    )
    leaf = _badge("M0 12C-14 4-8-8 0-12C8-8 14 4 0 12Z", "#B6E86A")
    giant = Person(
        "#A9D48A", "#3C7A44", "crop", BROWN, GRIN, behind=antlers, outfit=leaf, beard=beard("#3C7A44"), worn=wreath
    )
    return _premium("#E0A62E", giant)


def _robot_hero():
    visor = box(-24, -12, 48, 19, 9, NAVY, THIN) + mirrored(stroke("M6 0Q11-8 16 0", "#6CF5F0", 3))
    crest = (
        tube("M0-38V-48", STEEL, 2, 1)
        + disc(0, -51, 4.5, RED, 1)
        + blob(SWEPT, TEAL, THIN)
        + mirrored(box(24, -10, 10, 22, 4, ORANGE, THIN))
    )
    return _premium(
        "#28346E",
        Person(
            "#D5DEEA",
            STEEL,
            "none",
            TEAL,
            SMILE,
            outfit=_badge(DIAMOND, "#6CF5F0"),
            worn=visor + crest + gloss("M-16-29Q-8-34 0-34", 2.5),
        ),
    )


def _raven_hero():
    wings = mirrored(
        *(place(22, 44, blob("M0 0Q-10-26 0-46Q10-26 0 0Z", "#463C78", THIN), rotate=turn) for turn in (8, 24, 40))
    )
    beak = _mask("#463C78", "M0-12Q14-14 34-26Q30 8 12 8L0 3L-12 8Q-30 8-34-26Q-14-14 0-12Z") + blob(
        "M-4.5-2L0-10L4.5-2L0 11Z", GOLD, 1
    )
    return _premium(
        "#C9463C", Person(FAIR, BLACK, "spikes", "#463C78", SMIRK, behind=wings, outfit=_badge(SPADE, STEEL), worn=beak)
    )


def _flame_hero():
    flames = "M-30 24Q-52 6-42-20L-36-12Q-42-34-26-48L-20-38Q-14-54 4-58Q2-48 12-44L22-52Q38-36 36-14L43-22Q52 6 30 24Z"
    fire = blob(flames, ORANGE, THIN) + place(0, -2, patch(flames, GOLD), scale=0.82)
    return _premium(
        "#8C2A66",
        Person(
            BRONZE,
            "#FFB52E",
            "bun",
            WHITE,
            LIPS,
            behind=_cape(PINK) + fire,
            outfit=_badge(STAR, ORANGE, 0.19),
            worn=_mask(WHITE),
        ),
    )


PREMIUM = {
    "Grevane": _detective,
    "Tusker": _explorer,
    "Mirelle": _diva,
    "Selvane": _dancer,
    "Dravossi": _pirate,
    "Quessin": _aviator,
    "Vornal": _storm_hero,
    "Feliqa": _lynx_hero,
    "Grinwald": _forest_hero,
    "Tillvex": _robot_hero,
    "Corvath": _raven_hero,
    "Amarel": _flame_hero,
}
