"""The card backs: seven ornaments in four colourways each, and the Vegas back. All look the same upside down."""

import math
from typing import NamedTuple

from cards.shapes import CORNER, DIAMONDS, HEARTS, HEIGHT, SPADES, WIDTH, bezier, blank, both_ways, leaf, outline, pip
from svg import around, circle, group, mirrored, mix, path, place, polar, polygon, polyline, star, stroke

MARGIN = 6
FIELD_X, FIELD_Y = WIDTH / 2 - MARGIN, HEIGHT / 2 - MARGIN
PAPER, EDGE = "#FFFFFF", "#737C88"


class Colourway(NamedTuple):
    ground: str
    line: str
    accent: str

    def tone(self, amount):
        return mix(self.ground, self.line, amount)

    @property
    def shade(self):
        return mix(self.ground, "#000000", 0.24)


def _cut(points, axis, sign, limit):
    kept = []
    for start, end in zip(points, points[1:] + points[:1]):
        start_room, end_room = limit - sign * start[axis], limit - sign * end[axis]
        if start_room >= 0:
            kept.append(start)
        if start_room * end_room < 0:
            share = start_room / (start_room - end_room)
            kept.append(tuple(a + (b - a) * share for a, b in zip(start, end)))
    return kept


def _clipped(points, **attributes):
    """A polygon cut to the printed field, since the renderer has no clip paths."""
    for axis, limit in enumerate((FIELD_X, FIELD_Y)):
        points = _cut(_cut(points, axis, 1, limit), axis, -1, limit)
    return polygon(points, **attributes) if len(points) > 2 else ""


def _ring(x, y, radii, count, turn=0):
    """Corners of a regular polygon about (x, y), or of a star when `radii` alternate."""
    corners = (polar(radii[i % len(radii)], turn + 360 * i / count) for i in range(count))
    return [(x + dx, y + dy) for dx, dy in corners]


def _lozenge(x, y, width, height):
    return [(x, y - height), (x + width, y), (x, y + height), (x - width, y)]


def _staggered(step_x, step_y):
    """A brick lattice, centred on the card, that covers the field."""
    columns, rows = math.ceil(FIELD_X / step_x), math.ceil(FIELD_Y / step_y)
    return [
        ((column + row % 2 / 2) * step_x, row * step_y)
        for row in range(-rows, rows + 1)
        for column in range(-columns, columns + 1)
    ]


def _rule(inset, colour, width, radius=None):
    return outline(inset, radius, fill="none", stroke=colour, stroke_width=width)


def _medallion(c, radius):
    return circle(0, 0, radius, fill=c.shade, stroke=c.line, stroke_width=1.2) + circle(
        0, 0, radius - 3, fill="none", stroke=c.accent, stroke_width=0.7
    )


def _flower(c, radius, petals=8):
    outer = around(petals, leaf(radius, radius * 2.4 / petals, fill=c.line))
    inner = around(petals, leaf(radius * 0.62, radius * 1.7 / petals, fill=c.accent, stroke=c.shade, stroke_width=0.6))
    return outer + place(0, 0, inner, rotate=180 / petals) + circle(0, 0, radius * 0.16, fill=c.shade)


def _engine_turning(radius, swing, lobes, strands, colour):
    curves = [
        polyline(
            polar(radius + swing * math.sin(math.radians(lobes * angle + 360 * strand / strands)), angle)
            for angle in range(0, 361, 2)
        )
        for strand in range(strands)
    ]
    return stroke("".join(curves), colour, 0.55)


def rosette(c):
    lattice = [_clipped(_lozenge(x, y, 4.4, 4.4)) for x, y in _staggered(12, 6)]
    band = _rule(10, c.shade, 8) + _rule(14, c.line, 1)
    beads = [circle(x, -90, 1.2) for x in range(-60, 61, 6)] + [circle(60, y, 1.2) for y in range(-84, 85, 6)]
    small = place(0, -62, _medallion(c, 17), _flower(c, 12.5))
    centre = (
        _medallion(c, 45)
        + _engine_turning(33.5, 7, 10, 5, c.line)
        + _engine_turning(22.5, 3.4, 12, 3, c.accent)
        + _flower(c, 18, 12)
    )
    return group(*lattice, fill=c.tone(0.22)) + band + both_ways(group(*beads, fill=c.line), small) + centre


