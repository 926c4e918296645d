"""Faces, hair and headgear of the court figures, drawn about the middle of the face, which is 30 wide and 36 high.

Shapes inherit their ink outline from the figure; `c` is the figure's `Colours`.
"""

from cards.shapes import bezier, leaf, symmetric
from svg import circle, ellipse, group, mirrored, path, place, polyline, stroke

# The features sit a little off centre, so that the figure looks towards what it holds.
TURN = 1.3


def _eye(c, side, lashes):
    lid = "M-3.5 0.4Q-0.4 -3.6 3.5 0.1"
    return place(
        side * 6.3,
        -0.8,
        path(lid + "Q0 2.9 -3.5 0.4Z", fill=c.light, stroke_width=0.35),
        circle(0.5, -0.1, 1.75, fill=c.ink, stroke="none"),
        circle(1.1, -0.7, 0.5, fill=c.light, stroke="none"),
        stroke(lid, c.ink, 0.95),
        stroke(f"M{side * 3.2} 0l{side * 1.5} -1.3", c.ink, 0.9) if lashes else "",
    )


def face(c, lady=False):
    jaw = "C-14 9 -6 18.4 0 18.4" if lady else "C-14 12 -7 18.6 0 18.6"
    if lady:
        mouth = path(symmetric("M0 10.6Q-1.4 9.2 -4.2 10.8Q-2.6 13.9 0 13.9"), fill=c.lips, stroke="none")
        mouth += stroke("M-4.2 10.8Q0 12.6 4.2 10.8", c.ink, 0.45)
    else:
        mouth = stroke("M-4.2 10.8Q0 13.8 4.4 10.6", c.ink, 0.85) + stroke("M-1.4 14.2Q0 14.8 1.6 14.1", c.lips, 0.9)
    return (
        mirrored(ellipse(14.2, 1.5, 2.4, 3.6, fill=c.skin))
        + path(symmetric("M0 -19C-9 -19 -14.2 -14 -14.2 -1" + jaw), fill=c.skin)
        + place(
            TURN,
            0,
            group(circle(-8.6, 6.2, 3.2), circle(7.9, 6.2, 3), fill=c.blush, stroke="none"),
            _eye(c, -1, lady),
            _eye(c, 1, lady),
            mirrored(stroke("M3 -5.6Q6.4 -7.8 10 -5.2", c.ink, 0.7 if lady else 1.2)),
            stroke("M1.2 0.5Q1.5 3.6 2.7 5.6Q1.6 7.4 -0.9 6.8", c.ink, 0.65),
            mouth,
        )
    )


def _curl(c, x, y, radius):
    spiral = stroke("M-2.4 0.6C-2.4 -2.6 2.2 -2.6 2.2 0C2.2 1.8 -0.4 1.9 -0.4 0.4", c.strand, 0.6)
    return circle(x, y, radius, fill=c.hair) + place(x, y, spiral, scale=radius / 4.2)


def rolled_hair(c):
    return path(symmetric("M0 -21C-14 -21 -19 -14 -19.5 -3C-20 4 -22 8 -22 14L0 16"), fill=c.hair) + mirrored(
        stroke("M16.6 -9C17.4 -2 17.6 4 19.4 9", c.strand, 0.6), _curl(c, 18.4, 14, 5)
    )


def curly_hair(c):
    return mirrored(*(_curl(c, x, y, 4.8) for x, y in ((14, 13), (18, 7), (18.4, -1), (16.4, -9))))


def bobbed_hair(c):
    return path(symmetric("M0 -21C-15 -21 -19 -12 -20 0C-21.5 9 -20 15 -13 15L0 14"), fill=c.hair) + mirrored(
        stroke("M17 -7C18.4 2 19.4 9 15.4 12.4", c.strand, 0.6)
    )


def flowing_hair(c):
    shape = "M0 -23C-15 -23 -20 -13 -20 -3C-20 5 -26 9 -24 17C-23 22 -27 25 -24 30C-21 35 -12 33 -11 26C-10 22 -7 19 -6 14L0 12"
    strands = "M17 -4C17 6 22.4 10 20.6 17C19.6 22 23.4 25 20.4 30M14.6 9C18 15 15.4 19 16.6 23C17.4 26 17 28 15.6 29.4"
    return path(symmetric(shape), fill=c.hair) + mirrored(stroke(strands, c.strand, 0.7))


def braided_hair(c):
    plaits = [
        place(x, y, ellipse(0, 0, 4.4, 3.2, fill=c.hair), rotate=28 if i % 2 else -28)
        for i, (x, y) in enumerate(bezier((17, 32), (17.6, 22), (17.6, 14), (15.6, 5), 8))
    ]
    tuft = place(17, 43, leaf(11, 5, fill=c.hair)) + circle(17, 35.4, 2.2, fill=c.gold)
    return ellipse(0, -6, 19, 17, fill=c.hair) + mirrored(*plaits, tuft)


