"""Animal portraits for the avatars, each drawn inside a disc of radius 64."""

from illustration.brush import (
    BLUE, BROWN, CREAM, GOLD, GREEN, INK, NAVY, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, blob, darker, disc, dot, join,
    lighter, oval, patch, spot, tube,
)  # fmt: skip
from illustration.people import SHOULDERS, THIN, eyes
from svg import around, mirrored, place, stroke

SOOT = "#453B52"
CHEEKS = mirrored(spot(26, 12, 6, 4, "#FF5F6D", 0.3))
WHISKERS = mirrored(stroke("M24 12L46 8M24 17L45 20", INK, 1.2, opacity=0.6))


def _head(fur, ears="", *face, shape=(39, 34), body=None):
    return join(blob(SHOULDERS, body or darker(fur, 0.1), 0), mirrored(ears), oval(0, 2, *shape, fur, THIN), *face)


def _round_ear(fur, inner, x=29, y=-26, size=13):
    return disc(x, y, size, fur, THIN) + dot(x, y, size * 0.58, inner)


def _pointed_ear(fur, inner):
    return blob("M8-28Q22-46 35-47Q42-30 36-8Z", fur, THIN) + patch("M18-28Q25-37 32-39Q35-30 33-19Z", inner)


def _nose(colour=INK, y=10):
    return place(
        0, y, stroke("M0 2V7M-8 8Q-4 13 0 7Q4 13 8 8", INK, 1.8), patch("M-6-2Q0-5 6-2Q5 3 0 4Q-5 3-6-2Z", colour)
    )


def _muzzle(colour=CREAM):
    return spot(0, 16, 17, 13, colour) + _nose()


def _beak(y=8):
    return place(0, y, blob("M-8 0Q0-7 8 0L0 11Z", ORANGE, 1.2))


def _eyes():
    return eyes(16, -2, 4.4)


def _white_cheeks():
    return mirrored(patch("M0 35Q30 35 38 8Q14-2 0 14Z", CREAM))


def cat():
    fur = "#A9B0C2"
    return _head(
        fur,
        _pointed_ear(fur, PINK),
        stroke("M0-30V-18M-9-29L-8-21M9-29L8-21", darker(fur, 0.3), 3),
        _eyes(),
        CHEEKS,
        _nose("#F2708F"),
        WHISKERS,
    )


def dog():
    ears = mirrored(blob("M20-30Q44-36 50 0Q50 20 38 16Q28 0 20-30Z", "#7A4430", THIN))
    tongue = blob("M-5 20V27A5 5 0 0 0 5 27V20Z", "#F2708F", 1)
    return _head(
        "#E5B06E", "", spot(16, -4, 11, 12, BROWN, 0.7), spot(0, 16, 18, 14, CREAM), tongue, _nose(), _eyes(), ears
    )


def fox():
    return _head(ORANGE, _pointed_ear(ORANGE, SOOT), _white_cheeks(), _eyes(), _nose(y=15))


def bear():
    return _head(BROWN, _round_ear(BROWN, "#E5B06E"), _muzzle("#F0D0A0"), _eyes())


def panda():
    rings = mirrored(place(17, 0, spot(0, 0, 10, 13, SOOT), rotate=-25), dot(16, -2, 6, WHITE))
    return _head(WHITE, _round_ear(SOOT, SOOT), rings, eyes(16, -2, 3.6), _nose(y=14), body=SOOT)


def rabbit():
    ear = place(16, -36, oval(0, 0, 10, 23, CREAM, THIN), spot(0, 0, 5, 16, PINK), rotate=12)
    return _head(CREAM, ear, blob("M-4 19V27H4V19Z", WHITE, 1), _eyes(), CHEEKS, _nose("#F2708F"), shape=(36, 31))