def scales(c):
    rows = [(x, y) for x, y in _staggered(26, 8) if y < 14]
    rings = [
        _clipped(_ring(x, y, [radius], 28), fill=colour)
        for x, y in rows
        for radius, colour in (
            (14, c.tone(0.8)),
            (13, c.shade),
            (10, c.tone(0.5)),
            (9, c.ground),
            (6, c.tone(0.5)),
            (5, c.tone(0.2)),
        )
        if y < 0
    ]
    belt = _clipped([(-70, -9), (70, -9), (70, 9), (-70, 9)], fill=c.shade, stroke=c.accent, stroke_width=1.6)
    studs = mirrored(*(polygon(_lozenge(x, 0, 4.4, 3.4), fill=c.accent) for x in (35, 45, 55)))
    return both_ways(*rings) + belt + studs + _medallion(c, 27) + _flower(c, 21, 16)


def sunburst(c):
    rays = [
        _clipped([(0, 0), polar(200, angle - 3.75), polar(200, angle + 3.75)], fill=c.tone(0.13))
        for angle in range(0, 360, 15)
    ]
    spokes = [stroke(polyline([(0, 0), polar(24, angle)]), c.accent, 0.8) for angle in range(105, 180, 15)]
    shell = place(
        -59,
        -89,
        path("M0 0H27A27 27 0 0 1 0 27Z", fill=c.shade, stroke=c.accent, stroke_width=1.3),
        *spokes,
        path("M0 0H9A9 9 0 0 1 0 9Z", fill=c.accent)
    )
    frames = [
        polygon(_lozenge(0, 0, 50 * size, 80 * size), fill=c.shade, stroke=c.accent, stroke_width=width)
        for size, width in ((1, 1.8), (0.88, 0.7))
    ]
    plumes = [
        place(0, -6, leaf(length, 7, fill=c.ground, stroke=c.accent, stroke_width=1), rotate=turn)
        for turn, length in ((66, 28), (44, 32), (22, 39))
    ]
    crest = both_ways(mirrored(*plumes), place(0, -6, leaf(52, 8, fill=c.accent)))
    return (
        "".join(rays + frames)
        + both_ways(mirrored(shell))
        + _rule(11, c.accent, 1.3, 0)
        + crest
        + _medallion(c, 11)
        + star(4, 7, 2.4, fill=c.line)
    )


def argyle(c):
    tones = (c.tone(0.3), c.shade)
    diamonds = [
        _clipped(_lozenge(32 * i, 47 * j, 16, 23.5), fill=tones[(i + j) % 2])
        for i in range(-2, 3)
        for j in range(-2, 3)
    ]
    stitches = [_clipped(_lozenge(32 * i + 16, 47 * j, 16, 23.5)) for i in range(-3, 3) for j in range(-2, 3)]
    crest = around(4, pip(HEARTS, 0, -11, 18, fill=c.line), place(0, 0, circle(0, -21, 1.6, fill=c.accent), rotate=45))
    return (
        "".join(diamonds) + group(*stitches, fill="none", stroke=c.accent, stroke_width=0.9) + _medallion(c, 29) + crest
    )


