"""A rough map of each continent, for the buttons of the country choice."""

import math

from svg import circle, document, group, linear_gradient, mix, paint, polygon

SIZE = 256
LAND_RADIUS = 110
SEA = ((0, "#CDEBF8"), (1, "#8CC9EA"))

# A colour, then each coast as "longitude,latitude" pairs. Antarctica is drawn around its pole, in plain x and y.
CONTINENTS = {
    "africa": (
        "#F2A33C",
        "-6,35 10,37 11,33 19,30 21,33 32,31 37,20 43,12 51,12 48,4 39,-5 41,-15 35,-20 35,-24 27,-34 19,-35 12,-18 "
        "13,-10 9,-1 9,4 4,6 -8,4 -17,14 -17,21 -10,29",
        "49,-13 50,-16 47,-25 44,-24 45,-17",
    ),
    "america": (
        "#E8604C",
        "-163,66 -154,72 -128,70 -108,68 -92,70 -94,59 -81,52 -77,62 -68,59 -57,52 -65,46 -76,37 -81,31 -80,26 -85,30 "
        "-97,28 -96,19 -88,21 -83,11 -78,9 -72,12 -61,10 -50,0 -35,-6 -41,-22 -48,-26 -57,-37 -65,-42 -68,-54 -75,-50 "
        "-70,-19 -81,-5 -78,7 -85,10 -93,15 -105,19 -117,32 -124,40 -124,49 -140,60 -160,57",
        "-66,78 -30,82 -22,71 -43,61 -52,66",
    ),
    "antartide": (
        "#FFFFFF",
        "-46,26 -38,22 -30,11 -19,9 -13,19 -4,29 12,31 28,27 36,18 35,9 43,2 42,-13 34,-26 20,-33 7,-31 6,-20 -4,-16 "
        "-10,-23 -25,-18 -32,-6 -34,6 -42,15",
    ),
    "asia": (
        "#E9C13B",
        "27,40 41,41 48,46 58,54 60,68 73,72 103,77 113,73 140,72 165,68 163,60 157,52 155,60 141,58 141,50 130,42 "
        "129,35 124,39 118,38 122,30 116,23 107,20 109,12 105,9 100,13 103,2 98,9 97,17 91,22 80,15 77,8 72,21 66,25 "
        "57,26 50,30 52,24 59,22 53,16 44,13 35,29 36,36 28,37",
        "142,44 141,36 133,32 138,39",
        "110,1 117,6 118,1 115,-4 110,-2",
        "96,3 104,-3 105,-6 100,-2",
    ),
    "europa": (
        "#4F7FDB",
        "-9,37 -9,43 -1,43.5 -1,46 -4.5,48.5 2,50.5 8,53.5 8.5,57 11,54 20,54.5 22,57.5 24,59 30,60 22,60.5 21,63 "
        "25,65 22,66 17,62 18,59 14,56 11,59.5 6,58 5,62 14,68 25,71 40,67.5 43,58 40,47.5 31,46.5 28,41.5 23.5,40 "
        "22.5,36.5 19,42 13,45.5 13.5,43 18,40 16,38 15.5,40 9,44.5 3.5,43 0,39 -3,36.5",
        "-5,50.5 1,51.2 -1,54.5 -3,58.3 -5.5,57.5 -3,54 -4.5,52.5",
        "-10,52 -7.5,52.3 -7.5,55 -9.8,54",
    ),
    "oceania": (
        "#3DB27B",
        "114,-22 122,-18 126,-14 129,-15 131,-12 137,-12 136,-15 140,-18 142,-11 146,-19 153,-26 153,-31 150,-37 "
        "143,-39 138,-34 131,-31 117,-35 115,-33",
        "145,-42 148,-42 147,-44",
        "132,-1 141,-2 150,-9 144,-7 139,-7",
        "166,-34 170,-37 167,-41",
        "164,-41 165,-43 160,-47 158,-46",
    ),
}
# The share of a degree of longitude that is left at a continent's latitude.
SQUEEZE = {"america": 0.85, "asia": 0.8, "europa": 0.62}


def coasts_of(name, outlines):
    """The outlines as points of the picture, centred and scaled so that they lie inside the disc."""
    pairs = [[[float(value) for value in pair.split(",")] for pair in outline.split()] for outline in outlines]
    coasts = [[(east * SQUEEZE.get(name, 1), -north) for east, north in coast] for coast in pairs]
    points = [point for coast in coasts for point in coast]
    centre = [(min(values) + max(values)) / 2 for values in zip(*points)]
    reach = max(math.dist(point, centre) for point in points)
    scale = LAND_RADIUS / reach
    return [[(SIZE / 2 + (x - centre[0]) * scale, SIZE / 2 + (y - centre[1]) * scale) for x, y in coast] for coast in coasts]


def land(coasts, colour, drop=0):
    shapes = (polygon([(x, y + drop) for x, y in coast]) for coast in coasts)
    return group(*shapes, fill=colour, stroke=colour, stroke_width=5, stroke_linejoin="round")


def generate():
    for name, (colour, *outlines) in CONTINENTS.items():
        coasts = coasts_of(name, outlines)
        yield f"Continents/{name}.svg", document(
            SIZE,
            SIZE,
            circle(SIZE / 2, SIZE / 2, SIZE / 2 - 2, fill=paint("sea")),
            land(coasts, mix(colour, "#1B3A57", 0.4), drop=5),
            land(coasts, colour),
            defs=[linear_gradient("sea", *SEA)],
        )
