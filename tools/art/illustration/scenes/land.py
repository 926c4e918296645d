"""Skies, hills and plants that several scenes share."""

import math

from illustration.brush import WHITE, beam, darker, dot, fade, glow, join, lighter, patch, spot
from svg import num, place, polyline, rect, stroke

WIDTH, HEIGHT = 2400, 1000
MIDDLE = WIDTH / 2


def sky(*colours, height=HEIGHT):
    return rect(0, 0, WIDTH, height, fill=fade(*colours))


def spread(chance, count, left=0, right=WIDTH):
    """Places along a line that look random but leave neither gaps nor clumps."""
    step = (right - left) / count
    return [left + step * (i + chance.uniform(0.15, 0.85)) for i in range(count)]


def hill_height(x, level, swell, length, phase):
    turn = math.tau * x / length + phase
    return level + swell * (0.7 * math.sin(turn) + 0.3 * math.sin(2.3 * turn + 1))


def hills(level, swell, length, phase, *colours):
    crest = [(x, hill_height(x, level, swell, length, phase)) for x in range(0, WIDTH + 1, 12)]
    return patch(polyline([*crest, (WIDTH, HEIGHT), (0, HEIGHT)]) + "Z", fade(*colours))


def stars(chance, count, lowest, width=WIDTH):
    return join(
        *(
            dot(x, chance.uniform(0, lowest), chance.uniform(0.8, 2.2), WHITE, chance.uniform(0.25, 0.8))
            for x in spread(chance, count, 0, width)
        )
    )


def orb(x, y, radius, colour):
    """The sun or the moon."""
    return glow(x, y, radius * 5, colour, 0.45) + dot(x, y, radius, lighter(colour, 0.5))


def shafts(chance, count, colour, slant):
    def shaft(x):
        width, length = chance.uniform(30, 90), chance.uniform(650, 950)
        corners = [(x, 0), (x + width, 0), (x + width * 2.4 + slant, length), (x + slant, length)]
        return patch(polyline(corners) + "Z", beam(colour), chance.uniform(0.08, 0.18))

    return join(*map(shaft, spread(chance, count)))


def mountain(x, base, height, colour, snow):
    """A peak with a shaded side and a snow cap."""
    shape = join(
        patch("M-150 0L-70-58L-48-64L0-100L40-68L62-62L150 0Z", colour),
        patch("M0-100L-40-70L-22-73L-14-60L-2-72L12-58L20-71L40-68Z", snow),
        patch("M0-100L40-68L62-62L150 0H30L4-30L14-52L-3-74Z", darker(colour, 0.6), 0.25),
    )
    return place(x, base, shape, scale=height / 100)


def fir(x, base, height, colour, snow=None):
    tier = "M0-44Q12-18 30 0Q0 8-30 0Q-12-18 0-44Z"
    cap = patch("M0-44Q9-24 20-11Q12-8 8-14Q2-6-5-13Q-12-7-20-11Q-9-24 0-44Z", snow) if snow else ""
    tiers = (
        place(0, y, patch(tier, colour), cap, scale=size)
        for y, size in ((-10, 1), (-34, 0.82), (-56, 0.62), (-76, 0.44))
    )
    return place(x, base, rect(-3, -10, 6, 12, fill=darker(colour, 0.4)), *tiers, scale=height / 100)


def foliage(chance, x, y, radius, colour, count=9):
    """A leafy mass: dark puffs below and lighter ones towards the top."""
    puffs = []
    for tone, reach, lift in ((darker(colour, 0.18), 1, 0), (colour, 0.8, 0.14), (lighter(colour, 0.14), 0.5, 0.3)):
        centre = y - radius * lift
        puffs.append(spot(x, centre, radius * reach, radius * reach * 0.55, tone))
        for turn in spread(chance, count, 0, math.tau):
            size = radius * reach * chance.uniform(0.28, 0.42)
            puffs.append(
                dot(
                    x + math.cos(turn) * radius * reach * 0.85,
                    centre + math.sin(turn) * radius * reach * 0.45,
                    size,
                    tone,
                )
            )
    return join(*puffs)


def blade(x, base, height, lean, width, colour):
    """One leaf of grass or weed, tapering to its tip."""
    bend, tip = f"{num(base - height * 0.6)}", f"{num(x + lean)} {num(base - height)}"
    return patch(
        f"M{num(x - width)} {num(base)}Q{num(x - width)} {bend} {tip}Q{num(x + width)} {bend} {num(x + width)} {num(base)}Z",
        colour,
    )


def tuft(chance, x, base, height, colour):
    return join(
        *(
            blade(
                x + i * height * 0.07, base, height * chance.uniform(0.6, 1), i * height * 0.22, height * 0.05, colour
            )
            for i in range(-2, 3)
        )
    )


def glints(chance, count, x, top, bottom, reach, colour):
    """Light broken up on water, widening towards the viewer."""
    lines = []
    for y in spread(chance, count, top, bottom):
        nearness = 0.35 + (y - top) / (bottom - top)
        half, centre = chance.uniform(0.25, 0.7) * reach * nearness, x + chance.uniform(-0.5, 0.5) * reach * nearness
        lines.append(
            stroke(
                f"M{num(centre - half)} {num(y)}h{num(2 * half)}",
                colour,
                1.5 + 2.5 * nearness,
                opacity=chance.uniform(0.2, 0.55),
            )
        )
    return join(*lines)


CLOUD = "M-72 30A24 24 0 0 1-66-17A30 30 0 0 1-24-28A38 38 0 0 1 44-14A24 24 0 0 1 72-8A19 19 0 0 1 74 30Z"


def cloud(top=WHITE, underside="#DCE6F7"):
    return place(0, 8, patch(CLOUD, fade(top, top, underside)))
