"""The three ready-made themes offered on the first run, each with a picture of its own cards on its own table."""

from typing import NamedTuple

from cards.courts import KING, QUEEN
from cards.decks import DECKS
from cards.motifs import PATTERNS, pen
from cards.ornaments import BACKS, back
from cards.shapes import HEARTS, SPADES, leaf, outline
from svg import circle, document, linear_gradient, mix, paint, path, place, radial_gradient, rect

SIZE, CORNER = 400, 28
HAND = ((SPADES, KING), (HEARTS, QUEEN))


class Skin(NamedTuple):
    name: str
    style: str
    back: int
    front: int
    colour_name: str
    colour: str
    animation: str
    marks: str = "WHITE"
    pattern: int = 0
    animated: bool = False


SKINS = {
    1: Skin("Classic", "CLASSIC", 0, 0, "COLOR_O", "#15A975", "FOREST", marks="BLACK"),
    2: Skin("Laguna", "TIFFANY", 15, 6, "COLOR_1", "#1E6FB5", "SEA_BOTTOM", animated=True),
    5: Skin("Salon", "DARK", 2, 7, "COLOR_2", "#8E2F4F", "RAIN", pattern=1),
}


def description(skin):
    pattern = ("NULL", "SEED")[skin.pattern]
    entries = {
        "Name": skin.name,
        "UI_Style": skin.style,
        "UI_Pattern": pattern,
        "CardRear": f"BACK_{skin.back}",
        "CardFront": f"CARDS_{skin.front}",
        "IsColorTable": 0 if skin.animated else 1,
        "IndexColorTable": skin.colour_name,
        "ColorTable": skin.colour,
        "StyleSeedTable": skin.marks,
        "StylePatternTableColor": skin.marks,
        "PatternTable": pattern,
        "AnimTable": skin.animation,
    }
    return "".join(f"{key}|{value}\n" for key, value in entries.items())


def _sea_bottom():
    light = [path(f"M{x} 0h34l-40 330h-70Z", fill="#FFFFFF", opacity=0.07) for x in (130, 240, 340)]
    sand = path("M0 350Q90 322 200 350T400 342V372a28 28 0 0 1 -28 28H28a28 28 0 0 1 -28 -28Z", fill="#E9D29A")
    weeds = [
        place(x, 372, leaf(height, 13, fill="#1FA583"), rotate=turn)
        for x, height, turn in ((34, 110, -8), (44, 80, 16), (364, 120, 6), (352, 76, -18))
    ]
    bubbles = [
        circle(x, y, radius)
        for x, y, radius in ((44, 60, 10), (66, 32, 6), (32, 100, 5), (352, 48, 12), (326, 26, 5), (372, 86, 6))
    ]
    return (
        rect(0, 0, SIZE, SIZE, CORNER, fill=paint("water"))
        + "".join(light + [sand] + weeds)
        + pen(*bubbles, opacity=0.5)
    )


def _felt(skin):
    felt = rect(0, 0, SIZE, SIZE, CORNER, fill=paint("felt"))
    if not skin.pattern:
        return felt
    motifs = PATTERNS[skin.pattern]
    spots = [(column, row) for row in range(6) for column in range(6 - row % 2)]
    return felt + pen(
        *(
            place(40 + 64 * column + 32 * (row % 2), 40 + 64 * row, motifs[(column + row) % 4], scale=0.8)
            for column, row in spots
        ),
        opacity=0.1,
    )


def _hand(cards):
    shadow = "".join(place(0, 3, outline(-spread, fill="#000000", opacity=0.07)) for spread in (0, 2, 4))
    return "".join(
        place(SIZE / 2, 450, place(0, -226, shadow, card), rotate=turn, scale=1.14)
        for card, turn in zip(cards, (-16, 0, 16))
    )


def picture(skin):
    deck = DECKS[skin.front]
    defs = [
        radial_gradient(
            "felt", (0, mix(skin.colour, "#FFFFFF", 0.1)), (1, mix(skin.colour, "#000000", 0.3)), radius=0.75
        ),
        linear_gradient("water", (0, "#45C4DC"), (1, skin.colour)),
        *(item for suit, _ in HAND for item in deck.definitions(suit)),
    ]
    cards = [back(*BACKS[skin.back]), *(deck.card(*card) for card in HAND)]
    return document(SIZE, SIZE, _sea_bottom() if skin.animated else _felt(skin), _hand(cards), defs=defs)


def generate():
    for number, skin in SKINS.items():
        yield f"Skin/{number}.txt", description(skin)
        yield f"Skin/Images/{number}.svg", picture(skin)
