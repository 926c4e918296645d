"""Writes the SVG that Qt can draw: shapes, gradients, `use` and transforms, but no clip paths, patterns or filters.

Elements are plain strings. Keyword arguments become attributes: `stroke_width=2` is stroke-width="2", and None is left out.
"""

import math
from xml.sax.saxutils import escape, quoteattr


def num(value):
    """A number with two decimals at most, so that the output is short and the same on every machine."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def element(name, *children, **attributes):
    head = name
    for key, value in attributes.items():
        if value is not None:
            head += f" {key.replace('_', '-')}={quoteattr(value if isinstance(value, str) else num(value))}"
    return f"<{head}>{''.join(children)}</{name}>" if children else f"<{head}/>"


def document(width, height, *children, defs=()):
    head = [element("defs", "\n".join(defs))] if defs else []
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{num(width)}" height="{num(height)}" viewBox="0 0 {num(width)} {num(height)}">\n'
        + "\n".join([*head, *children])
        + "\n</svg>\n"
    )


def group(*children, **attributes):
    return element("g", *children, **attributes)


def rect(x, y, width, height, radius=None, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, **attributes)


def circle(x, y, radius, **attributes):
    return element("circle", cx=x, cy=y, r=radius, **attributes)


def ellipse(x, y, radius_x, radius_y, **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, **attributes)


def path(data, **attributes):
    return element("path", d=data, **attributes)


def stroke(data, colour, width, **attributes):
    """An unfilled line with round ends and corners."""
    return path(
        data,
        fill="none",
        stroke=colour,
        stroke_width=width,
        stroke_linecap="round",
        stroke_linejoin="round",
        **attributes,
    )


def polyline(points):
    """Path data through the points."""
    return "M" + "L".join(f"{num(x)} {num(y)}" for x, y in points)


def polygon(points, **attributes):
    return path(polyline(points) + "Z", **attributes)


def text(content, x, y, size, **attributes):
    return element(
        "text",
        escape(content),
        x=x,
        y=y,
        font_size=size,
        **{"font_family": "Inter", "text_anchor": "middle", **attributes},
    )


def use(name, **attributes):
    return element("use", **{"xlink:href": f"#{name}"}, **attributes)


def transform(x=0, y=0, scale=1, rotate=0):
    """Scales, then turns clockwise in degrees, then moves to (x, y)."""
    steps = [
        f"translate({num(x)} {num(y)})" if x or y else "",
        f"rotate({num(rotate)})" if rotate else "",
        f"scale({scale:.4g})" if scale != 1 else "",
    ]
    return " ".join(filter(None, steps)) or None


def place(x, y, *children, scale=1, rotate=0, **attributes):
    """Puts a drawing made around the origin at (x, y)."""
    return group(*children, transform=transform(x, y, scale, rotate), **attributes)


def flipped(*children):
    """The mirror image in the line x = 0."""
    return group(*children, transform="scale(-1 1)")


def mirrored(*children):
    """The drawing together with its mirror image in the line x = 0."""
    return "".join(children) + flipped(*children)


def around(count, *children):
    """The drawing repeated at even turns about the origin."""
    return "".join(place(0, 0, *children, rotate=360 * i / count) for i in range(count))


def polar(radius, degrees):
    """The point at an angle measured clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star(points, outer, inner, **attributes):
    return polygon([polar(inner if i % 2 else outer, 180 * i / points) for i in range(2 * points)], **attributes)


def _stops(stops):
    return [
        element("stop", offset=offset, stop_color=colour, stop_opacity=next(iter(opacity), None))
        for offset, colour, *opacity in stops
    ]


def linear_gradient(name, *stops, x1=0, y1=0, x2=0, y2=1, **attributes):
    """Top to bottom unless told otherwise. A stop is (offset, colour) or (offset, colour, opacity); fill with `paint(name)`."""
    return element("linearGradient", *_stops(stops), id=name, x1=x1, y1=y1, x2=x2, y2=y2, **attributes)


def radial_gradient(name, *stops, x=0.5, y=0.5, radius=0.5, **attributes):
    return element("radialGradient", *_stops(stops), id=name, cx=x, cy=y, r=radius, **attributes)


def paint(name):
    return f"url(#{name})"


def mix(first, second, amount):
    """The "#RRGGBB" colour that lies `amount` (0 to 1) of the way from the first to the second."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in channels).hex().upper()
