"""The eight sets of card fronts. `Deck` is the classic one; each of the others overrides what it does differently."""

from cards import courts, lettering
from cards.courts import COURT, JACK, KING, QUEEN
from cards.shapes import (
    CLUBS,
    DIAMONDS,
    EDGE_WIDTH,
    HALF_SUITS,
    HEARTS,
    SPADES,
    blank,
    both_ways,
    leaf,
    outline,
    pip,
    suit_shape,
    symmetric,
)
from svg import (
    around,
    circle,
    ellipse,
    group,
    mirrored,
    mix,
    path,
    place,
    polar,
    polyline,
    rect,
    stroke,
    transform,
    use,
)

ACE = 1

_CORNERS = [(-1, -1), (1, -1), (-1, 1), (1, 1)]
_SIX = _CORNERS + [(-1, 0), (1, 0)]
_EIGHT = _CORNERS + [(x, y / 3) for x, y in _CORNERS]
PIP_LAYOUTS = {
    2: [(0, -0.8), (0, 0.8)],
    3: [(0, -1), (0, 0), (0, 1)],
    4: _CORNERS,
    5: _CORNERS + [(0, 0)],
    6: _SIX,
    7: _SIX + [(0, -0.5)],
    8: _SIX + [(0, -0.5), (0, 0.5)],
    9: _EIGHT + [(0, 0)],
    10: _EIGHT + [(0, -2 / 3), (0, 2 / 3)],
}


def _suit_colours(red, black):
    return {HEARTS: red, DIAMONDS: red, CLUBS: black, SPADES: black}


def _filigree(paper, accent):
    """Scrollwork that fills a spade 100 high."""
    scrolls = stroke(
        "M0 14C4 2 14 -4 23 -1C34 3 34 20 23 21C16 21.4 14 12 20 10.4C24 9.6 25.4 14.6 22 15M2 -4C4 -12 9 -18 14 -15C18 -12 14 -7 11 -10",
        paper,
        1.5,
    )
    sprigs = [
        place(x, y, leaf(8, 3, fill=accent), rotate=turn) for x, y, turn in ((17, -2, 30), (25, 0, 62), (9, 4, 150))
    ]
    border = stroke("M0 -42C-12 -25 -40 -11 -40 11C-40 29 -18 33 -8 20", accent, 1.1)
    stem = (
        place(0, 10, leaf(42, 6, fill=accent)) + circle(0, 16, 3, fill=paper) + place(0, 46, leaf(16, 3, fill=accent))
    )
    return mirrored(scrolls, *sprigs, border) + stem


def _wreath(colour):
    leaves = [
        place(
            *polar(54, angle),
            place(0, 0, leaf(11, 4), rotate=-34),
            place(0, 0, leaf(11, 4), rotate=26),
            rotate=angle - 90,
        )
        for angle in range(168, 50, -12)
    ]
    return mirrored(group(*leaves, fill=colour))


