"""What shows where a pile is empty: its frame, a foundation's suit and the stock's turn-again arrow."""

from cards.shapes import SUITS, card_document, outline, pip
from svg import path

# Colour and strength; white needs more of it to show as clearly on a dark table as black does on a light one.
SHADES = {"White": ("#FFFFFF", 0.5), "Black": ("#000000", 0.3)}
ARROW = "M0 -24V-14L21 -30L0 -46V-36A36 36 0 1 0 36 0A6 6 0 0 0 24 0A24 24 0 1 1 0 -24Z"


def generate():
    for shade, (colour, strength) in SHADES.items():
        marks = {suit.capitalize(): pip(suit, 0, 0, 72, fill=colour, fill_opacity=strength) for suit in SUITS}
        marks["Mazzo"] = path(ARROW, fill=colour, fill_opacity=strength)
        marks["Frame"] = outline(
            1.5, fill=colour, fill_opacity=0.08, stroke=colour, stroke_opacity=strength, stroke_width=3
        )
        for name, drawing in marks.items():
            yield f"Seed/{name}_{shade}.svg", card_document(drawing)
