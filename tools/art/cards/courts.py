"""The twelve court figures. A bust stands on y = 0, 120 wide and 94 high; two of them make a double-headed card."""

from typing import Callable, NamedTuple, Optional

from cards import heads, regalia
from cards.shapes import CLUBS, DIAMONDS, HEARTS, SPADES, bezier, leaf, pip
from svg import circle, group, mirrored, mix, path, place, rect, stroke

JACK, QUEEN, KING = COURT = (11, 12, 13)
NECK = -39


class Colours(NamedTuple):
    main: str
    second: str
    skin: str
    blush: str
    hair: str
    strand: str
    ink: str = "#2A2236"
    gold: str = "#F4BE3E"
    light: str = "#FFFDF6"
    steel: str = "#C9D8E6"
    green: str = "#4C9F5B"
    lips: str = "#D6334A"


class Sitter(NamedTuple):
    skin: str
    hair: str
    hairstyle: Callable
    headgear: Callable
    holds: Callable
    beard: Optional[Callable] = None


_FAIR, _WARM, _TAN, _BROWN = "#FDDFC4", "#F6CCA3", "#E2AC7E", "#C48A5E"
_WHITE, _GREY, _BLOND, _COPPER, _CHESTNUT, _RAVEN = "#F1EEE9", "#B9BCC6", "#EDC772", "#C9642E", "#84502F", "#463A4E"

SITTERS = {
    (HEARTS, KING): Sitter(_FAIR, _WHITE, heads.rolled_hair, heads.arched_crown, regalia.sceptre, heads.round_beard),
    (HEARTS, QUEEN): Sitter(_FAIR, _BLOND, heads.flowing_hair, heads.coronet, regalia.rose),
    (HEARTS, JACK): Sitter(_WARM, _CHESTNUT, heads.bobbed_hair, heads.beret, regalia.laurel),
    (CLUBS, KING): Sitter(_TAN, _RAVEN, heads.curly_hair, heads.trefoil_crown, regalia.orb, heads.trim_beard),
    (CLUBS, QUEEN): Sitter(_FAIR, _COPPER, heads.braided_hair, heads.trefoil_coronet, regalia.hand_mirror),
    (CLUBS, JACK): Sitter(_FAIR, _BLOND, heads.rolled_hair, heads.hunting_cap, regalia.pennant),
    (SPADES, KING): Sitter(_WARM, _GREY, heads.rolled_hair, heads.pointed_crown, regalia.sword, heads.forked_beard),
    (SPADES, QUEEN): Sitter(_WARM, _RAVEN, heads.veiled_hair, heads.tiara, regalia.lily),
    (SPADES, JACK): Sitter(_BROWN, _RAVEN, heads.curly_hair, heads.beret, regalia.spear),
    (DIAMONDS, KING): Sitter(_FAIR, _COPPER, heads.bobbed_hair, heads.pointed_crown, regalia.axe, heads.pointed_beard),
    (DIAMONDS, QUEEN): Sitter(_TAN, _CHESTNUT, heads.netted_hair, heads.tiara, regalia.fan),
    (DIAMONDS, JACK): Sitter(_FAIR, _COPPER, heads.curly_hair, heads.toque, regalia.trumpet),
}


def colours_of(suit, value, main, second):
    sitter = SITTERS[suit, value]
    strand = mix(sitter.hair, "#FFFFFF", 0.3) if sitter.hair == _RAVEN else mix(sitter.hair, "#2A1A10", 0.45)
    return Colours(main, second, sitter.skin, mix(sitter.skin, "#F0605A", 0.26), sitter.hair, strand)


def _neck(c):
    return path("M-6 -44V-35Q-9 -32 -17 -30V-18H17V-30Q9 -32 6 -35V-44Z", fill=c.skin)


def _beads(curve, count, radius, colour):
    return "".join(circle(x, y, radius, fill=colour, stroke_width=0.45) for x, y in bezier(*curve, count))


def _king_robe(c, suit):
    mantle = path("M-59 0.4C-59 -24 -48 -36 -14 -41H14C48 -36 59 -24 59 0.4", fill=c.main)
    hem = stroke("M54.6 0C54 -14 50 -23 42 -28.6", c.gold, 2.2)
    brocade = [pip(suit, x, y, 7, fill=c.gold, stroke="none") for x, y in ((44, -18), (36, -10), (47, -7))]
    tunic = rect(-20, -36, 40, 36.4, fill=c.second, stroke="none") + stroke("M-6 -30V0M6 -30V0M0 -30V0", c.gold, 0.8)
    stole = path("M13 0.4C13 -14 11 -28 9 -41C20 -42 33 -39 41 -33C39 -25 33 -22 28 -21Q26 -10 27 0.4", fill=c.light)
    tails = [
        place(x, y, leaf(5, 2, fill=c.ink, stroke="none"))
        for x, y in ((33, -28), (25, -31), (21, -21), (18, -12), (23, -6))
    ]
    chain = _beads(((-14, -26), (-10, -13), (10, -13), (14, -26)), 10, 1.9, c.gold)
    return mantle + tunic + mirrored(hem, *brocade, stole, *tails) + chain


