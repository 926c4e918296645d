"""The card-front atlases, the text that locates each card in them, and a preview of each set."""

from cards.decks import DECKS
from cards.shapes import SUITS, WIDTH, card_document
from svg import document, group, place

ATLAS_WIDTH, ATLAS_HEIGHT = 2048, 1024
CELL_WIDTH, CELL_HEIGHT = 154, 220
CELLS = [
    (suit, value, 4 + 157 * (value - 1), 18 + 256 * row) for row, suit in enumerate(SUITS) for value in range(1, 14)
]


def atlas(deck):
    cards = [
        group(
            place(x + CELL_WIDTH / 2, y + CELL_HEIGHT / 2, deck.card(suit, value), scale=CELL_WIDTH / WIDTH),
            id=f"{suit}{value}",
        )
        for suit, value, x, y in CELLS
    ]
    return document(ATLAS_WIDTH, ATLAS_HEIGHT, *cards, defs=[item for suit in SUITS for item in deck.definitions(suit)])


def generate():
    yield "LocalCards/Atlas/cards_uv.txt", "".join(
        f"{suit}{value} = {x} {y} {CELL_WIDTH} {CELL_HEIGHT}\n" for suit, value, x, y in CELLS
    )
    for number, deck in enumerate(DECKS):
        yield f"LocalCards/Atlas/cards_{number}.svg", atlas(deck)
        suit, value = deck.sample
        yield f"PreviewThemes/Cards/previewFront_{number}.svg", card_document(
            deck.card(suit, value), defs=deck.definitions(suit)
        )
