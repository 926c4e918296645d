// The enumerations shared by the whole game. Their numbers are stored in the preferences and in skin files and their
// names go to the server and to analytics, so neither may change.
#pragma once

#include <QMetaEnum>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace ZR {
Q_NAMESPACE
QML_ELEMENT
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

enum class TypeGame { SINGLE, VEGAS, CHALLENGE_DAY, MULTIPLAYER, TOURNMENT };
Q_ENUM_NS(TypeGame)

/// The kind of a menu. A scene menu's id is the name of its kind; everything made at run time is a RuntimeMenu.
enum class NameMenu {
    RuntimeMenu = -1,
    StartMenu,
    TopMenu,
    BottomMenu,
    DayChallengeMenu,
    PopUpLoadingMenu,
    GameSelectMenu,
    VegasOptionsMenu,
    MultiSelectionMenu,
    BurgerMenu,
    OptionsMenu,
    OtherGamesMenu,
    ThemesMenu,
    ProfileMenu,
    MatchMakingRandomMenu,
    MatchCompleteMenu,
    DetailsMatchMenu,
    LeaderboardsMenu,
    MessagesMenu,
    ContinentsMenu,
    CountriesMenu,
    AntartideMenu,
    StatsMenu,
    ContactUsMenu,
    PopUpCoinsMenu,
    StoreMenu,
    ProductDetailsMenu,
    HelpMenu,
    FaqMenu,
    InfoMenu,
    MatchRunningMenu,
    FriendsPlayerMenu
};
Q_ENUM_NS(NameMenu)

enum class AVATAR_TYPE { BASE, PREMIUM, FACEBOOK, UNDIFINIED, OFFLINE };
Q_ENUM_NS(AVATAR_TYPE)

enum class UI_STYLE { CLASSIC, CIPRIA, LAVANDA, HOT_PINK, TIFFANY, CAFFE, SUMMER, POKER, PEACH, DARK };
Q_ENUM_NS(UI_STYLE)

/// The nine colours of an interface style.
enum class ELEMENT_STYLE_UI {
    TAB_COLOR,
    BACKGROUND_COLOR,
    MENU_COLOR_1,
    MENU_COLOR_2,
    TOPBAR_COLOR,
    BUTTON_COLOR,
    ICON_BUTTON_COLOR,
    CIRCLE_GRAPH_COLOR_1,
    CIRCLE_GRAPH_COLOR_2
};
Q_ENUM_NS(ELEMENT_STYLE_UI)

// clang-format off
enum class CARDS { CARDS_0, CARDS_1, CARDS_2, CARDS_3, CARDS_4, CARDS_5, CARDS_6, CARDS_7 };
Q_ENUM_NS(CARDS)

enum class BACK_CARDS {
    BACK_0, BACK_1, BACK_2, BACK_3, BACK_4, BACK_5, BACK_6, BACK_7, BACK_8, BACK_9,
    BACK_10, BACK_11, BACK_12, BACK_13, BACK_14, BACK_15, BACK_16, BACK_17, BACK_18, BACK_19,
    BACK_20, BACK_21, BACK_22, BACK_23, BACK_24, BACK_25, BACK_26, BACK_27
};
Q_ENUM_NS(BACK_CARDS)

/// TRACK_0 is silence.
enum class MUSIC_TRACK {
    TRACK_0, TRACK_1, TRACK_2, TRACK_3, TRACK_4, TRACK_5, TRACK_6, TRACK_7, TRACK_8, TRACK_9, TRACK_10, TRACK_11
};
Q_ENUM_NS(MUSIC_TRACK)

enum class COLOR_TABLE {
    COLOR_O, COLOR_1, COLOR_2, COLOR_3, COLOR_4, COLOR_5, COLOR_6, COLOR_7, COLOR_8, COLOR_9, COLOR_10,
    COLOR_11, COLOR_12, COLOR_13, COLOR_14, COLOR_15, COLOR_16, COLOR_17, COLOR_18, COLOR_19, COLOR_20
};
Q_ENUM_NS(COLOR_TABLE)
// clang-format on

enum class PATTERN_TABLE { NONE, SEED, BABY, BEACH, DOG, POKER, FRUIT, HIPSTER, CAFFE, CANDY, CAT };
Q_ENUM_NS(PATTERN_TABLE)

enum class PATTERN_TABLE_COLOR { BLACK, WHITE };
Q_ENUM_NS(PATTERN_TABLE_COLOR)

enum class BACKGROUND_ANIM { SEA_BOTTOM, WINTER, FOREST, RAIN, SPRINGS, OCEAN };
Q_ENUM_NS(BACKGROUND_ANIM)

enum class OtherGames { TAMBERLO = 1, VINDRA, PELLDOR };
Q_ENUM_NS(OtherGames)

enum class BannerAutopromoType {
    TAMBERLO = 1,
    VINDRA,
    REMOVE_ADS,
    PROFILE,
    PIGGY_BANK,
    THEMES,
    LEADERBOARDS,
    STATS,
    OTHER_GAMES,
    AVATAR,
    PURCHASE_COINS,
    MULTIPLAYER,
    DAY_CHALLENGE,
    VEGAS,
    REMOVE_ADS_OFFER,
    VARENZO
};
Q_ENUM_NS(BannerAutopromoType)

/// The name of an enumerator: ToString(TypeGame::VEGAS) is "VEGAS".
template <class Enum>
QString ToString(Enum value) {
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value)));
}

/// The enumerator of that name, if there is one.
template <class Enum>
std::optional<Enum> FromString(const QString& name) {
    bool known = false;
    const int value = QMetaEnum::fromType<Enum>().keyToValue(name.toUtf8().constData(), &known);
    return known ? std::optional(static_cast<Enum>(value)) : std::nullopt;
}

} // namespace ZR