def lion():
    mane = place(0, 0, around(12, disc(0, -40, 14, "#C9622B", 0)))
    return join(
        _head("#C9622B", "", mane),
        mirrored(_round_ear(GOLD, BROWN, 25, -24, 9)),
        oval(0, 2, 34, 32, GOLD, THIN),
        _muzzle(),
        eyes(14, -3, 4),
    )


def tiger():
    fur = "#FFA030"
    stripes = mirrored(patch("M38-4L25 0L39 4ZM35-14L25-9L38-8ZM0-28L13-26L0-23ZM0-19L9-17L0-14Z", SOOT))
    return _head(fur, _round_ear(fur, CREAM, size=11), _white_cheeks(), stripes, _eyes(), _nose("#F2708F", 13))


def koala():
    fur = "#A5ADBF"
    return _head(
        fur,
        _round_ear(fur, "#F3DDE6", 36, -18, 19),
        oval(0, 8, 9, 13, SOOT, 0),
        eyes(19, -1, 4),
        CHEEKS,
        stroke("M-6 26Q0 30 6 26", INK, 1.8),
    )


def pig():
    ear = blob("M12-28Q28-46 42-36Q42-20 32-14Z", "#FF7F9F", THIN)
    return _head(
        PINK, ear, oval(0, 13, 15, 11, "#FF7F9F", THIN), mirrored(spot(5.5, 13, 2.4, 4, "#A6345A")), eyes(17, -4, 4.2)
    )


def frog():
    skin = "#7CCB4A"
    bulges = mirrored(disc(21, -24, 15, skin, THIN), dot(21, -24, 10, WHITE))
    return _head(
        skin,
        "",
        bulges,
        eyes(21, -24, 5),
        stroke("M-22 9Q0 28 22 9M-4-2V-1M4-2V-1", darker(skin, 0.65), 2.6),
        CHEEKS,
        shape=(44, 30),
    )


def owl():
    feathers = "#96643F"
    discs = mirrored(dot(17, -1, 18, CREAM), dot(17, -1, 11, GOLD))
    return _head(feathers, blob("M10-28L40-42L36-10Z", feathers, THIN), discs, eyes(17, -1, 6), _beak(12))


def monkey():
    fur, skin = "#7A4A32", "#F5CDA0"
    face = mirrored(dot(13, -4, 16, skin)) + spot(0, 16, 25, 17, skin)
    return _head(
        fur,
        _round_ear(fur, skin, 40, 2, 12),
        face,
        eyes(13, -4, 4),
        stroke("M-13 17Q0 29 13 17M-3 9V10M3 9V10", INK, 2),
        shape=(36, 35),
    )


def mouse():
    fur = "#C9BFCB"
    return _head(
        fur, _round_ear(fur, PINK, 30, -26, 20), eyes(13, 1, 4), _nose("#F2708F", 14), WHISKERS, shape=(33, 31)
    )


def cow():
    ear = blob("M14-28Q14-44 24-48Q24-36 28-24Z", "#F0D49A", THIN) + place(
        42, -14, oval(0, 0, 13, 8, SOOT, THIN), rotate=-15
    )
    marking = patch("M6-31Q30-28 35-6Q24 8 10 0Q2-14 6-31Z", "#B98860")
    return _head(
        WHITE,
        ear,
        marking,
        oval(0, 22, 27, 16, PINK, THIN),
        mirrored(spot(10, 20, 3, 4, "#A6345A")),
        eyes(16, -6, 4.2),
        shape=(36, 34),
    )


def chick():
    down = "#FFDD4A"
    return _head(down, tube("M0-30Q2-42 10-44M0-30V-46", down, 3.5, 1.2), _eyes(), CHEEKS, _beak(), shape=(38, 36))


def raccoon():
    fur = "#9A94A6"
    mask = mirrored(spot(18, -3, 18, 15, CREAM), patch("M3-2Q18-16 37 4Q22 16 3-2Z", SOOT), dot(16, -1, 5.4, WHITE))
    return _head(fur, _pointed_ear(fur, SOOT), mask, eyes(16, -1, 3.4), spot(0, 20, 14, 12, CREAM), _nose(y=15))


