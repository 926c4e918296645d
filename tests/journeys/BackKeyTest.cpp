// Where the back key leads from every menu of both scenes.
#include "foundation/menus/Menu.h"
#include "social/profile/country/CountriesMenu.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"

#include <gtest/gtest.h>

using test::CurrentMenuId;

namespace {

// The menu is kept as a reference to the root's member and becomes a Menu pointer only when the
// route is walked.
struct Route {
    const SceneMenuBase& from;
    const char* to;
};

// Each test gets a game of its own. Open and Back both wait for the screen to settle, so
// CurrentMenuId can be read right after them.
class BackKey : public testing::Test {
protected:
    explicit BackKey(const test::Setup& setup = {}) : game(setup) {}

    /// Long enough for a screen's requests and their spinner.
    static constexpr double kSettle = 1;

    void Open(Menu* menu) {
        game.Open(menu);
        game.Wait(kSettle);
    }

    // Gives the menu the key led to, or an empty id when no menu is open, as at the table.
    QString Back() {
        game.Back(kSettle);
        return CurrentMenuId();
    }

    // Walks the routes one after another without going home in between. The menu left behind must
    // be gone from the screen as well, not merely covered by its parent.
    void ExpectRoutes(std::initializer_list<Route> routes) {
        for (const auto& [from, to] : routes) {
            Open(from);
            const QString left = CurrentMenuId();
            EXPECT_EQ(Back(), to) << "from " << qPrintable(left);
            EXPECT_TRUE(game.Shows(to) && !game.Shows(left)) << "from " << qPrintable(left);
        }
    }

    test::SignedInGame game;
};

/// The game choice's banner leads to the leaderboards, whose own way back is the start menu.
class BackKeyAfterABanner : public BackKey {
protected:
    BackKeyAfterABanner() : BackKey(Banner()) {}

    // Static, because it is called for the base's argument before the fixture exists.
    static test::Setup Banner() {
        test::Setup setup;
        setup.settings = {{"remoteConfig", QJsonObject{{"BANNER_AUTOPROMO_GAME", "LEADERBOARDS"}}}};
        return setup;
    }
};

} // namespace

// Menus are opened directly, so the parent decides and not the path taken: the store is opened
// while ContinentsMenu shows, yet leads to StartMenu.
TEST_F(BackKey, LeadsFromEachMenuToItsParent) {
    const UI_Root& root = game.Root();
    ExpectRoutes({
        {root.gameSelectMenu, "StartMenu"},
        {root.dayChallengeMenu, "GameSelectMenu"},
        {root.vegasOptionsMenu, "GameSelectMenu"},
        {root.multiSelectionMenu, "GameSelectMenu"},
        {root.matchCompleteMenu, "MultiSelectionMenu"},
        {root.detailsMatchMenu, "MatchCompleteMenu"},
        {root.optionsMenu, "StartMenu"},
        {root.themesMenu, "StartMenu"},
        {root.leaderboardsMenu, "StartMenu"},
        {root.messagesMenu, "StartMenu"},
        {root.friendsPlayerMenu, "StartMenu"},
        {root.statsMenu, "StartMenu"},
        {root.profileMenu, "StatsMenu"},
        {root.continentsMenu, "ProfileMenu"},
        {root.countriesMenu, "ContinentsMenu"},
        {root.antartideMenu, "ContinentsMenu"},
        {root.storeMenu, "StartMenu"},
        {root.productDetailsMenu, "StoreMenu"},
        {root.otherGamesMenu, "BurgerMenu"},
        {root.contactUsMenu, "BurgerMenu"},
        {root.helpMenu, "BurgerMenu"},
        {root.faqMenu, "BurgerMenu"},
        {root.infoMenu, "BurgerMenu"},
    });
    // The last route ended in the side menu, which itself leads to the start menu.
    EXPECT_EQ(Back(), "StartMenu");
}