def netted_hair(c):
    net = stroke("M-5.4 -2.6L2.6 5.4M-2.6 -5.4L5.4 2.6M5.4 -2.6L-2.6 5.4M2.6 -5.4L-5.4 2.6", c.gold, 0.7)
    return ellipse(0, -6, 18.6, 17, fill=c.hair) + mirrored(place(18, 1, circle(0, 0, 6.6, fill=c.hair), net))


def veiled_hair(c):
    veil = path(symmetric("M0 -24C-17 -24 -21 -14 -23 0C-24 10 -27 18 -29 26Q-20 31 -11 24L-6 14L0 12"), fill=c.light)
    return veil + mirrored(
        stroke("M20 -4C21 8 23 18 25.6 25.4", c.gold, 1.3),
        _curl(c, 14, 16, 4),
        _curl(c, 16, 9, 4.2),
        _curl(c, 16.4, 1, 4.2),
    )


def parted_fringe(c):
    lock = path("M0 -15C2 -10 9 -9.6 12.4 -4.6C13.6 -2.6 14 0 14.4 2.4C19 -4 19 -21 0 -21.6", fill=c.hair)
    earring = circle(14.8, 7.6, 1.7, fill=c.gold, stroke_width=0.5)
    return mirrored(lock, stroke("M3.6 -15.4C7 -11.6 13 -12 15 -5", c.strand, 0.6), earring)


def swept_fringe(c):
    return path(
        "M-15 0C-19 -12 -12 -21 0 -21C12 -21 19 -12 15 -1C13 -4 12 -7 11 -11C6 -8 0 -8 -3 -9.6L-1 -12C-4 -9 -9 -8 -12 -8.4Z",
        fill=c.hair,
    )


def _moustache(c):
    return place(
        TURN,
        0,
        mirrored(path("M0 7.8C3 6.2 5.4 8.6 8 8.8Q10 8.8 11 7C11.4 12.6 4 13 0 10Z", fill=c.hair, stroke_width=0.7)),
    )


def _beard(c, edge, strands):
    shape = path(symmetric("M0 9.6C-6 9.6 -12 10 -14.4 1" + edge), fill=c.hair)
    lip = path("M-3.6 11.4Q0 12.4 3.6 11.4Q2.6 14.6 0 14.6Q-2.6 14.6 -3.6 11.4Z", fill=c.lips, stroke_width=0.5)
    return shape + mirrored(stroke(strands, c.strand, 0.65)) + place(TURN, 0, lip) + _moustache(c)


def round_beard(c):
    edge = "Q-18 7 -15.4 12Q-17 19 -11.6 21Q-11 27 -5 26.6Q-3 30 0 30"
    return _beard(c, edge, "M12.6 11Q13.4 16 9.6 17.6M8 17Q8.6 22 4.6 23M2.6 18Q3.4 23 1.4 26")


def forked_beard(c):
    return _beard(c, "C-18 14 -11 22 -7 33Q-2 30 0 25", "M12 12C11 18 8 22 6.6 27M6.6 16Q6 21 4 24M1.6 17.6V21")


def pointed_beard(c):
    return _beard(c, "C-17 15 -7 23 0 34", "M11.6 12Q9 20 4.4 25M5.6 16Q4.6 22 1.4 28")


def trim_beard(c):
    return _beard(c, "C-16 14 -10 24 0 24", "M11.6 13L10 16.6M7.4 16L6 20M2.6 17.6L2.2 21.4")


def _jewel(c, x, y, size, colour):
    return place(x, y, path("M0 -1.3L1 0L0 1.3L-1 0Z", fill=colour, stroke_width=0.5 / size), scale=size)


def _pearl(c, x, y, radius=1.9):
    return circle(x, y, radius, fill=c.light, stroke_width=0.6)


def _circlet(c):
    band = path("M-16.6 -9.4Q0 -13.4 16.6 -9.4L17.2 -15.4Q0 -19.4 -17.2 -15.4Z", fill=c.gold)
    return (
        band
        + _jewel(c, 0, -14.4, 2, c.main)
        + mirrored(_pearl(c, 6, -14.1, 1.2), _jewel(c, 11.8, -13.4, 1.6, c.second))
    )


def pointed_crown(c):
    cap = path(symmetric("M0 -29Q-16 -29 -16 -15L0 -15"), fill=c.main)
    points = path(
        symmetric("M0 -33Q-2 -24 -5.6 -21.6Q-9 -24 -11 -31Q-11.6 -23 -14.4 -20.6Q-18 -22 -21.4 -28L-17 -14L0 -14"),
        fill=c.gold,
    )
    return cap + points + _pearl(c, 0, -33.6) + mirrored(_pearl(c, 11, -31.6), _pearl(c, 21.4, -28.6)) + _circlet(c)