def elephant():
    hide = "#9DB4D9"
    ear = oval(37, -2, 21, 28, hide, THIN) + spot(39, -2, 13, 19, "#F3C4D6")
    trunk = blob("M-9 6C-10 36-4 50 14 48Q24 44 19 36C8 40 8 26 9 6", hide, THIN)
    return _head(
        hide, ear, mirrored(blob("M12 20Q22 26 22 36Q12 34 9 26Z", CREAM, 1)), trunk, eyes(15, -4, 4), shape=(31, 33)
    )


def sheep():
    wool = around(11, disc(0, -35, 14, WHITE, THIN))
    ears = mirrored(place(36, 2, oval(0, 0, 14, 7, "#E0B898", THIN), rotate=20))
    tuft = join(*(dot(x, y, 11, WHITE) for x, y in ((-16, -23), (0, -22), (16, -23))))
    return _head(
        WHITE,
        "",
        wool,
        dot(0, 0, 37, WHITE),
        ears,
        oval(0, 6, 27, 29, "#F0D0B0", THIN),
        tuft,
        eyes(12, 2, 3.8),
        _nose("#C9627F", 15),
    )


def deer():
    fur = "#D08E52"
    ear = tube("M12-28Q22-38 20-52M19-39L31-45", "#7A4430", 3.5, 1.2) + place(
        37, -18, oval(0, 0, 15, 8, fur, THIN), spot(0, 0, 9, 4, CREAM), rotate=-28
    )
    spots = dot(0, -22, 2.6, CREAM) + mirrored(dot(8, -17, 2, CREAM))
    return _head(fur, ear, spots, spot(0, 20, 16, 14, CREAM), _nose(y=15), eyes(15, -1, 4.4), shape=(32, 34))


def octopus():
    skin = "#F2708F"
    arms = mirrored(tube("M8 20Q10 50 22 46M20 16Q30 42 42 32M28 8Q46 22 50 4", skin, 9, THIN))
    freckles = dot(-14, -30, 4, lighter(skin)) + dot(-3, -35, 2.5, lighter(skin))
    return join(arms, oval(0, -9, 35, 35, skin, THIN), freckles, eyes(14, -4, 4.6), stroke("M-7 9Q0 16 7 9", INK, 2.2))


def unicorn():
    horn = blob("M-7-28L0-58L7-28Z", GOLD, THIN) + stroke("M-5-35L4-39M-3-44L3-47", darker(GOLD), 1.4)
    mane = blob("M6-32C-20-44-44-20-38 18Q-28-8-18-14Q2-14 6-32Z", PURPLE, THIN) + blob(
        "M0-32Q22-38 28-16Q8-14 0-32Z", PINK, THIN
    )
    snout = oval(0, 23, 22, 15, "#FFD6E0", THIN) + mirrored(dot(8, 21, 2.2, "#C9627F"))
    return _head(
        WHITE, blob("M16-26L31-44Q38-28 30-14Z", WHITE, THIN), snout, eyes(14, -1, 4.2), horn, mane, shape=(32, 34)
    )


ANIMALS = (
    (cat, "#FFB45C"),
    (dog, BLUE),
    (fox, TEAL),
    (bear, "#9AD67A"),
    (panda, GREEN),
    (rabbit, "#F2708F"),
    (lion, "#35BFD6"),
    (tiger, NAVY),
    (koala, "#8CCB4E"),
    (pig, "#58B4F0"),
    (frog, GOLD),
    (owl, "#5B4BA8"),
    (monkey, ORANGE),
    (mouse, RED),
    (cow, "#4FB88A"),
    (chick, PURPLE),
    (raccoon, "#FFD66B"),
    (elephant, "#E8705C"),
    (sheep, "#4F8FD9"),
    (deer, "#2E8B6B"),
    (octopus, "#2A74B8"),
    (unicorn, "#7FD6E0"),
)