class Deck:
    paper, edge, panel, accent = "#FFFFFF", "#737C88", "#FBF5E4", "#D4A437"
    inks = _suit_colours("#D31F35", "#1C1D2B")
    robes = {
        HEARTS: ("#D5293D", "#27509B"),
        DIAMONDS: ("#DF4430", "#1F7A86"),
        CLUBS: ("#23705A", "#33355E"),
        SPADES: ("#28468F", "#5D3F8E"),
    }
    weight, serifs = 5.4, True
    sample = (HEARTS, QUEEN)

    def definitions(self, suit):
        """What the cards of one suit refer to."""
        parts = {f"pip-{suit}": self.symbol(suit), f"paper-{suit}": blank(self.paper, self.edge) + self.ground(suit)}
        parts |= {f"bust-{suit}{value}": self.bust(suit, value) for value in COURT}
        return [group(drawing, id=name) for name, drawing in parts.items()]

    def card(self, suit, value):
        picture = (
            self.ace(suit) if value == ACE else self.court(suit, value) if value in COURT else self.number(suit, value)
        )
        return use(f"paper-{suit}") + picture + self.index(suit, value)

    def symbol(self, suit):
        return suit_shape(suit, fill=self.inks[suit])

    def pip(self, suit, x, y, size, rotate=0):
        return use(f"pip-{suit}", transform=transform(x, y, size / 100, rotate))

    def ground(self, suit):
        return ""

    def rank(self, suit, value):
        return lettering.rank(value, self.inks[suit], self.weight, self.serifs)

    def index(self, suit, value):
        """Rank and suit across the top for a covered card, and down the side for a fanned one."""
        corner = place(-48.5, -76, self.rank(suit, value)) + self.pip(suit, -54.5, -46, 17.5)
        return both_ways(corner) + self.pip(suit, 47, -76.5, 32)

    def pip_panel(self, suit):
        return rect(-42, -56, 84, 112, 6, fill=self.panel)

    def number(self, suit, value):
        size = 23.5 if value > 6 else 28
        reach = 52 - size / 2
        pips = [self.pip(suit, x * 23, y * reach, size, 180 if y > 0 else 0) for x, y in PIP_LAYOUTS[value]]
        return self.pip_panel(suit) + "".join(pips)

    def ace(self, suit):
        if suit == SPADES:
            return place(0, 2, _wreath(self.accent), scale=0.98) + self.ornate_spade(0, -2, 88)
        rays = around(24, place(0, -39, leaf(7, 2.4, fill=self.accent)))
        return circle(0, 0, 37, fill=self.panel) + rays + self.pip(suit, 0, 2 if suit == HEARTS else 0, 52)

    def ornate_spade(self, x, y, size):
        return self.pip(SPADES, x, y, size) + place(x, y, _filigree(self.paper, self.accent), scale=size / 100)

    def colours(self, suit, value):
        return courts.colours_of(suit, value, *self.robes[suit])

    def bust(self, suit, value):
        return courts.bust(suit, value, self.colours(suit, value))

    def halo(self, suit):
        return circle(0, -55, 33, fill=self.panel)

    def court(self, suit, value):
        return both_ways(self.halo(suit), use(f"bust-{suit}{value}")) + courts.sash(suit, self.colours(suit, value))


class LargeIndex(Deck):
    """One way up, with everything as large as the card allows."""

    weight, serifs = 6, False
    head_size = 1.4
    sample = (SPADES, KING)

    def index(self, suit, value):
        return (
            place(-46, -73, self.rank(suit, value), scale=1.22)
            + self.pip(suit, 43, -73, 41)
            + self.pip(suit, -53, -36, 22)
        )

    def number(self, suit, value):
        return self.pip(suit, 0, 32, 104)

    def ace(self, suit):
        return self.ornate_spade(0, 32, 108) if suit == SPADES else self.number(suit, ACE)

    def bust(self, suit, value):
        return courts.bust(suit, value, self.colours(suit, value), self.head_size)

    def court(self, suit, value):
        figure = place(0, 83, use(f"bust-{suit}{value}"), courts.sash(suit, self.colours(suit, value)), scale=1.04)
        return circle(0, 22, 54, fill=mix(self.paper, self.robes[suit][0], 0.14)) + figure


class FourColour(Deck):
    """Warm colours for the red suits and cold ones for the black, so that the alternation still shows."""

    inks = {HEARTS: "#D81B45", DIAMONDS: "#E06A00", CLUBS: "#0B7A55", SPADES: "#1F3F9E"}
    robes = {suit: (ink, mix(ink, "#1C1D2B", 0.5)) for suit, ink in inks.items()}
    weight, serifs = 5.8, False
    sample = (CLUBS, JACK)

    def ground(self, suit):
        return outline(EDGE_WIDTH, fill=mix(self.paper, self.inks[suit], 0.13))

    def pip_panel(self, suit):
        return rect(-42, -56, 84, 112, 10, fill=self.paper)

    def halo(self, suit):
        return circle(0, -55, 33, fill=self.paper)


