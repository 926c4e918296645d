/*
 * Drives a signed-in game through its menus by pressing items by name, then compares what the
 * player would see with what was kept. Three places are checked: the current menu and its items,
 * the local preferences, and the values the server probe reports. The tests start at the home
 * screen, and those that go through the side menu find it again one step back. Many expectations
 * depend on timing, since a number after an item's name shortens or lengthens the wait that
 * follows the press.
 */
#include "backend/services/HandleMessages.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "foundation/CUser.h"
#include "languages/Languages.h"
#include "platform/Services.h"
#include "support/ServerProbe.h"
#include "support/Shopping.h"
#include "support/SignedInGame.h"
#include "table/layout/CSetLayout.h"
#include "themes/help/FaqMenu.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

class Menus : public testing::Test {
protected:
    // Has to start on a screen that shows the menu button. The side menu stays on the way back, so
    // one Back from the opened screen lands there and another entry can be pressed directly.
    void OpenFromSideMenu(const QString& entry) {
        game.Click("menuButton");
        game.Click(entry);
    }

    static QString LastLink() { return platform::Services::Current().links.LastOpened(); }

    // Declared before the probe, so the game is already running when InGame() is called and is
    // destroyed after it.
    test::SignedInGame game;
    test::ServerProbe server = test::ServerProbe::InGame();
};

TEST_F(Menus, TheHomeScreenLeadsToNineScreens) {
    const std::pair<QString, QString> entries[] = {
        {"btPlay", "GameSelectMenu"},   {"btOptions", "OptionsMenu"},           {"btThemes", "ThemesMenu"},
        {"btStats", "StatsMenu"},       {"btLeaderboards", "LeaderboardsMenu"}, {"btProfile", "ProfileMenu"},
        {"btMessages", "MessagesMenu"}, {"btFriends", "FriendsPlayerMenu"},     {"btStore", "StoreMenu"}};
    for (const auto& [button, menu] : entries) {
        game.Click("StartMenu/" + button, 2);
        EXPECT_EQ(test::CurrentMenuId(), menu);
        // Opens the home screen directly instead of going back, so each entry starts from the same
        // place whatever the previous screen does with Back.
        game.Open(game.Root().startMenu);
    }
}

TEST_F(Menus, TheHomeScreensBadgesFollowTheNews) {
    HandleMessages::OnChangeReadMessages(2);
    EXPECT_EQ(game.Text("notificationMessage"), "2");
    // A count of zero hides the badge instead of showing "0".
    HandleMessages::OnChangeReadMessages(0);
    EXPECT_FALSE(game.Shows("notificationMessage"));

    // Two functions of the same name do opposite things here: the one in HandleMessages raises the
    // badge, the one in CUser clears it.
    HandleMessages::OnCheckNotifFriends("any");
    EXPECT_TRUE(game.Shows("notificationFriends"));
    CUser::OnCheckNotifFriends();
    EXPECT_FALSE(game.Shows("notificationFriends"));
}

TEST_F(Menus, EachEntryOfTheSideMenuLeadsBackToItAndThenHome) {
    game.Click("menuButton");
    // Options and themes have their own buttons on the home screen, and neither may be listed
    // here. The check fails as soon as one of the two shows.
    EXPECT_FALSE(game.Shows("containerOptions") || game.Shows("containerThemes"));
    const std::pair<QString, QString> entries[] = {{"containerStore", "StoreMenu"},
                                                   {"containerContactUs", "ContactUsMenu"},
                                                   {"containerOtherGames", "OtherGamesMenu"},
                                                   {"containerHelp", "FaqMenu"},
                                                   {"containerInfo", "InfoMenu"}};
    for (const auto& [entry, menu] : entries) {
        game.Click(entry, 2);
        EXPECT_EQ(test::CurrentMenuId(), menu);
        game.Click("backButton");
        EXPECT_EQ(test::CurrentMenuId(), "BurgerMenu");
    }
    // After five visits a single Back still has to reach home, so the visits must not pile up on
    // the way back.
    game.Back();
    EXPECT_EQ(test::CurrentMenuId(), "StartMenu");
    EXPECT_TRUE(game.CanClick("menuButton"));
}