def garden(c):
    def vine(curve, count, size):
        points = bezier(*curve, 3 * count + 1)
        headings = [(b, math.degrees(math.atan2(b[0] - a[0], a[1] - b[1]))) for a, b in zip(points[2::3], points[3::3])]
        leaves = [
            place(*at, leaf(size, size * 0.4), rotate=heading + side) for at, heading in headings for side in (-42, 42)
        ]
        return stroke(polyline(points), c.tone(0.6), 1.1) + group(*leaves, fill=c.tone(0.6))

    tulip = place(
        0,
        -56,
        mirrored(place(0, 0, leaf(22, 9, fill=c.line), rotate=32)),
        leaf(28, 11, fill=c.accent, stroke=c.ground, stroke_width=1.2),
    )
    berries = group(
        *(circle(x, y, 2) for x, y in ((20, -82), (25, -78), (52, -53), (17, -40), (36, -21), (53, -14))), fill=c.accent
    )
    side = (
        vine(((0, -26), (8, -44), (24, -50), (32, -62)), 3, 10)
        + vine(((24, -12), (36, -6), (50, -16), (44, -40)), 3, 9)
        + berries
    )
    half = mirrored(side, place(41, -72, _flower(c, 14, 6))) + stroke("M0 -20V-58", c.tone(0.6), 1.4) + tulip
    return (
        both_ways(half, place(48, 0, _flower(c, 8, 6)))
        + _rule(10, c.line, 0.9)
        + circle(0, 0, 27, fill=c.tone(0.14))
        + _flower(c, 25, 10)
    )


def night_sky(c):
    moon = path("M-15 -7A15.5 15.5 0 1 0 15 -7A16.4 16.4 0 0 1 -15 -7Z", fill=c.line)
    sparks = [
        place(x, y, star(4, size, size * 0.3, fill=c.accent))
        for x, y, size in ((44, -74, 8), (26, -58, 4), (48, -44, 5), (22, -80, 3.4))
    ]
    dust = [
        circle(x, y, 0.9, fill=c.line)
        for x, y in ((34, -84), (53, -60), (37, -53), (53, -84), (31, -69), (53, -28), (13, -85), (18, -51))
    ]
    orbit = circle(0, 0, 47, fill=c.shade, stroke=c.tone(0.6), stroke_width=0.7) + around(
        36, circle(0, -43, 0.8, fill=c.line)
    )
    flames = around(
        12,
        path("M-4 -18C-7 -25 2 -28 0 -37C7 -29 2 -25 4 -18Z", fill=c.accent),
        place(0, 0, stroke("M0 -23V-32", c.line, 0.9), rotate=17),
    )
    sun = (
        circle(0, 0, 19, fill=c.accent, stroke=c.shade, stroke_width=1.4)
        + star(8, 15, 6, fill=c.shade)
        + circle(0, 0, 3.4, fill=c.line)
    )
    return (
        both_ways(place(0, -68, moon), place(0, -76, star(4, 9, 2.6, fill=c.accent)), mirrored(*sparks, *dust))
        + orbit
        + flames
        + sun
        + _rule(10, c.accent, 0.9)
    )


def mosaic(c):
    step, tiles = 32, []
    for x, y in ((step * i, step * j) for i in range(-2, 3) for j in range(-3, 4)):
        tiles += [
            _clipped(_ring(x, y, [16, 12.25], 16), fill=c.shade, stroke=c.line, stroke_width=1.3),
            _clipped(_ring(x, y, [10, 5], 16), fill=c.accent if (x + y) % (2 * step) == 0 else c.tone(0.7)),
            _clipped(_ring(x, y, [2.6], 8), fill=c.shade),
            _clipped(_ring(x + step / 2, y + step / 2, [6, 2], 8, 45), fill=c.line),
        ]
    return "".join(tiles)


