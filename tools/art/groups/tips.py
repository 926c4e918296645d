"""The pictures of the tips. The tips themselves, in resources/Tips, are written by hand and name their picture."""

from illustration.brush import BLUE, FELT, GOLD, WHITE, box, icon, join, label, sparkle
from illustration.catalogue import ICONS
from illustration.playing_cards import CLUB, DIAMOND, HEART, SPADE, card, card_back, empty_pile, pip
from illustration.props import arrow
from svg import circle, place

CARD_SCALE = 0.62
BACK = card_back(BLUE)
FROM_ICONS = (
    "hint",
    "undo",
    "magnet",
    "shuffle",
    "clock",
    "mode_draw3",
    "mode_vegas",
    "mode_daily",
    "trophy",
    "mode_versus",
    "friends",
    "leaderboards",
    "piggy",
    "themes",
    "music",
    "settings",
    "statistics",
    "profile",
)


def pile(x, y, *cards):
    """A column whose first card lies at (x, y); a face-down card shows less of itself than a face-up one."""
    placed = []
    for one in cards:
        placed.append(place(x, y, one, scale=CARD_SCALE))
        y += 7 if one == BACK else 15
    return join(*placed)


def foundation(suit):
    return empty_pile(pip(suit, scale=1.5, colour="#8FD0AC"))


def short_arrow(y):
    return arrow(f"M-14 {y}H4", 5, y, 0, GOLD, 6)


def tap():
    rings = (
        circle(-24, 26, radius, fill="none", stroke=GOLD, stroke_width=3, opacity=1 - radius / 32)
        for radius in (7, 14, 21)
    )
    return join(
        pile(-26, 16, card("2", CLUB)),
        pile(28, -24, card("A", CLUB)),
        *rings,
        arrow("M-26-16Q-24-34-6-34", -5, -34, 0, GOLD, 6),
    )


SITUATIONS = {
    "aces": lambda: join(
        pile(-28, 20, card("A", HEART)),
        pile(28, -20, foundation(HEART)),
        arrow("M-28-12Q-26-30-6-30", -5, -30, 0, GOLD, 6),
    ),
    "alternate": lambda: pile(0, -23, card("9", SPADE), card("8", HEART), card("7", CLUB), card("6", DIAMOND)),
    "king": lambda: join(pile(-32, 0, card("K", SPADE)), pile(32, 0, empty_pile()), short_arrow(0)),
    "uncover": lambda: join(
        pile(-24, -22, *[BACK] * 6, card("5", HEART)), pile(24, -22, BACK, card("5", DIAMOND)), sparkle(-2, 34, 12)
    ),
    "tap": tap,
    "stock": lambda: join(pile(-32, -4, BACK, BACK), pile(32, 0, card("4", DIAMOND)), short_arrow(0)),
    "points": lambda: join(
        pile(0, 18, card("3", SPADE)), label("+10", 0, -18, 30, WHITE), sparkle(-38, 4, 9), sparkle(38, 16, 7)
    ),
    "finish": lambda: join(
        *(
            pile(x, y, card("K", suit))
            for x, y, suit in ((-21, -27, HEART), (21, -27, CLUB), (-21, 27, SPADE), (21, 27, DIAMOND))
        )
    ),
}


def generate():
    for name, draw in SITUATIONS.items():
        yield f"Tips/image/{name}.svg", icon(box(-62, -62, 124, 124, 22, FELT), draw())
    for name in FROM_ICONS:
        yield f"Tips/image/{name}.svg", icon(ICONS[name]())