TEST_F(Menus, EachSwitchIsStoredAndSent) {
    const struct {
        // One row per switch: the item pressed, the local key with its value after one press, and
        // the name and value the server gets. The two sides may differ: rightHand becomes "false"
        // locally while the server is told hand is "left".
        QString slider, key, stored, serverName, sent;
    } switches[] = {{"sliderCards", "isKlondike1", "false", "typeGame", "3"},
                    {"sliderSounds", "sounds", "false", "sound", "false"},
                    {"sliderShowScore", "showScore", "false", "showScore", "false"},
                    {"sliderShowTime", "showTime", "false", "showTime", "false"},
                    {"sliderShowMossa", "showMossa", "false", "numStep", "false"},
                    {"sliderLeftHand", "rightHand", "false", "hand", "left"},
                    {"sliderRotation", "lockRotation", "true", "lockRotation", "true"}};
    // Drops what signing in has sent, so the emptiness check below covers only the animation
    // speed.
    game.Backend().ForgetSent();
    game.Click("btOptions");
    game.Click("toggleSlow");
    EXPECT_EQ(CSetLayout::GLOBAL_ANIMATION_SPEED, 0.75F);
    // The preference holds the index of the choice, the layout its factor: index 0 goes with 0.75.
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::Prefs().GetInt("speedAnim", -1), 0);
    EXPECT_TRUE(game.Backend().Sent("ChangeUserDetailsRequest").isEmpty());

    for (const auto& each : switches) {
        game.Click(each.slider);
        EXPECT_EQ(engine::Prefs().GetString(each.key), each.stored);
        EXPECT_EQ(server.Preference(each.serverName), each.sent);
    }
    // Relies on the last row having left the rotation lock on. The turned device must not turn the
    // screen, and releasing the lock must make the screen catch up without another turn.
    game.Turn();
    EXPECT_FALSE(engine::Screen::Current().IsLandscape());
    game.Click("sliderRotation");
    EXPECT_TRUE(engine::Screen::Current().IsLandscape());
}

TEST_F(Menus, TheLanguageRowShowsThePlayersFlagBeforeTheProfileHasPreparedIt) {
    // Set before the options open, in capitals, while the picture is named in lower case: "DE" has
    // to give Flags/de.
    CUser::COUNTRY = "DE";
    game.Click("btOptions");
    EXPECT_EQ(game.Item("OptionsMenu/imageFlag").property("source").toString(), "Flags/de");
}

TEST_F(Menus, ASwitchPressedAsItAppearsDoesNotFlip) {
    // After 0.26 seconds the screen is still appearing, and a press in that time must be ignored.
    game.Click("btOptions", 0.26);
    game.Click("sliderSounds");
    EXPECT_TRUE(game.Item("sliderSounds").property("on").toBool());
    // Compares with "false" only, as nothing here requires the key to hold a particular other
    // value.
    EXPECT_NE(engine::Prefs().GetString("sounds"), "false");
}

TEST_F(Menus, TheLanguageChoiceOffersTheSixInItsOwnOrderEachWithItsNameAndFlag) {
    for (const char* step : {"btOptions", "buttonLanguage"})
        game.Click(step);
    QList<QQuickItem*> buttons = game.FindAll("ButtonLang");
    // Sorts by row and then by column, which gives reading order whatever order the search
    // returns. The positions are relative to the parent, so this holds while the buttons share
    // one.
    std::ranges::sort(buttons, {}, [](const QQuickItem* button) { return std::pair(button->y(), button->x()); });
    QStringList shown;
    for (const QQuickItem* button : std::as_const(buttons)) {
        const QString name = button->objectName();
        shown << QString("%1 %2 %3")
                     .arg(name, game.Text(name + "/MenuRow"),
                          game.Item(name + "/MenuRow").property("picture").toString());
    }
    // The flag doesn't follow from the language code: en wears gb and pt wears br.
    EXPECT_EQ(shown, QStringList({"button_en English Flags/gb", "button_es Español Flags/es",
                                  "button_fr Français Flags/fr", "button_pt Português Flags/br",
                                  "button_it Italiano Flags/it", "button_de Deutsch Flags/de"}));
}

TEST_F(Menus, AChangeOfLanguageRelabelsTheScreens) {
    for (const char* step : {"btOptions", "buttonLanguage", "button_de", "btSave"})
        game.Click(step);
    game.Wait(0.3);
    EXPECT_EQ(game.Text("OptionsMenu/labelTitle"), "Optionen");
    EXPECT_EQ(server.Preference("lang"), "de");
    game.Back();
    // The home screen was built before the change, so its existing labels must be replaced too.
    // The questions are checked as well because their texts come from a file per language.
    EXPECT_EQ(game.Text("StartMenu/btPlay"), "Spielen");
    OpenFromSideMenu("containerHelp");
    EXPECT_EQ(game.Text("goal/question"), "WAS IST DAS ZIEL?");
}

TEST_F(Menus, OneAnswerIsOpenAtATimeHoweverQuickThePresses) {
    OpenFromSideMenu("containerHelp");
    const double folded = game.Item("FaqMenu/content").height();
    // Only 0.02 seconds pass before the next press, so the second answer is asked for while the
    // first is still unfolding.
    game.Click("draw", 0.02);
    game.Click("goal");
    EXPECT_EQ(game.FindAll("answer").size(), 1);
    EXPECT_TRUE(game.Text("goal/answer").contains("52 cards"));

    game.Click("goal");
    // The exact height shows that the opened answer leaves no space behind once it is folded.
    EXPECT_EQ(game.Item("FaqMenu/content").height(), folded);

    // Turning the screen in the middle of the unfolding has to end with the answer closed.
    game.Click("goal", 0.02);
    game.Turn();
    EXPECT_FALSE(game.Shows("answer"));

    // Leaving in the middle of the unfolding must not bring a half-open answer back on the next
    // visit.
    game.Click("goal", 0.02);
    game.Back();
    game.Click("containerHelp");
    EXPECT_FALSE(game.Shows("answer"));
}