def _queen_gown(c, suit):
    ruff = [
        place(8, -28, leaf(30, 10, fill=c.light, stroke_width=0.6), stroke("M0 -10V-25", c.gold, 0.8), rotate=angle)
        for angle in (34, 50, 66)
    ]
    cloak = path("M-59 0.4C-58 -14 -52 -24 -38 -29H38C52 -24 58 -14 59 0.4", fill=c.second)
    trim = _beads(((54.6, -3), (53.6, -10), (51, -16), (47, -20)), 5, 1.3, c.gold)
    bodice = path("M-27 0.4L-28 -31L-16 -32C-14 -18 14 -18 16 -32L28 -31L27 0.4", fill=c.main)
    sleeve = path("M24 -32C38 -38 50 -27 46 -14Q44 -8 42 0.4H26Q21 -16 24 -32Z", fill=c.main)
    slashes = stroke("M28 -29Q28 -20 30.4 -14M33 -30Q36.6 -22 35.6 -14M38.6 -28.6Q43.4 -22 40.6 -14", c.gold, 1.4)
    stomacher = path("M-13 -22L-8 0.4H8L13 -22Z", fill=c.gold) + stroke(
        "M-10 -18L8.6 -11L-7 -4M10 -18L-8.6 -11L7 -4", c.main, 0.9
    )
    neckline = _beads(((-17, -31), (-14, -17), (14, -17), (17, -31)), 12, 2, c.light)
    necklace = _beads(((-6.6, -35), (-4, -30), (4, -30), (6.6, -35)), 7, 1.1, c.gold) + pip(
        suit, 0, -27.4, 5.6, fill=c.main, stroke="none"
    )
    return (
        mirrored(*ruff) + cloak + _neck(c) + bodice + mirrored(trim, sleeve, slashes) + stomacher + neckline + necklace
    )


def _jack_doublet(c, suit):
    sleeves = path("M-59 0.4C-59 -20 -50 -32 -28 -34H28C50 -32 59 -20 59 0.4", fill=c.second)
    slashes = [
        place(x, -4, leaf(length, 3.4, fill=c.light, stroke_width=0.5), rotate=-turn)
        for x, length, turn in ((35, 19, 4), (44, 19, 10), (53, 17, 17))
    ]
    jerkin = path("M-26 0.4L-29 -34L-9 -39H9L29 -34L26 0.4", fill=c.main)
    wing = path("M25 -36C36 -37 45 -33 49 -26Q38 -28 27 -23Z", fill=c.gold) + stroke(
        "M31 -35L32 -26M37 -34L37.6 -27.4M42.6 -31.6V-27.6", c.main, 1.2
    )
    placket = rect(-3.6, -34, 7.2, 34.4, fill=c.gold) + "".join(
        circle(0, y, 1.4, fill=c.second, stroke="none") for y in (-25, -19, -13)
    )
    badge = pip(suit, 15, -18, 11, fill=c.gold, stroke="none")
    collar = path("M0 -33L7 -41L17 -37Q15 -29 10 -26Z", fill=c.light)
    return (
        sleeves
        + jerkin
        + placket
        + path("M-6 -44V-37L0 -32L6 -37V-44Z", fill=c.skin)
        + mirrored(*slashes, wing, badge, collar)
    )


_COSTUMES = {JACK: _jack_doublet, QUEEN: _queen_gown, KING: _king_robe}


def _hand(c):
    cuff = path("M3 -4.6L9 -3.6Q11.6 2 8.6 7.4L2.6 5.6Z", fill=c.light)
    fist = path(
        "M5 -3.6C2 -6 -2 -5.4 -3.6 -4.6Q-6 -3.6 -4.6 -2Q-6.2 -0.6 -4.6 0.6Q-6 2.2 -4.2 3.2Q-4.8 5.6 -2 5.6C2 6 6 5.6 6 2Z",
        fill=c.skin,
    )
    return cuff + fist + stroke("M-4.6 -2H0.6M-4.6 0.6H0.4M-4.2 3.2H0.2", c.ink, 0.5)


def _head(c, sitter, value):
    fringe = {JACK: heads.swept_fringe, QUEEN: heads.parted_fringe, KING: sitter.beard}[value]
    return sitter.hairstyle(c) + heads.face(c, lady=value == QUEEN) + fringe(c) + sitter.headgear(c)


def _inked(c, *children):
    return group(*children, stroke=c.ink, stroke_width=0.9, stroke_linejoin="round", stroke_linecap="round")


def bust(suit, value, c, head_size=1.04):
    sitter = SITTERS[suit, value]
    head = place(0, NECK, place(0, -17, _head(c, sitter, value)), scale=head_size, rotate=0 if value == KING else 3)
    return _inked(c, _COSTUMES[value](c, suit), head, place(40, -14, sitter.holds(c), _hand(c), rotate=7, scale=0.94))


def sash(suit, c):
    """The band, with the suit on its clasp, that hides where a bust ends."""
    studs = [circle(x, 0, 1.3, fill=c.main if x % 2 else c.light, stroke_width=0.4) for x in range(15, 58, 7)]
    clasp = circle(0, 0, 10, fill=c.gold) + circle(0, 0, 7.8, fill=c.light, stroke_width=0.5)
    return _inked(
        c,
        rect(-61, -3.4, 122, 6.8, 3.4, fill=c.gold),
        mirrored(*studs),
        clasp,
        pip(suit, 0, 0, 10.4, fill=c.main, stroke="none"),
    )
