"""The tileable table patterns and their previews, in white so that the game can tint them."""

from cards.motifs import PATTERNS, WHITE, pen
from svg import circle, document, place, rect

TILE, CELL = 256, 64
TILTS = (-14, 10, -6, 16, 8, -12, 14)


def tile(motifs):
    drawings = []
    for row in range(TILE // CELL):
        # Odd rows are shifted by half a cell, so their first motif is cut by the edge and comes again at the other one.
        for column in range(TILE // CELL + row % 2):
            slot = column % len(motifs)
            x, y = CELL * (column + (0 if row % 2 else 0.5)), CELL * (row + 0.5)
            drawings.append(
                place(
                    x, y, motifs[(slot + (0, 2, 3, 1)[row]) % len(motifs)], rotate=TILTS[(slot + 3 * row) % len(TILTS)]
                )
            )
        drawings += [
            circle(CELL * (column + row % 2 / 2), CELL * (row + 0.5), 0.8) for column in range(TILE // CELL + 1)
        ]
    return document(TILE, TILE, pen(*drawings))


def close_up(motifs):
    cells = [
        place(CELL * (i % 2 + 0.5), CELL * (i // 2 + 0.5), motif, rotate=TILTS[i], scale=1.1)
        for i, motif in enumerate(motifs)
    ]
    return document(2 * CELL, 2 * CELL, pen(*cells))


def generate():
    for number, motifs in PATTERNS.items():
        yield f"Pattern/pattern_{number}.svg", tile(motifs)
        yield f"PreviewThemes/Pattern/previewPattern_{number}.svg", close_up(motifs)
    yield "PreviewThemes/previewColor.svg", document(TILE, TILE, rect(0, 0, TILE, TILE, fill=WHITE))
