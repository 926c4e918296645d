"""The parts that card pictures are drawn from. A card is 140 x 200 with the origin at its centre and y downwards."""
