"""The icons, the pictures of the promotion banners, the rating stars and the penguin."""

from illustration import props
from illustration.brush import GOLD, RED, WHITE, icon, label, sparkle
from illustration.catalogue import ICONS
from svg import place, star

PROMOTIONS = {
    "tamberlo": "game_tamberlo",
    "vindra": "game_vindra",
    "remove_ads": "no_ads",
    "profile": "profile",
    "piggy_bank": "piggy",
    "themes": "themes",
    "leaderboards": "leaderboards",
    "stats": "statistics",
    "other_games": "other_games",
    "avatar": "store_avatars",
    "purchase_coins": "pack_big",
    "multiplayer": "mode_versus",
    "day_challenge": "mode_daily",
    "vegas": "mode_vegas",
    "remove_ads_offer": "no_ads",
    "varenzo": "store_varenzo",
}


def promotion(kind, name):
    offer = (
        place(38, 38, star(12, 24, 19, fill=GOLD, stroke=RED, stroke_width=2), label("%", 0, 8, 23, RED))
        if kind.endswith("_offer")
        else ""
    )
    return icon(place(0, 0, ICONS[name](), scale=0.88), sparkle(-55, -52, 8), sparkle(57, -42, 5, WHITE), offer)


def generate():
    for name, draw in ICONS.items():
        yield f"Icons/{name}.svg", icon(draw())
    for kind, name in PROMOTIONS.items():
        yield f"Promotions/{kind}.svg", promotion(kind, name)
    for state in ("on", "off"):
        yield f"PopUp/star-rating-{state}.svg", icon(ICONS[f"star_{state}"]())
    yield "Various/Pinguino.svg", icon(props.penguin())