def vegas(c):
    rays = [
        _clipped([(0, 0), polar(200, angle - 5), polar(200, angle + 5)], fill=c.shade) for angle in range(0, 360, 20)
    ]
    spots = [(x, -88) for x in (-58, -43.5, -29, -14.5, 0, 14.5, 29, 43.5, 58)] + [
        (58, -88 + 176 * i / 12) for i in range(1, 12)
    ]
    bulbs = [circle(x, y, 4.2, fill=c.accent, opacity=0.45) + circle(x, y, 2.5, fill="#FFF6CF") for x, y in spots]
    rim = around(8, path("M-7 -39.4Q0 -40.6 7 -39.4L5.4 -31Q0 -32 -5.4 -31Z", fill=c.line))
    chip = (
        circle(0, 0, 42, fill=c.accent)
        + circle(0, 0, 40, fill="#1B1420")
        + rim
        + circle(0, 0, 28, fill=c.ground, stroke=c.accent, stroke_width=2)
    )
    emblem = both_ways(pip(SPADES, 0, -14, 17, fill=c.accent), pip(DIAMONDS, 14, 0, 17, rotate=90, fill=c.line))
    stars = place(0, -62, star(5, 14, 6, fill=c.accent)) + mirrored(
        place(27, -56, star(5, 8, 3.4, fill=c.line), rotate=20)
    )
    return (
        "".join(rays) + _rule(12, "#1B1420", 12) + _rule(18, c.accent, 1.4) + both_ways(*bulbs, stars) + chip + emblem
    )


_CREAM, _GOLD = "#FFF8E8", "#F0C35A"
_COLOURWAYS = {
    rosette: (
        ("#22479E", _CREAM, _GOLD),
        ("#B51F33", _CREAM, _GOLD),
        ("#14603F", _CREAM, _GOLD),
        ("#33363F", _CREAM, _GOLD),
    ),
    scales: (
        ("#0F7F9C", "#E9FBFF", "#FFD37A"),
        ("#2C3A86", "#E6ECFF", "#FF9F8A"),
        ("#E2644B", "#FFF1E0", "#FFD98C"),
        ("#7A4FB0", "#F6ECFF", "#8FE6D4"),
    ),
    sunburst: (
        ("#1C1F26", _CREAM, "#DDB65A"),
        ("#0D5A55", _CREAM, "#E8C777"),
        ("#1B2A55", _CREAM, "#CBD6E8"),
        ("#6E1730", _CREAM, "#F0B99A"),
    ),
    argyle: (
        ("#A82434", _CREAM, _GOLD),
        ("#3C6C4A", _CREAM, "#F3DDA0"),
        ("#80532F", _CREAM, "#F3DDA0"),
        ("#3F7FC0", "#FFFFFF", "#FFE29A"),
    ),
    garden: (
        ("#D94F83", "#FFF4F6", "#FFD873"),
        ("#F6EEDC", "#2E5E8C", "#D9553F"),
        ("#20365C", "#F4F1E4", "#F58B6E"),
        ("#5B8F4A", _CREAM, "#FFC94D"),
    ),
    night_sky: (
        ("#3D2A7A", _CREAM, _GOLD),
        ("#C9571E", _CREAM, "#FFD873"),
        ("#14202F", "#FFFFFF", "#A9CBF2"),
        ("#0E5E78", _CREAM, _GOLD),
    ),
    mosaic: (
        ("#148F8A", _CREAM, "#F7B955"),
        ("#2A5CC0", "#FFFFFF", "#FFD35C"),
        ("#8C2F6B", "#FFEFF6", "#FFB48A"),
        ("#B9772A", _CREAM, "#7FD6CF"),
    ),
}

# Neighbours in the list of backs differ in ornament.
BACKS = [(ornament, Colourway(*colourways[turn])) for turn in range(4) for ornament, colourways in _COLOURWAYS.items()]
VEGAS_BACK = (vegas, Colourway("#C4172F", _CREAM, "#F7C443"))


def back(ornament, colourway):
    # The paper margin is drawn again on top, which rounds the corners of the square field.
    margin = _rule(4, PAPER, 5, CORNER - 4) + both_ways(
        mirrored(path("M-65 -95H-58V-93.5Q-63.5 -93.5 -63.5 -88H-65Z", fill=PAPER))
    )
    return blank(PAPER, EDGE) + outline(MARGIN, fill=colourway.ground) + ornament(colourway) + margin
