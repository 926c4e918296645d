// The illustration that stands for a message's call-to-action code.
import QtQuick
import Rendello
import Rendello.Widgets

Illustration {
    property string code

    readonly property var icons: ({
        "LINK_TO": "globe",
        "THEMES_MENU": "themes",
        "MATCH_COMPLETE_MENU": "mode_versus",
        "DAY_CHALLENGE_MENU": "mode_daily",
        "OPTIONS_MENU": "settings",
        "STATS_MENU": "statistics",
        "OTHER_GAMES_MENU": "other_games",
        "VEGAS_MENU": "mode_vegas",
        "MULTIPLAYER_MENU": "mode_versus",
        "PROFILE_MENU": "profile",
        "STORE_MENU": "store",
        "FRIENDS_MENU": "friends",
        "PRODUCTS_AVATARS": "store_avatars",
        "PRODUCTS_COINS": "pack_big",
        "PRODUCTS_REMOVE_ADS": "no_ads",
        "TO_WEEK_WINNERS": "trophy",
        "WEEK_WINNERS_TO_ALL": "trophy"
    })

    source: "Icons/" + (icons[code] ?? "messages")
}
