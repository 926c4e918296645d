"""The thirteen ranks, drawn as pen lines so that a card needs no font and each deck can choose its own weight."""

from svg import stroke

# Centre lines in a box 28 high about the origin.
_LINES = {
    1: "M-10 14L0 -14L10 14M-6.6 5.5H6.6",
    2: "M-8.4 -7C-8 -16.5 8.4 -16.5 8.4 -6.4C8.4 0 -4 5 -8.6 14H9",
    3: "M-8 -9.4C-5 -16.5 8 -15.6 8 -7.4C8 -3 4 -1 -1 -1C5 -1 9 1.6 9 6.4C9 16 -6 17 -9 9",
    4: "M4.6 14V-14L-10 6.4H10.4",
    5: "M7.4 -14H-6.2L-7.6 -1.4C-1 -6.6 9 -4 9 5C9 16 -5.4 17 -8.6 9.6",
    6: "M7 -11.6C0 -17.4 -9 -13 -9 3C-9 18.4 9 17 9 5.4C9 -6 -7 -6.4 -9 4",
    7: "M-9 -14H9C3 -6 -1.6 3 -2.6 14",
    8: "M0 -1.2C-10.4 -1.2 -10.4 -14.2 0 -14.2C10.4 -14.2 10.4 -1.2 0 -1.2C-12.2 -1.2 -12.2 14.2 0 14.2C12.2 14.2 12.2 -1.2 0 -1.2Z",
    9: "M-7 11.6C0 17.4 9 13 9 -3C9 -18.4 -9 -17 -9 -5.4C-9 6 7 6.4 9 -4",
    10: "M-11 -11L-6.6 -14V14M10 -14.2C4.6 -14.2 3 -8 3 0C3 8 4.6 14.2 10 14.2C15.4 14.2 17 8 17 0C17 -8 15.4 -14.2 10 -14.2Z",
    11: "M5.6 -14V5.6C5.6 17 -8.6 17 -8.6 6.4",
    12: "M0.6 -14.2C-7 -14.2 -9.8 -8 -9.8 0C-9.8 8 -7 14.2 0.6 14.2C8 14.2 11 8 11 0C11 -8 8 -14.2 0.6 -14.2ZM2.4 6L12 16",
    13: "M-7.6 -14V14M8.6 -14L-7.4 3.6M-1.6 -2.6L9.6 14",
}
_SERIFS = {
    1: "M-13.4 15H-5.6M5.6 15H13.4",
    2: "M10 15V9",
    7: "M-10 -15V-8.6",
    10: "M-11.4 15H-1.8",
    11: "M-1 -15H11",
    13: "M-12.4 -15H-2.8M-12.4 15H-2.8M4.4 -15H13M5 15H14",
}


def rank(value, colour, weight, serifs=False):
    drawing = stroke(_LINES[value], colour, weight)
    if serifs and value in _SERIFS:
        drawing += stroke(_SERIFS[value], colour, weight - 2)
    return drawing
