"""The 44 base avatars, the placeholder and the 12 premium characters."""

from illustration import people
from illustration.animals import ANIMALS
from illustration.brush import icon

NUMBERS = [number for number in range(1, 47) if number not in (12, 13)]


def generate():
    portraits = [person.portrait(ground) for person, ground in people.EVERYDAY]
    portraits += [people.backdrop(ground) + animal() for animal, ground in ANIMALS]
    for number, portrait in zip(NUMBERS, portraits, strict=True):
        yield f"Avatar/newAvatar_{number:02}.svg", icon(portrait)
    yield "Avatar/placeholder.svg", icon(people.placeholder())
    for name, draw in people.PREMIUM.items():
        yield f"AvatarPremium/premium_{name}.svg", icon(draw())
