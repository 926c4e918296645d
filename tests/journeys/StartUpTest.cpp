// From starting the program to the start menu: consent, the intro, and the login with and without a server.
#include "backend/login/HandleLogin.h"
#include "engine/Preferences.h"
#include "engine/Scenes.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/UserLocalData.h"
#include "foundation/menus/Dialogs.h"
#include "foundation/menus/PopUp.h"
#include "modes/start/StartMenu.h"
#include "monetisation/adverts/HandleAds.h"
#include "monetisation/promotions/BannerAutopromo.h"
#include "platform/Services.h"
#include "support/Installation.h"
#include "support/SignedInGame.h"

#include <gmock/gmock.h>

using test::Game;
using testing::Contains;

namespace {

QString LastOpenedPage() {
    return platform::Services::Current().links.LastOpened();
}

QString ShownName(const Game& game) {
    return game.Text("StartMenu/textDisplayName");
}

/// The colour of the middle of the avatar on the start menu.
QColor ShownAvatarColour() {
    // The square from 64 to 192 leaves out a margin of 64 pixels on each side, so the background
    // round the picture does not count. Smooth scaling to a single pixel then blends that square
    // into one colour.
    const QImage picture = UI_Root::Current()->startMenu->userImage.GetSprite().Render({256, 256});
    return picture.copy(64, 64, 128, 128)
        .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .pixelColor(0, 0);
}

// Sum of the three channel distances: 0 for equal colours, 765 between black and white. Alpha is
// not compared.
int Difference(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

/// Has the account reply carry one unread server message to be shown as a popup.
void SendPopUpMessage(Game& game, const QString& id) {
    // The rewrite runs when a reply arrives, after this function has returned, so the id is
    // captured by value. Call it before the login.
    game.Backend().Rewrite("AccountDetailsRequest", [=](QJsonObject& reply) {
        QJsonObject scriptData = reply["scriptData"].toObject();
        const QJsonObject texts{{"title", "Weekend"}, {"body", "Double coins"}, {"buttText", "Play"}};
        const QJsonObject data{{"type", "INFO"}, {"popup", true}, {"android", true}, {"localData", texts}};
        scriptData["messages"] = QJsonArray{QJsonObject{{"id", id}, {"read", 0}, {"data", data}}};
        // toObject() gave a copy, so the changed object has to be put back or the reply stays as
        // it was.
        reply["scriptData"] = scriptData;
    });
}

// The answer has to be set before the start menu is reached, because the dialog is expected as
// soon as that call returns. The message is compared with its tags, as raw text.
void StartWithUpdate(Game& game, const QString& answer) {
    game.Backend().Answer("CHECK_NEW_VERSION", {{"update", answer}, {"title", "News"}, {"message", "<b>1.4</b>"}});
    test::ReachStartMenu(game);
    EXPECT_EQ(game.Text("PopUpUpdate/message"), "<b>1.4</b>");
}

} // namespace

// Both runs use one installation, so what the first start stores decides what the second one
// skips: consent, the skin choice, the gift and the push registration.
TEST(StartUp, InGermanThroughConsentThenAgainWithout) {
    test::Installation phone({.locale = "de_DE"});
    phone.Run([&](Game& game) {
        game.Wait(10);
        EXPECT_THAT(game.Texts(), Contains("Willkommen"));
        // Nothing may go to the server before the player has consented.
        EXPECT_TRUE(game.Backend().SentNames().isEmpty());
        game.Click("btPrivacy");
        EXPECT_EQ(LastOpenedPage(), "https://example.org/en/privacy/");

        game.Click("=Akzeptieren");
        EXPECT_NE(game.Text("IntroMenu/textTip"), "");
        test::PassLogin(game);
        game.WaitUntilGone("IntroMenu", 0.6);

        // The skin choice comes first, and the gift waits behind it.
        game.Wait(3);
        // Back must not dismiss the skin choice: the next click still needs it, and no exit dialog
        // may be left behind.
        game.Back();
        game.Click("skin2/btChoose", 1);
        EXPECT_FALSE(game.Shows("SelectScreenTheme") || game.Shows("CloseApp"));
        // Counting instead of asking whether it shows also catches a gift that was opened twice.
        EXPECT_EQ(game.FindAll("popUpWelcome").size(), 1);
        EXPECT_EQ(ShownName(game), CUser::DISPLAY_NAME);
        EXPECT_EQ(CUser::COUNTRY, "DE");
        EXPECT_EQ(CUser::COINS, 250);
        EXPECT_EQ(engine::Prefs().GetInt("speedAnim"), 2);
        EXPECT_EQ(game.Backend().Sent("PushRegistrationRequest").size(), 1);
        phone.Remember("name", CUser::DISPLAY_NAME);
        game.Click("card1");
        game.WaitUntilGone("popUpWelcome", 8);
    });

    // The phone changes to French between the runs. The German title of the exit dialog at the end
    // shows that the language of the first start is kept.
    phone.setup.locale = "fr_FR";
    phone.Run([&](Game& game) {
        game.WaitForScene("intro", 0.1);
        test::PassLogin(game);
        game.Wait(3);
        EXPECT_EQ(ShownName(game), phone.Recall("name"));
        EXPECT_FALSE(game.Shows("popUpWelcome") || game.Shows("SelectScreenTheme"));
        EXPECT_TRUE(game.Backend().Sent("PushRegistrationRequest").isEmpty());
        game.Back();
        EXPECT_EQ(game.Text("CloseApp/title"), "Spiel beenden");
    });
}

TEST(StartUp, NewTermsCannotBeDeclined) {
    Game game({.locale = "it_IT"});
    // With this key set and MigrationShowed absent, the disclaimer scene asks about the new terms
    // instead of welcoming a new player.
    engine::Prefs().SetString("DisclaimerShowed", "true");
    engine::LoadScene("disclaimer");
    game.Step();

    game.Click("btTerms");
    EXPECT_EQ(LastOpenedPage(), "https://example.org/terms-it/");
    // Declining leads to a second dialog, whose button returns to the question. The key is not
    // written on that way round, so leaving the app there would not count as consent.
    game.Click("btDeny");
    game.Click("PopUpMigrationDenied/btAccept");
    EXPECT_FALSE(engine::Prefs().HasKey("MigrationShowed"));
    game.Click("PopUpMigration/btAccept");
    EXPECT_EQ(engine::ActiveScene(), "intro");
    EXPECT_TRUE(engine::Prefs().HasKey("MigrationShowed"));
}

TEST(StartUp, TheIntroAppliesTheRemoteConfiguration) {
    // The configuration mixes good entries, a missing rate and an end day that is not a number, to
    // show that each value is taken or left on its own.
    const QJsonObject remote{{"BANNER_AUTOPROMO", "THEMES"},
                             {"BANNER_AUTOPROMO_IT_GAME", "VEGAS"},
                             {"RATE_INTERSTITIAL_SPLASH", 9},
                             {"THRESHOLD_OLD_PLAYER", 0},
                             {"DATE_PROMO_VARENZO", QJsonObject{{"startDay", 3}, {"endDay", "soon"}}}};
    Game game({.locale = "it_IT", .settings = {{"remoteConfig", remote}}});
    // Starts from false, so that the true expected below has to come from the threshold of 0.
    CUser::IS_PLAYER_OLD = false;
    game.Click("btAccept");

    EXPECT_EQ(BannerAutopromo::VALUE_REMOTE_SETTINGS, "VINDRA");
    EXPECT_EQ(BannerAutopromo::VALUE_REMOTE_SETTINGS_GAME, "VEGAS");
    EXPECT_EQ(HandleAds::RATE_INTERSTITIAL_SPLASH, 9);
    // This rate is not in the configuration, so it keeps its built-in 10.
    EXPECT_EQ(HandleAds::RATE_INTERSTITIAL_ENDGAME_NEW_PLAYER, 10);
    EXPECT_TRUE(CUser::IS_PLAYER_OLD);
    EXPECT_EQ(CGlobals::START_DAY_AUTOPROMO_VARENZO, 3);
    // "soon" is no day, so the end stays at 21 although the start day beside it was taken.
    EXPECT_EQ(CGlobals::END_DAY_AUTOPROMO_VARENZO, 21);
}

TEST(StartUp, WithoutAServerTheOptionsSurviveRestarts) {
    test::Installation phone;
    phone.Run([](Game& game) {
        // The server has to be gone before the login begins, and this is repeated in each run.
        game.Backend().Gone();
        test::ReachStartMenu(game);
        EXPECT_EQ(ShownName(game), "PLAYER_OFFLINE");
        EXPECT_EQ(CUser::COUNTRY, "EU");
        game.Click("StartMenu/btOptions");
        UserLocalData::SaveBool("sounds", false);
    });
    // The second restart matters: a start that reads the option but stores something else over it
    // would fail only then.
    for (int start = 0; start < 2; ++start) {
        phone.Run([](Game& game) {
            game.Backend().Gone();
            test::ReachStartMenu(game);
            EXPECT_EQ(ShownName(game), "PLAYER_OFFLINE");
            EXPECT_FALSE(CGlobals::SOUNDS_ON);
        });
    }
}

// The first run logs in normally and fills the offline copy. The later runs spoil the login in
// four ways and must show the same player from that copy.
TEST(StartUp, WhenTheLoginFailsThePlayerIsStillThere) {
    test::Installation phone;
    phone.Run([&](Game& game) {
        test::ReachStartMenu(game);
        phone.Remember("name", ShownName(game));
        phone.Remember("avatar", ShownAvatarColour().name());
    });

    using Spoil = std::function<void(test::BackendTap&)>;
    // The lambdas keep the pointer, not the text, so the name passed in has to outlive them, as a
    // string literal does.
    const auto without = [](const char* member) -> Spoil {
        return [=](test::BackendTap& backend) {
            backend.Rewrite("AccountDetailsRequest", [=](QJsonObject& reply) { reply.remove(member); });
        };
    };
    // The first two cases bring no reply. In the other two a reply comes but lacks a member, and
    // it must not be taken over in part.
    const std::pair<const char*, Spoil> failures[] = {
        {"server down", [](test::BackendTap& backend) { backend.Gone(); }},
        {"no answer", [](test::BackendTap& backend) { backend.Silent(); }},
        {"no coins", without("currency1")},
        {"no goods", without("virtualGoods")},
    };
    for (const auto& [name, spoil] : failures) {
        SCOPED_TRACE(name);
        // The cases share one phone and run in turn, so a failed login that damages the stored
        // copy also shows in the cases after it. The init-capture gives the lambda its own copy of
        // the structured binding.
        phone.Run([&, spoil = spoil](Game& game) {
            spoil(game.Backend());
            test::ReachStartMenu(game);
            EXPECT_TRUE(game.CanClick("StartMenu/btPlay"));
            EXPECT_EQ(ShownName(game), phone.Recall("name"));
            EXPECT_EQ(CUser::COINS, 250);
            // The stored text is checked as well as the value in memory, since a failed login
            // could write zero coins over it.
            EXPECT_EQ(engine::Prefs().GetString("coins"), "250");
            // The colour went through a "#rrggbb" string and a new rendering, so a small distance
            // is allowed.
            EXPECT_LT(Difference(ShownAvatarColour(), QColor(phone.Recall("avatar"))), 10);
        });
    }
}

TEST(StartUp, ADamagedOfflineCopyStillStarts) {
    Game game;
    engine::Prefs().SetString("firstTime", "false");
    engine::Prefs().SetString("name", "Ann");
    // "many" cannot be read as a number, so the coins become 0 while the good name beside it is
    // still used. No avatar is stored, hence the placeholder.
    engine::Prefs().SetString("coins", "many");
    game.Backend().Gone();
    test::ReachStartMenu(game);

    EXPECT_EQ(ShownName(game), "Ann");
    EXPECT_EQ(CUser::COINS, 0);
    EXPECT_EQ(CUser::AVATAR.Name(), "Avatar/placeholder");
}

// The server stays silent and the network error handler is emptied, so neither a reply nor an
// error ends the sign-in. The 900 coins can only come from the preferences set here.
TEST(StartUp, ASignInThatNeverEndsGivesWayToTheOfflineCopy) {
    Game game;
    engine::Prefs().SetString("firstTime", "false");
    engine::Prefs().SetString("coins", "900");
    game.Backend().Silent();
    game.Click("btAccept", 6);
    // Not even the request's time-out is heard.
    HandleLogin::OnNetworkError.Clear();
    // After these 35 seconds the intro has gone and the loading menu stands in its place;
    // PassLogin goes on from there.
    game.Wait(35);
    EXPECT_TRUE(game.Shows("PopUpLoadingMenu") && !game.Shows("IntroMenu"));
    test::PassLogin(game);

    EXPECT_EQ(CUser::COINS, 900);
}

// The first run ends offline, without the gift. The second must still count as a first start and
// offer it, once.
TEST(StartUp, ALostFirstReplyDoesNotLoseTheGift) {
    test::Installation phone;
    phone.Run([](Game& game) {
        game.Backend().LoseReply("AccountDetailsRequest");
        test::PassLogin(game);
        EXPECT_EQ(ShownName(game), "PLAYER_OFFLINE");
    });
    phone.Run([](Game& game) {
        test::PassLogin(game);
        // The first start is not over yet: the skin choice comes again, and the gift behind it.
        game.Wait(3);
        game.Click("skin2/btChoose", 1);
        EXPECT_EQ(game.FindAll("popUpWelcome").size(), 1);
    });
}

TEST(StartUp, WhatTheFirstLoginBringsComesOneDialogAtATime) {
    Game game;
    game.Backend().Answer("CHECK_NEW_VERSION", {{"update", "true"}, {"title", "News"}, {"message", "1.4"}});
    SendPopUpMessage(game, "news");
    test::PassLogin(game);
    game.Wait(3);

    const QStringList arrivals{"SelectScreenTheme", "popUpWelcome", "PopUpUpdate", "news"};
    // Lists the arrivals on screen at this moment. Comparing the whole list fails both when the
    // expected dialog is missing and when a second one shows beside it.
    const auto shownNow = [&] {
        QStringList shown;
        for (const QString& id : arrivals)
            if (game.Shows(id))
                shown << id;
        return shown;
    };
    EXPECT_EQ(shownNow(), QStringList{"SelectScreenTheme"});
    game.Click("skin2/btChoose", 1);
    EXPECT_EQ(shownNow(), QStringList{"popUpWelcome"});
    UI_Root::GetMenu<PopUp>("popUpWelcome")->ClosePopUp();
    game.Wait(1);
    EXPECT_EQ(shownNow(), QStringList{"PopUpUpdate"});
    game.Click("PopUpUpdate/btNo", 1);
    EXPECT_EQ(shownNow(), QStringList{"news"});
    Dialogs::Close("news");
    game.Wait(1);
    EXPECT_EQ(shownNow(), QStringList{});
    // With the queue empty, Back reaches the start menu itself and asks about leaving.
    game.Back();
    EXPECT_TRUE(game.Shows("CloseApp"));
}

TEST(StartUp, AnOfferedUpdateOpensTheStoreAndCloses) {
    Game game;
    StartWithUpdate(game, "true");
    game.Click("PopUpUpdate/btYes");
    EXPECT_EQ(LastOpenedPage(), "https://example.org/store/rendello/");
    EXPECT_FALSE(game.Shows("PopUpUpdate"));
}

TEST(StartUp, AForcedUpdateCannotBeClosed) {
    Game game;
    StartWithUpdate(game, "force");
    game.Click("PopUpUpdate/btOk");
    // Neither the visit to the store nor Back may take the dialog away. A forced update is
    // answered with btOk, where an offered one has btYes and btNo.
    game.Back();
    EXPECT_EQ(LastOpenedPage(), "https://example.org/store/rendello/");
    EXPECT_TRUE(game.CanClick("PopUpUpdate/btOk"));
}
