#include "platform/Services.h"
#include "support/Shopping.h"

#include <gmock/gmock.h>

namespace {

test::Setup Promoting(const QString& value, int dayOfMonth = 10) {
    test::Setup setup;
    setup.date.setDate({2026, 3, dayOfMonth});
    setup.settings = {{"remoteConfig", QJsonObject{{"BANNER_AUTOPROMO", value}}}};
    return setup;
}

struct Promotion {
    const char* type;
    /// A widget that it leads to, or the page that it opens.
    QString destination;
};

class PressedPromotion : public testing::TestWithParam<Promotion> {};

TEST_P(PressedPromotion, LeadsToItsFeatureAndIsCountedOnce) {
    const auto& [type, destination] = GetParam();
    test::SignedInGame game(Promoting(type));
    test::SetBalance(game, {250, 40});
    game.Open(game.Root().optionsMenu);
    game.Back();

    game.Click("BannerAutopromo", 4);
    const QString section = QString(R"( {"section":"%1"})").arg(type);
    EXPECT_THAT(test::EngineAnalytics().filter("BannerAutopromo"),
                testing::ElementsAre("BannerAutopromoHome" + section, "BannerAutopromo" + section));
    if (destination.startsWith("https:")) {
        EXPECT_EQ(platform::Services::Current().links.LastOpened(), destination);
        return;
    }
    EXPECT_EQ(game.FindAll(destination).size(), 1);
    if (!destination.startsWith("PopUp")) {
        game.Back(1);
        EXPECT_EQ(test::CurrentMenuId(), "StartMenu");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Promotions, PressedPromotion,
    testing::Values(Promotion{"TAMBERLO", "https://example.org/store/tamberlo/"},
                    Promotion{"VINDRA", "https://example.org/store/vindra/"},
                    Promotion{"REMOVE_ADS", "Products_RemoveAds"}, Promotion{"PROFILE", "ProfileMenu"},
                    Promotion{"PIGGY_BANK", "PopUpPiggy"}, Promotion{"THEMES", "ThemesMenu"},
                    Promotion{"LEADERBOARDS", "LeaderboardsMenu"}, Promotion{"STATS", "StatsMenu"},
                    Promotion{"OTHER_GAMES", "OtherGamesMenu"}, Promotion{"AVATAR", "Products_Avatar"},
                    Promotion{"PURCHASE_COINS", "PopUpCoinsMenu"}, Promotion{"MULTIPLAYER", "MultiSelectionMenu"},
                    Promotion{"DAY_CHALLENGE", "DayChallengeMenu"}, Promotion{"VEGAS", "VegasOptionsMenu"},
                    Promotion{"REMOVE_ADS_OFFER", "PopUpSpecialOffer"}),
    [](const auto& each) { return each.param.type; });

class DayOfMonth : public testing::TestWithParam<int> {};

TEST_P(DayOfMonth, TheShopTakesTheHomeBannerOnItsDaysEvenFromAnUnknownValue) {
    test::SignedInGame game(Promoting("vegas", GetParam()));
    const bool isShopDay = GetParam() == 15 || GetParam() == 21;
    ASSERT_EQ(game.Shows("BannerAutopromo"), isShopDay);
    if (!isShopDay)
        return;
    game.Click("BannerAutopromo");
    EXPECT_EQ(platform::Services::Current().links.LastOpened(), "https://example.org/varenzo/");
    EXPECT_EQ(test::EngineAnalytics().last(), R"(AnalyticsVarenzo {"result":"HOME"})");
    EXPECT_THAT(test::EngineAnalytics().filter("BannerAutopromo"), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Promotions, DayOfMonth, testing::Values(14, 15, 21, 22));

TEST(Promotions, TheGameSelectionKeepsItsOwnBannerOnTheShopsDays) {
    test::Setup setup = Promoting("", 18);
    setup.settings = {{"remoteConfig", QJsonObject{{"BANNER_AUTOPROMO_GAME", "LEADERBOARDS"}}}};
    test::SignedInGame game(setup);
    game.Open(game.Root().gameSelectMenu);
    game.Click("GameSelectMenu/BannerAutopromo", 1);
    EXPECT_EQ(game.FindAll("LeaderboardsMenu").size(), 1);
    EXPECT_THAT(test::EngineAnalytics().filter("BannerAutopromo"),
                testing::ElementsAre(R"(BannerAutopromoGameSelect {"section":"LEADERBOARDS"})",
                                     R"(BannerAutopromo {"section":"LEADERBOARDS"})"));
}

TEST(Promotions, AnItalianPlayerIsShownTheSiblingGameOfTheirLanguageInBothMenus) {
    test::Setup setup = Promoting("");
    setup.settings = {};
    setup.locale = "it_IT";
    test::SignedInGame game(setup);
    EXPECT_EQ(game.Text("StartMenu/BannerAutopromo/title"), "Vindra");
    game.Open(game.Root().gameSelectMenu);
    game.Click("GameSelectMenu/BannerAutopromo");
    EXPECT_EQ(platform::Services::Current().links.LastOpened(), "https://example.org/store/vindra/");
}

} // namespace
