/*
 * Checks what the action bar offers in four kinds of game, upright and on its side, and what its
 * tabs say. The parameterised fixture opens a game of the given type, reads the state of the six
 * buttons into an array and compares it with the expected row, then turns the screen and compares
 * again. The tab test sets static menu state before it opens a game, because the tab texts depend
 * on it.
 */
#include "foundation/CGlobals.h"
#include "foundation/Lang.h"
#include "modes/daily/DayChallengeMenu.h"
#include "modes/vegas/VegasOptionsMenu.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"

#include <gmock/gmock.h>

namespace {

using test::TablePlayer;
using enum ZR::TypeGame;

// The order is tied to the names in PrintTo, which uses the value as an index.
enum class Offer { Clickable, Greyed, Hidden };

// GoogleTest finds this by argument lookup and prints the word instead of raw bytes when a
// comparison fails.
void PrintTo(Offer offer, std::ostream* out) {
    *out << std::array{"clickable", "greyed", "hidden"}.at(static_cast<int>(offer));
}

struct BarOfGame {
    ZR::TypeGame type;
    /// In the order of kActions, upright and then on its side.
    std::array<Offer, 6> portrait;
    std::array<Offer, 6> landscape;
};

// Its length must stay equal to that of the Offer arrays: Offers writes one entry per action into
// an array of six.
constexpr std::array kActions{"NewGame", "Restart", "Suggestion", "Undo", "Magnetic", "Shuffle"};

class ActionBar : public testing::TestWithParam<BarOfGame> {
protected:
    Offer OfferOf(const char* action) {
        const QString button = TablePlayer::BarButton(action);
        // Visibility comes first, so that a button that is not shown counts as hidden and not as
        // greyed.
        if (!game.Shows(button))
            return Offer::Hidden;
        return game.CanClick(button) ? Offer::Clickable : Offer::Greyed;
    }

    std::array<Offer, 6> Offers() {
        std::array<Offer, 6> offers{};
        std::ranges::transform(kActions, offers.begin(), [this](const char* action) { return OfferOf(action); });
        return offers;
    }

    // Declared before the player, which is built on a reference to it and is destroyed first.
    test::SignedInGame game;
    TablePlayer player{game};
};

constexpr auto C = Offer::Clickable;
constexpr auto G = Offer::Greyed;
constexpr auto H = Offer::Hidden;

// A stake may not be undone or dealt again, a day has one deal, and a match is the same for both players.
INSTANTIATE_TEST_SUITE_P(Kinds, ActionBar,
                         testing::Values(BarOfGame{SINGLE, {C, C, C, C, C, C}, {C, C, C, C, C, C}},
                                         BarOfGame{VEGAS, {G, G, G, G, G, G}, {H, H, H, H, H, H}},
                                         BarOfGame{CHALLENGE_DAY, {G, C, C, C, C, C}, {G, C, C, C, C, C}},
                                         BarOfGame{MULTIPLAYER, {H, H, H, C, C, H}, {H, H, H, C, C, H}}),
                         [](const auto& info) { return ZR::ToString(info.param.type).toStdString(); });

TEST_P(ActionBar, OffersOnlyTheActionsOfTheKindOfGameBothWaysUp) {
    player.GrantPowerUps(1);
    player.Open({.type = GetParam().type, .deal = test::kQuickDeal});
    EXPECT_EQ(Offers(), GetParam().portrait);
    game.Turn();
    // The buttons are read again only once the table is ready after the turn.
    player.WaitUntilReady();
    EXPECT_EQ(Offers(), GetParam().landscape);
}

class ActionBarTabs : public testing::Test {
protected:
    test::SignedInGame game;
    TablePlayer player{game};
};

TEST_F(ActionBarTabs, NameTheGameTheDayOrTheStake) {
    player.Open();
    EXPECT_EQ(game.Text("BottomMenu/linguettaCentralePortrait"), Lang::_L("SINGLE"));

    // The padding goes and the month is cut to three letters: "  5   DECEMBER 2021" shows as "5
    // DEC 2021".
    DayChallengeMenu::strDateFormat = "  5   DECEMBER 2021";
    player.Open({.type = CHALLENGE_DAY, .deal = test::kQuickDeal});
    EXPECT_EQ(game.Text("BottomMenu/linguettaSxPortrait"), Lang::_L("DAY_CHALLENGE"));
    EXPECT_EQ(game.Text("BottomMenu/linguettaDxPortrait"), "5 DEC 2021");
    EXPECT_FALSE(game.Shows("BottomMenu/linguettaCentralePortrait"));

    // Level 2 must show 378 as the stake, while level 7 must leave the tab's text empty.
    for (const auto& [level, price] : {std::pair{2, "378"}, {7, ""}}) {
        VegasOptionsMenu::currentLevel = level;
        player.Open({.type = VEGAS, .deal = test::kQuickDeal});
        EXPECT_EQ(game.Text("BottomMenu/linguettaSxPortraitVegas"), Lang::_L("COINS_SPENT"));
        EXPECT_EQ(game.Item("BottomMenu/linguettaDxPortraitVegas").property("text").toString(), price);
    }
}

} // namespace