// No screen of the game leads to it: the side menu opens the questions directly. Its entries report themselves.
TEST_F(Menus, TheHelpMenuReportsItsEntriesAndLeadsToTheQuestions) {
    game.Open(game.Root().helpMenu);
    // Start-up has already reported events, so only those from this position on are compared.
    const qsizetype before = test::EngineAnalytics().size();
    for (const char* entry : {"labelTutorials", "labelInfo", "labelFaq"})
        game.Click("HelpMenu/" + QString(entry));
    EXPECT_EQ(
        test::EngineAnalytics().mid(before),
        QStringList({R"(Menu {"section":"tutorials"})", R"(Menu {"section":"info"})", R"(Menu {"section":"faq"})"}));
    EXPECT_EQ(test::CurrentMenuId(), "FaqMenu");
    game.Back();
    EXPECT_EQ(test::CurrentMenuId(), "BurgerMenu");
}

TEST_F(Menus, EveryQuestionIsAnsweredInEveryLanguage) {
    const auto rows = game.Root().faqMenu->findChildren<FaqRow*>();
    // Without rows the loops below would check nothing and pass.
    ASSERT_FALSE(rows.isEmpty());
    for (const QString language : languages::kCodes) {
        const auto file = QJsonDocument::fromJson(engine::LoadText("Languages/faq/faq_" + language)->toUtf8());
        // A missing id, a missing part and an empty text all read as "", so one comparison catches
        // the three.
        for (const FaqRow* row : rows)
            for (const char* part : {"question", "answer"})
                EXPECT_NE(file[row->id][part].toString(), "") << qPrintable(language + ' ' + row->id);
    }
}

TEST_F(Menus, AMailNeedsConsentAndTextSurvivesALostConnectionAndArrivesOnce) {
    OpenFromSideMenu("containerContactUs");
    // The first send fails for lack of consent, the second for lack of a message. Each error has
    // to be closed before the next press can reach the form.
    for (const char* step :
         {"btSend", "errorPrivacySendMail/btOk", "toggle", "btSend", "errorEmptyMessageSendMail/btOk"})
        game.Click(step);
    game.Type("ifMail", "ann@example.org");
    game.Type("ifMessage", "The queen is missing");

    // With no answer to the request the error appears. The texts are not typed again before the
    // second send, so the form must have kept them.
    game.Backend().Silent("SEND_MAIL");
    game.Click("btSend");
    game.WaitFor("errorSendMail");
    game.Wait(1);
    game.Click("errorSendMail/btOk");
    game.Backend().Restore();

    game.Click("btSend", 1);
    game.Click("successSendMail/btOk");
    EXPECT_FALSE(game.Shows("btOk"));
    // Stops the test here if the count is wrong, since the lines below index the first mail.
    // Exactly one also means the failed attempt was not delivered later.
    ASSERT_EQ(server.Outbox().size(), 1);
    EXPECT_EQ(server.Outbox()[0].sender, "ann@example.org");
    EXPECT_TRUE(server.Outbox()[0].body.contains("The queen is missing"));
    // The tests draw with the software renderer, as a machine without a graphics processor does.
    EXPECT_TRUE(server.Outbox()[0].body.contains("\nGRAPHICS DEVICE VERSION: software\n"));

    // Once a mail has gone out, the form opens empty again.
    game.Back();
    game.Click("containerContactUs");
    EXPECT_EQ(game.Text("ifMessage"), "");
}

TEST_F(Menus, LinksOpenTheirPages) {
    const platform::Settings& settings = platform::Services::Current().settings;
    OpenFromSideMenu("containerInfo");
    // Writing out the first pair fixes the element type, and the braces after it are converted to
    // that type.
    for (const auto& [link, page] : {std::pair("textOwner", settings.siteUrl),
                                     {"textFB", settings.socialPageUrl},
                                     {"textIN", settings.photoPageUrl},
                                     {"textTerms", settings.termsUrl},
                                     {"textPrivacy", settings.privacyUrl}}) {
        game.Click(link);
        EXPECT_EQ(LastLink(), page);
    }
    game.Back();
    game.Click("containerOtherGames");
    // The index selects among several items of the same name, counted from zero.
    game.Click("btDownload[1]");
    EXPECT_EQ(LastLink(), settings.vindraPageUrl);
    EXPECT_EQ(test::EngineAnalytics().last(), R"(DownloadGames {"game":"VINDRA"})");
}

} // namespace