class Minimal(Deck):
    """Line drawings in one ink."""

    paper, panel = "#FCFCFA", "#FCFCFA"
    inks = _suit_colours("#E03A3E", "#26303B")
    weight, serifs = 3.8, False
    sample = (DIAMONDS, 8)

    def number(self, suit, value):
        if value == ACE:
            return self.pip(suit, 0, 0, 44) + circle(0, 0, 40, fill="none", stroke=self.inks[suit], stroke_width=1.4)
        ring = [place(*polar(38, 360 * i / value), circle(0, 0, 4.2, fill=self.inks[suit])) for i in range(value)]
        return (
            circle(0, 0, 38, fill="none", stroke=self.inks[suit], stroke_width=0.8)
            + "".join(ring)
            + self.pip(suit, 0, 0, 38)
        )

    def ace(self, suit):
        return self.number(suit, ACE)

    def colours(self, suit, value):
        ink, paper = self.inks[suit], self.paper
        tint = mix(paper, ink, 0.16)
        return courts.Colours(
            main=ink,
            second=tint,
            skin=paper,
            blush=tint,
            hair=tint,
            strand=ink,
            ink=ink,
            gold=paper,
            light=paper,
            steel=paper,
            green=tint,
            lips=ink,
        )


class Dark(Deck):
    paper, edge, panel, accent = "#20242F", "#939DB5", "#2D3342", "#C9A24B"
    inks = _suit_colours("#FF6B78", "#E6EDF8")
    robes = {
        HEARTS: ("#E8505F", "#8B3562"),
        DIAMONDS: ("#F0664F", "#9A3A4A"),
        CLUBS: ("#4C9C9A", "#46587E"),
        SPADES: ("#5D80D0", "#5A5590"),
    }
    weight, serifs = 5, False
    sample = (DIAMONDS, KING)

    def colours(self, suit, value):
        return super().colours(suit, value)._replace(ink="#12141C")

    def halo(self, suit):
        return circle(0, -55, 33, fill="#454E66")


class Vintage(Deck):
    """Faded inks on old paper, with engraved pips."""

    paper, edge, panel, accent = "#F4E7C8", "#80683F", "#EDDBB2", "#A9803F"
    inks = _suit_colours("#A82A22", "#33281F")
    robes = {
        HEARTS: ("#B3352A", "#4C6672"),
        DIAMONDS: ("#B3352A", "#77793F"),
        CLUBS: ("#4F6141", "#70492F"),
        SPADES: ("#39505F", "#70492F"),
    }
    weight = 5
    sample = (SPADES, JACK)

    def ground(self, suit):
        return "".join(outline(inset, fill=mix("#E2CB98", self.paper, inset / 9)) for inset in range(2, 10))

    def symbol(self, suit):
        return super().symbol(suit) + pip(suit, 0, -1, 68, fill="none", stroke=self.paper, stroke_width=4.5)

    def ornate_spade(self, x, y, size):
        return place(
            x, y, suit_shape(SPADES, fill=self.inks[SPADES]), _filigree(self.paper, self.accent), scale=size / 100
        )

    def pip_panel(self, suit):
        frame = path(
            symmetric("M0 -57L-36 -57Q-36 -50 -43 -50L-43 50Q-36 50 -36 57L0 57"),
            fill=self.panel,
            stroke=self.accent,
            stroke_width=0.9,
        )
        flourish = stroke("M0 -61C5 -71 17 -71 17 -64C17 -60 11 -60 11.6 -64", self.accent, 1.1)
        return frame + both_ways(mirrored(flourish), place(0, -62, leaf(15, 3.6, fill=self.accent)))

    def colours(self, suit, value):
        faded = courts.Colours(*(mix(colour, "#D9BE8A", 0.3) for colour in super().colours(suit, value)))
        return faded._replace(ink="#3E2D1F", main=self.robes[suit][0], gold="#D3A650")

    def halo(self, suit):
        return place(
            0,
            -55,
            stroke(
                "".join(polyline([polar(24, angle), polar(33, angle)]) for angle in range(0, 360, 10)), self.accent, 0.7
            ),
        )


