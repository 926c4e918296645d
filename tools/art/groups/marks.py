"""What shows where a pile is empty: its frame, a foundation's suit and the stock's turn-again arrow."""

from cards.shapes import SUITS, card_document, outline, pip
from svg import path

# Colour, strength of the lines and of the frame's fill; white needs more of them to show as clearly on a dark table as
# black does on a light one. The fill is a frosted pane: scenery that drifts behind a frame shows muted through it, so
# the frame plainly stands in front. Each mark lies on a thin edge of the other colour and strength, so that it still
# stands out where the ground is of its own shade: a white mark on snow, a black one on a night sky.
SHADES = {"White": ("#FFFFFF", 0.55, 0.2, "#000000", 0.3), "Black": ("#000000", 0.35, 0.14, "#FFFFFF", 0.38)}
ARROW = "M0 -24V-14L21 -30L0 -46V-36A36 36 0 1 0 36 0A6 6 0 0 0 24 0A24 24 0 1 1 0 -24Z"
# In the card's units; the edge shows half of the difference on each side of the mark's own line.
LINE = 3
EDGED_LINE = 7
# The frame lies just inside the card, its edge included.
INSET = EDGED_LINE / 2


def generate():
    for shade, (colour, strength, pane, edge, edge_strength) in SHADES.items():
        rim = {"fill": "none", "stroke": edge, "stroke_opacity": edge_strength, "stroke_linejoin": "round"}
        marks = {
            suit.capitalize(): pip(suit, 0, 0, 72, stroke_width=EDGED_LINE / 0.72, **rim)
            + pip(suit, 0, 0, 72, fill=colour, fill_opacity=strength)
            for suit in SUITS
        }
        marks["Mazzo"] = path(ARROW, stroke_width=EDGED_LINE - LINE, **rim) + path(
            ARROW, fill=colour, fill_opacity=strength
        )
        marks["Frame"] = (
            outline(INSET, fill=colour, fill_opacity=pane)
            + outline(INSET, stroke_width=EDGED_LINE, **rim)
            + outline(INSET, fill="none", stroke=colour, stroke_opacity=strength, stroke_width=LINE)
        )
        for name, drawing in marks.items():
            yield f"Seed/{name}_{shade}.svg", card_document(drawing)