def arched_crown(c):
    dome = "M0 -28C-8 -33 -22 -32 -20 -22L-16 -14L0 -14"
    pearls = [_pearl(c, x, y, 1.4) for x, y in bezier((4, -29.6), (12, -33), (24, -30), (18.4, -18.6), 7)]
    rib = path("M-2.6 -16L-3 -29H3L2.6 -16Z", fill=c.gold) + _jewel(c, 0, -32.6, 3, c.gold)
    return (
        path(symmetric(dome), fill=c.main)
        + mirrored(path("M8 -16Q12 -24 9.6 -30L13 -30Q15.6 -24 11.6 -16Z", fill=c.gold), *pearls)
        + rib
        + _circlet(c)
    )


def trefoil_crown(c):
    trefoil = (
        mirrored(place(0, 0, leaf(8, 3.6, fill=c.gold), rotate=52))
        + leaf(11, 4.4, fill=c.gold)
        + circle(0, -0.4, 1.6, fill=c.main, stroke_width=0.5)
    )
    cap = path(symmetric("M0 -28Q-16 -28 -16 -15L0 -15"), fill=c.second)
    rim = path(symmetric("M0 -25Q-4 -18.6 -8 -19Q-12 -18.6 -16 -24L-18.4 -22L-17 -14L0 -14"), fill=c.gold)
    return (
        cap + rim + place(0, -25, trefoil) + mirrored(place(16.4, -22.6, trefoil, rotate=18, scale=0.85)) + _circlet(c)
    )


def tiara(c):
    rays = [
        place(
            0,
            2,
            place(
                0, -18, leaf(height, 5, fill=c.gold), _pearl(c, 0, -height, 1.6), _jewel(c, 0, -height / 2, 1.4, c.main)
            ),
            rotate=angle,
        )
        for angle, height in ((-36, 12), (36, 12), (-18, 14), (18, 14), (0, 17))
    ]
    return "".join(rays) + path("M-15 -13Q0 -21 15 -13L14 -17Q0 -24.6 -14 -17Z", fill=c.gold)


def coronet(c):
    return place(0, -6, pointed_crown(c), scale=0.82)


def trefoil_coronet(c):
    return place(0, -6, trefoil_crown(c), scale=0.82)


def _plume(c):
    vane = path(
        "M0 0C-3 -14 -14 -21 -25 -15C-30 -12 -31 -6 -29 -2L-26 -6L-24.6 -3L-21 -8L-19 -4.4L-15 -8.4C-9 -7 -4 -3 0 0Z",
        fill=c.light,
    )
    return vane + stroke("M0 0C-7 -12 -19 -17 -26.6 -9", c.gold, 0.9)


def beret(c):
    crown = path("M-16 -11C-27 -15 -20 -28 -3 -29C12 -31 27 -24 24 -16Q22 -12 16 -11Z", fill=c.main)
    folds = stroke("M6 -17Q10 -23 8 -27M13 -16Q18 -20 17 -24.6M-2 -18Q0 -23 -2 -27", c.gold, 1.1)
    band = path("M-16.4 -8.6Q0 -14.4 16.4 -9.6L17 -14Q0 -19 -17 -13Z", fill=c.second)
    return (
        crown
        + folds
        + place(-6, -16, _plume(c), rotate=14, scale=0.78)
        + band
        + circle(-6, -14.6, 3, fill=c.gold)
        + _jewel(c, -6, -14.6, 1.2, c.main)
    )


def hunting_cap(c):
    crown = path("M-17 -12C-16 -24 -8 -32 0 -31C8 -30 14 -22 18 -13Z", fill=c.main)
    brim = path("M-19 -7L-21 -20C-8 -20 10 -17 26 -10.4C12 -12.4 -6 -12.6 -19 -7Z", fill=c.second)
    return (
        crown
        + place(-5, -16, _plume(c), rotate=20, scale=0.78)
        + brim
        + stroke("M-18.6 -17.6C-8 -17.6 4 -16 14 -13.4", c.gold, 1)
    )


def toque(c):
    crown = path(symmetric("M0 -30C-12 -30 -22 -29 -20 -22L-16 -13L0 -13"), fill=c.second)
    tabs = polyline(
        [(-17, -9), (-20, -20), (-12, -22), (-10, -17), (-7, -23), (7, -23), (10, -17), (12, -22), (20, -20), (17, -9)]
    )
    return (
        place(-7, -22, _plume(c), rotate=6, scale=0.7)
        + crown
        + path(tabs + "Q0 -14 -17 -9Z", fill=c.main)
        + circle(0, -17.4, 3, fill=c.gold)
    )
