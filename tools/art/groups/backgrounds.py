"""The animated table backgrounds: each one's still picture, the layers that move over it, and its preview."""

from random import Random

from illustration.brush import centred, icon, picture
from illustration.scenes import city, fair, land, seasons, water
from illustration.scenes.land import HEIGHT, WIDTH
from svg import place

# In the order of the game's BACKGROUND_ANIM: file name, scene, layers, and how many layers of what size a preview shows.
SCENES = (
    ("underSea3", water.sea_bottom, water.SEA_LAYERS, 5, 1.1),
    ("winterMod", seasons.winter, seasons.WINTER_LAYERS, 26, 0.3),
    ("forest2", seasons.forest, seasons.FOREST_LAYERS, 12, 0.45),
    ("citySpotlight", city.rain, {"raindrop": city.raindrop}, 40, 0.5),
    ("petals", seasons.spring, seasons.SPRING_LAYERS, 18, 0.3),
    ("ocean", water.ocean, {"gull": water.gull}, 3, 0.6),
)
LAYERS = water.SEA_LAYERS | water.OCEAN_LAYERS | seasons.WINTER_LAYERS | seasons.FOREST_LAYERS | seasons.SPRING_LAYERS
PREVIEW_SIZE = 720


def preview(scene, layers, count, size):
    """The lower middle of the scene, where its detail is, with the moving things frozen over it."""
    chance, drawings = Random(count), list(layers.values())
    places = land.spread(chance, count, 30, PREVIEW_SIZE - 30)
    frozen = (
        place(x, 80 + i * 173 % 380, drawings[i % len(drawings)](), scale=size * chance.uniform(0.6, 1))
        for i, x in enumerate(places)
    )
    return picture(
        PREVIEW_SIZE, PREVIEW_SIZE, place((PREVIEW_SIZE - WIDTH) / 2, PREVIEW_SIZE - HEIGHT + 20, scene), *frozen
    )


def generate():
    for index, (name, draw, *moving) in enumerate(SCENES):
        scene = draw()
        yield f"LocalBackground/{name}.svg", picture(WIDTH, HEIGHT, scene)
        yield f"PreviewThemes/AnimBackground/previewAnim_{index}.svg", preview(scene, *moving)
    for name, draw in LAYERS.items():
        yield f"LocalBackground/Layers/{name}.svg", icon(draw())
    yield "LocalBackground/Layers/raindrop.svg", centred(12, 128, city.raindrop())
    yield "LocalBackground/Layers/ripple.svg", centred(128, 36, city.ripple())
    yield "LocalBackground/Layers/cloud.svg", centred(200, 100, land.cloud())
    yield "LocalBackground/Layers/awning.svg", picture(3200, 200, fair.awning(3200, 61))
    yield "LocalBackground/fairground.svg", picture(WIDTH, HEIGHT, fair.night())
