"""The house style: rounded shapes lit from above, each with an outline in a darker tone of its own colour.

A gradient is named after its colours, so drawings stay plain strings and `picture` defines whichever ones they mention.
"""

import re

import svg

INK = "#33203A"
WHITE = "#FFFFFF"
CREAM = "#FFF6E3"
GOLD = "#FFC531"
ORANGE = "#FF8A33"
RED = "#E8453C"
PINK = "#FF9DB5"
PURPLE = "#8A5BD6"
BLUE = "#3B8FE8"
NAVY = "#34407A"
TEAL = "#21B5AE"
GREEN = "#3FB55E"
FELT = "#17854F"
BROWN = "#A9653A"
STEEL = "#C3CEDC"

ICON_SIZE = 128
LINE = 2.4


def lighter(colour, amount=0.3):
    return svg.mix(colour, "#FFFDF0", amount)


def darker(colour, amount=0.2):
    """Shadows lean towards a warm plum, since mixing with black turns yellows to mud."""
    return svg.mix(colour, "#5A1424" if _is_warm(colour) else "#161A45", amount)


def _is_warm(colour):
    red, _, blue = bytes.fromhex(colour[1:])
    return red > blue + 12


def fade(*colours):
    """A fill that runs evenly from top to bottom through the colours."""
    return svg.paint("fade-" + "-".join(colour[1:] for colour in colours))


def shade(colour):
    return fade(lighter(colour, 0.28), colour, darker(colour, 0.13))


def halo(colour):
    """A fill that is strongest in the middle and vanishes at the edge."""
    return svg.paint(f"halo-{colour[1:]}")


def beam(colour):
    """A fill that is strongest at the top and vanishes at the bottom."""
    return svg.paint(f"beam-{colour[1:]}")


def _gradient(name):
    kind, *codes = name.split("-")
    colours = ["#" + code for code in codes]
    if kind == "halo":
        return svg.radial_gradient(
            name, (0, colours[0], 1), (0.35, colours[0], 0.55), (0.7, colours[0], 0.15), (1, colours[0], 0)
        )
    if kind == "beam":
        return svg.linear_gradient(name, (0, colours[0], 1), (1, colours[0], 0))
    return svg.linear_gradient(name, *((i / (len(colours) - 1), colour) for i, colour in enumerate(colours)))


def picture(width, height, *children):
    names = sorted(set(re.findall(r"url\(#([\w-]+)\)", "".join(children))))
    return svg.document(width, height, *children, defs=[_gradient(name) for name in names])


def centred(width, height, *children):
    """A picture of a drawing made around the origin."""
    return picture(width, height, svg.place(width / 2, height / 2, *children))


def icon(*children):
    return centred(ICON_SIZE, ICON_SIZE, *children)


def join(*parts):
    return "".join(parts)


def solid(colour, line=LINE):
    """The attributes of a shaded shape; a line of 0 leaves the outline off."""
    outline = {"stroke": darker(colour, 0.5), "stroke_width": line, "stroke_linejoin": "round"} if line else {}
    return {"fill": shade(colour), **outline}


def blob(data, colour, line=LINE):
    return svg.path(data, **solid(colour, line))


def disc(x, y, radius, colour, line=LINE):
    return svg.circle(x, y, radius, **solid(colour, line))


def oval(x, y, radius_x, radius_y, colour, line=LINE):
    return svg.ellipse(x, y, radius_x, radius_y, **solid(colour, line))


def box(x, y, width, height, radius, colour, line=LINE):
    return svg.rect(x, y, width, height, radius, **solid(colour, line))


def tube(data, colour, width, line=LINE):
    """A thick outlined line."""
    return svg.stroke(data, darker(colour, 0.5), width + 2 * line) + svg.stroke(data, colour, width)


def patch(data, colour, opacity=None):
    """A flat marking without an outline."""
    return svg.path(data, fill=colour, opacity=opacity)


def dot(x, y, radius, colour, opacity=None):
    return svg.circle(x, y, radius, fill=colour, opacity=opacity)


def spot(x, y, radius_x, radius_y, colour, opacity=None):
    return svg.ellipse(x, y, radius_x, radius_y, fill=colour, opacity=opacity)


def glow(x, y, radius, colour, opacity=None):
    return svg.circle(x, y, radius, fill=halo(colour), opacity=opacity)


def gloss(data, width=4):
    return svg.stroke(data, WHITE, width, opacity=0.6)


def sparkle(x, y, size, colour="#FFE27A"):
    return svg.place(
        x, y, patch("M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z", colour), scale=size / 10
    )


def label(content, x, y, size, colour):
    """Heavy lettering centred on x, standing on y."""
    return svg.text(content, x, y, size, fill=colour, font_weight="900")