TEST_F(BackKey, AtTheTableLeadsThroughTheSideMenuToTheGameAndThenOut) {
    test::TablePlayer player(game);
    player.Open();
    game.Click("TopMenu/menuButton");
    const UI_Root& root = game.Root();
    // The list type is written out because the pointers go to menus of different types. Options,
    // themes and store lead to the side menu here, but to StartMenu in the main scene.
    for (const SceneMenuBase* menu : std::initializer_list<const SceneMenuBase*>{
             &root.optionsMenu, &root.themesMenu, &root.storeMenu, &root.otherGamesMenu, &root.contactUsMenu,
             &root.faqMenu, &root.infoMenu})
        ExpectRoutes({{*menu, "BurgerMenu"}});

    // Closing the side menu leaves no menu open, and the table must take input again.
    EXPECT_EQ(Back(), "");
    EXPECT_TRUE(player.Table().AcceptsInput());
    // With nothing left to close, the key asks whether to leave the table. In the main scene the
    // same key asks about closing the app.
    Back();
    game.Click("PopUpExitTable/btYes");
    game.WaitForScene("mainMenu");
    Back();
    EXPECT_TRUE(game.Shows("CloseApp"));
}

TEST_F(BackKey, DoesNotLeaveAnUnsavedCountryBehind) {
    Open(game.Root().continentsMenu);
    game.Click("goAsia", 2);
    game.Click("CountriesMenu/jp");
    // The menu stays where it is and the question about saving opens over it.
    EXPECT_EQ(Back(), "CountriesMenu");
    EXPECT_TRUE(game.Shows("popUpSaveCountry"));
}

TEST_F(BackKeyAfterABanner, FollowsTheShortcutOnce) {
    game.Click("StartMenu/btPlay", kSettle);
    game.Click("GameSelectMenu/BannerAutopromo", kSettle);
    // Asserted, since the steps back mean nothing from any other menu.
    ASSERT_EQ(CurrentMenuId(), "LeaderboardsMenu");
    // The shortcut overrides the usual parent, which would be StartMenu.
    EXPECT_EQ(Back(), "GameSelectMenu");
    EXPECT_EQ(Back(), "StartMenu");
    // Reached from its own button, the same menu leads to its parent again.
    game.Click("StartMenu/btLeaderboards", kSettle);
    ASSERT_EQ(CurrentMenuId(), "LeaderboardsMenu");
    EXPECT_EQ(Back(), "StartMenu");
}

TEST_F(BackKey, ClosesTheSideMenuInsteadOfGoingRoundInCircles) {
    game.Click("StartMenu/btPlay");
    game.Click("TopMenu/menuButton");
    game.Click("BurgerMenu/containerInfo");
    EXPECT_EQ(Back(), "BurgerMenu");
    // The info menu led back to the side menu, so going by history would reopen it. The side menu
    // closes onto the menu it was opened over instead.
    EXPECT_EQ(Back(), "GameSelectMenu");
}

TEST_F(BackKey, IsIgnoredWhileAMenuMoves) {
    Open(game.Root().vegasOptionsMenu);
    // The short wait leaves the move to GameSelectMenu under way. A second press that counted
    // would end at StartMenu, so arriving at GameSelectMenu shows it was dropped.
    game.Back(0.1);
    EXPECT_FALSE(game.IsEnabled("TopMenu/backButton"));
    EXPECT_EQ(Back(), "GameSelectMenu");
    // Works again once the move is over.
    game.Click("TopMenu/backButton");
    EXPECT_EQ(CurrentMenuId(), "StartMenu");
}

TEST_F(BackKey, AsksBeforeQuitting) {
    Back();
    // The second press meets the open question and must not stack another on top of it.
    Back();
    EXPECT_EQ(game.FindAll("CloseApp").size(), 1);
    game.Click("CloseApp/btNo", 2);
    EXPECT_FALSE(game.HasQuit());

    // Refusing once does not use the question up; it comes again and can then be answered with
    // yes.
    Back();
    game.Click("CloseApp/btYes", 1.1);
    EXPECT_TRUE(game.HasQuit());
}
