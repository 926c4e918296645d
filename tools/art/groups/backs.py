"""The card backs."""

from cards.ornaments import BACKS, VEGAS_BACK, back
from cards.shapes import card_document


def generate():
    for number, design in enumerate(BACKS):
        yield f"LocalCards/Rear/back_{number}.svg", card_document(back(*design))
    yield "LocalCards/Rear/backVegas.svg", card_document(back(*VEGAS_BACK))