class Rounded(LargeIndex):
    """Plump, smiling suits on pastel cards."""

    paper, edge = "#FFFDFB", "#8F83A0"
    inks = _suit_colours("#E83367", "#3B3A7A")
    robes = {
        HEARTS: ("#F4608A", "#FFB0A0"),
        DIAMONDS: ("#FA7A62", "#F7A8CB"),
        CLUBS: ("#4FB3A5", "#8E9BEA"),
        SPADES: ("#6C74D8", "#86CBF0"),
    }
    weight, head_size = 6.6, 1.5
    sample = (HEARTS, ACE)

    def ground(self, suit):
        return outline(4, 9, fill=mix(self.paper, self.robes[suit][0], 0.15))

    def symbol(self, suit):
        return pip(
            suit, 0, 0, 94, fill=self.inks[suit], stroke=self.inks[suit], stroke_width=7, stroke_linejoin="round"
        )

    def number(self, suit, value):
        eye = (
            ellipse(12, 0, 5.6, 6.4, fill=self.paper)
            + circle(11.4, 0.6, 3.4, fill="#2A2236")
            + circle(12.6, -0.8, 1.1, fill=self.paper)
        )
        cheek = ellipse(21, 9, 4, 2.6, fill="#FFA9BE")
        face = place(
            0, 18 if suit == HEARTS else 24, mirrored(eye, cheek), stroke("M-5.6 10Q0 16.6 5.6 10", self.paper, 2.4)
        )
        return circle(0, 30, 56, fill=self.paper) + self.pip(suit, 0, 32 if suit == HEARTS else 28, 86) + face

    def ace(self, suit):
        sparks = [
            place(x, y, around(4, leaf(size, size / 2.4, fill="#F6BC3C")))
            for x, y, size in ((50, -14, 10), (-50, 78, 8), (54, 80, 6))
        ]
        return self.number(suit, ACE) + "".join(sparks)

    def colours(self, suit, value):
        return super().colours(suit, value)._replace(ink="#4A3560", gold="#FFD566")


class ArtDeco(Deck):
    """Faceted suits, gold rays and stepped frames."""

    paper, edge, panel, accent = "#FBF6EA", "#8C7A4A", "#F1E4C0", "#BE9536"
    inks = _suit_colours("#B3173A", "#14262B")
    robes = {
        HEARTS: ("#A81638", "#22262B"),
        DIAMONDS: ("#A81638", "#E6CF96"),
        CLUBS: ("#1B2A2E", "#14706B"),
        SPADES: ("#14555A", "#22262B"),
    }
    weight, serifs = 6.4, False
    sample = (SPADES, QUEEN)

    def ground(self, suit):
        return outline(3.2, fill="none", stroke=self.accent, stroke_width=1.2)

    def rank(self, suit, value):
        return super().rank(suit, value) + lettering.rank(value, "#EBCB7A", 0.9)

    def symbol(self, suit):
        return super().symbol(suit) + path(
            HALF_SUITS[suit] + "Z",
            fill=mix(self.inks[suit], "#FF6A5A" if suit in (HEARTS, DIAMONDS) else "#4FA39C", 0.4),
        )

    def pip_panel(self, suit):
        steps = [(0, -82), (-9, -72), (-9, -66), (-20, -66), (-20, -57), (-42, -57)]
        frame = symmetric(polyline(steps + [(x, -y) for x, y in reversed(steps)]))
        return path(frame, fill=self.panel, stroke=self.accent, stroke_width=1.1) + both_ways(
            stroke("M0 -74V-60M-5 -68V-60M5 -68V-60", self.accent, 1)
        )

    def _rays(self, radius):
        return path(
            "".join(
                polyline([(0, 0), polar(radius, angle - 4.5), polar(radius, angle + 4.5)]) + "Z"
                for angle in range(0, 360, 18)
            ),
            fill="#E3C675",
        )

    def ace(self, suit):
        lozenge = path("M0 -66L50 0L0 66L-50 0Z", fill=self.paper, stroke=self.accent, stroke_width=1.4)
        return self._rays(60) + lozenge + (self.ornate_spade(0, -4, 66) if suit == SPADES else self.pip(suit, 0, 0, 48))

    def colours(self, suit, value):
        return (
            super()
            .colours(suit, value)
            ._replace(
                ink="#16191C",
                gold="#DDB65A",
                skin=self.paper,
                blush="#F3D5C5",
                green="#14706B",
                hair="#2C3036",
                strand="#DDB65A",
            )
        )

    def halo(self, suit):
        return place(0, -55, self._rays(35))


DECKS = (Deck(), LargeIndex(), FourColour(), Minimal(), Dark(), Vintage(), Rounded(), ArtDeco())
