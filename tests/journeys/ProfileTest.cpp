/*
 * Drives the profile screen through the game's own buttons and dialogs: renaming, choosing a
 * country, picking an avatar, answering the gender screen, and linking or unlinking a social
 * account. The small helpers tap through a dialog or chooser, and the tests then compare what the
 * screen shows with the fields of CUser and with what the server holds. A picked avatar is a
 * preview until the screen is left with Back, so tests that expect it to be kept leave that way
 * first. Faults set on Backend() stay in force until Restore(), which makes the order of steps
 * matter.
 */
#include "social/profile/ProfileMenu.h"

#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/menus/UI_RootMainMenu.h"
#include "support/Community.h"
#include "support/Installation.h"
#include "support/Login.h"
#include "support/ServerProbe.h"
#include "support/ServerProcess.h"
#include "support/Shopping.h"

#include <gmock/gmock.h>

namespace {

using test::Dismiss;
using test::Game;
using test::ServerProbe;

// The request that saves profile changes; tests make it fail, or look it up among the requests
// sent to prove that nothing was saved.
constexpr auto kChange = "ChangeUserDetailsRequest";

void OpenProfile(Game& game) {
    test::ReachStartMenu(game);
    game.Click("StartMenu/btProfile");
}

/// Gives the question that the player has agreed to.
QString Rename(Game& game, const QString& name) {
    game.Type("ifNickName", name);
    game.Click("btSave");
    return Dismiss(game, "PopUpConfirmUsername", "btYes");
}

// Reads the sprite's name from the screen and not from CUser, so a pick that has not been saved
// yet is visible here.
QString Preview() {
    return UI_Root::Current()->profileMenu->imgAvatar.GetSprite().Name();
}

// Leaves the pick unsaved: the chooser is closed but the profile stays open, and the caller
// decides how to leave it.
void PickAvatar(Game& game, const QString& name) {
    game.Click("btAvatar");
    game.Click("contentListAvatar/" + name);
    game.Click("btCloseAvatars", 0.6);
}

// Expects the list of continents to be open. The final Back is what brings up the question whether
// to save the country, which the caller has to answer.
void PickItaly(Game& game) {
    game.Click("goEuropa", 2);
    game.Click("CountriesMenu/it");
    game.Back();
}

// Buys through a direct server call as the signed-in player, skipping the store screens. The game
// learns of the purchase from FetchAccount, so without that call CUser would not yet know the
// avatar.
void BuyAvatar(Game& game, const QString& name) {
    ServerProbe::InGame().SetCoins(5000);
    test::Player::Self(game).Call("BuyVirtualGoodsRequest",
                                  {{"shortCode", name}, {"currencyType", 1}, {"quantity", 1}});
    test::FetchAccount(game);
}

// Renames cost 10.499 coins after the first one. The new player's 250 coins are therefore
// untouched by the free change to Bea and too few for the next change to Cleo.
TEST(Profile, TheFirstRenameIsFreeTheNextCostsCoinsAndATakenNameIsRefused) {
    Game game;
    OpenProfile(game);
    // Another player holds the name Ann, so the attempt with "ann" also shows that names are
    // compared without regard to case.
    const test::Player ann(game, "Ann");
    auto server = ServerProbe::InGame();

    game.Click("btSave");
    Dismiss(game, "PopUpUserNameEmpty");
    Rename(game, "ann");
    EXPECT_EQ(Dismiss(game, "PopUpErrorSaveChanges"), Lang::_L("NICKNAME_TAKEN"));

    // The spaces around the name are there to be trimmed: the label checked below reads "Bea".
    EXPECT_EQ(Rename(game, " Bea "), Lang::_L("MESSAGE_FIRST_CHANGE_USERNAME"));
    Dismiss(game, "PopUpUserNameSuccess");
    EXPECT_EQ(game.Text("ProfileMenu/textDisplayName"), "Bea");
    EXPECT_EQ(CUser::COINS, 250);

    EXPECT_TRUE(Rename(game, "Cleo").contains("10.499"));
    EXPECT_TRUE(Dismiss(game, "PopUpErrorSaveChanges", "btNo").contains("10.499"));
    EXPECT_EQ(CUser::DISPLAY_NAME, "Bea");

    // Without the refresh that follows, only the game's own reckoning shows.
    server.SetCoins(11'000);
    test::FetchAccount(game);
    game.Backend().Gone("AccountDetailsRequest");
    // Bea is already the player's name, so saving it again must cost nothing and leave 11000. The
    // change to Cleo then takes 10499, which gives the 501 checked after the loop.
    for (const char* name : {"Bea", "Cleo"}) {
        Rename(game, name);
        Dismiss(game, "PopUpUserNameSuccess");
        EXPECT_EQ(CUser::COINS, server.Coins()) << name;
    }
    EXPECT_EQ(CUser::COINS, 501);

    game.Backend().Silent(kChange);
    Rename(game, "Dora");
    EXPECT_EQ(Dismiss(game, "PopUpErrorSaveChanges"), Lang::_L("ERROR_SAVE_PROFILE_CHANGE"));
    game.Backend().Restore();
    // With 501 coins left the rename is too dear, and agreeing to the offer in the error dialog
    // must lead to the coins menu.
    Rename(game, "Dora");
    Dismiss(game, "PopUpErrorSaveChanges", "btYes");
    EXPECT_TRUE(UI_Root::Current()->popUpCoinsMenu.IsOpen());
}

// Both runs share one installation, so the second finds what the first one saved.
TEST(Profile, TheCountryAndTheAvatarAreKeptOverARestart) {
    test::Installation phone;
    phone.Run([](Game& game) {
        OpenProfile(game);
        game.Click("buttonChangeCountry");
        PickItaly(game);
        Dismiss(game, "popUpSaveCountry", "btYes");
        game.WaitFor("ProfileMenu");
        game.Wait(1);
        EXPECT_EQ(game.Text("ProfileMenu/labelCountry"), "ITALY");
        PickAvatar(game, "newAvatar_46");
        game.Back();
        EXPECT_EQ(test::CurrentMenuId(), "StatsMenu");
    });
    phone.Run([](Game& game) {
        OpenProfile(game);
        EXPECT_EQ(game.Text("ProfileMenu/labelCountry"), "ITALY");
        // Both must be off: after one change of country, neither the button nor its pencil picture
        // invites another.
        EXPECT_FALSE(game.IsEnabled("buttonChangeCountry") || game.Shows("imgMatitaCountry"));
        EXPECT_EQ(Preview(), "Avatar/newAvatar_46");
        game.Back();
        // Nothing was altered in this run, so leaving the profile must not send a save.
        EXPECT_THAT(game.Backend().Sent(kChange), testing::IsEmpty());
    });
}

// Tries the two ways in which a chosen country is not saved, a No in the dialog and a failed
// request. Both must end on the continents again, with the country still "EU" and the count of
// changes still 0.
TEST(Profile, ADeclinedOrFailedChangeOfCountryLeadsBackAndChangesNothing) {
    test::SignedInGame game;
    game.Open(game.Root().continentsMenu);
    game.Click("goAntartide");
    game.Back();

    PickItaly(game);
    Dismiss(game, "popUpSaveCountry", "btNo");
    EXPECT_EQ(test::CurrentMenuId(), "ContinentsMenu");

    // A language without country files falls back on the English ones.
    Lang::LanguagePrefix = "xx";
    game.Backend().Gone(kChange);
    PickItaly(game);
    Dismiss(game, "popUpSaveCountry", "btYes");
    Dismiss(game, "errorSaveCountryNoConnection");
    EXPECT_EQ(test::CurrentMenuId(), "ContinentsMenu");
    EXPECT_EQ(CUser::COUNTRY, "EU");
    EXPECT_EQ(CUser::COUNTRY_CHANGED, 0);
}

TEST(Profile, TheChooserOffersWhatIsOwnedAndAPickOutlastsALateRefresh) {
    test::SignedInGame game;
    BuyAvatar(game, "premium_Grevane");
    BuyAvatar(game, "premium_Amarel");
    // Holds back the refresh that opening the profile asks for, so the pick below is made before
    // the old account data comes in.
    game.Backend().Slow(5, "AccountDetailsRequest");
    game.Click("StartMenu/btProfile");
    PickAvatar(game, "premium_Grevane");

    // The chooser is tapped twice before counting, so thumbnails added a second time would show up
    // as more than 46.
    game.Click("btAvatar");
    game.Click("btAvatar");
    QStringList offered;
    for (const QQuickItem* thumb : game.FindAll("ThumbAvatar"))
        offered.append(thumb->objectName());
    EXPECT_EQ(offered.size(), 46);
    // Owned premium avatars come before the ordinary ones, and not in order of purchase: Grevane
    // was bought first but stands second.
    EXPECT_THAT(offered.first(3), testing::ElementsAre("premium_Amarel", "premium_Grevane", "newAvatar_01"));
    game.Wait(5);
    EXPECT_EQ(Preview(), "AvatarPremium/premium_Grevane");

    // Leaving by the banner drops the pick.
    game.Click("btBanner", 1);
    EXPECT_EQ(test::CurrentMenuId(), "ProductDetailsMenu");
    game.Back();
    EXPECT_EQ(Preview(), "Avatar/" + CUser::AVATAR_NAME);

    // This time the refresh, with the old avatar in it, arrives after the save has been sent.
    PickAvatar(game, "premium_Amarel");
    // Six seconds outlast the five of the delayed answer, so the check below runs after the stale
    // data has arrived.
    game.Back(6);
    EXPECT_EQ(CUser::AVATAR_NAME, "premium_Amarel");
}

TEST(Profile, TheGenderScreenSetsAnAvatarAndAStyle) {
    test::SignedInGame game;
    const std::array<QString, 4> cases[] = {{"btFemale", "F", "newAvatar_02", "cipria"},
                                            {"btMale", "M", "newAvatar_01", "classic"},
                                            {"btSkip", "NA", "placeholder", "classic"}};
    for (const auto& [button, gender, avatar, style] : cases) {
        UI_RootMainMenu::CreateGenderSelectScreen();
        game.Step();
        game.Click(button, 2);
        // Reloads the account, so the gender and avatar checked below are the ones the server has
        // stored.
        test::FetchAccount(game);
        EXPECT_FALSE(game.Shows("SelectGenderScreen"));
        EXPECT_EQ(CUser::USER_GENDER, gender);
        EXPECT_EQ(CUser::AVATAR_NAME, avatar);
        EXPECT_EQ(CGlobals::NAME_STYLE_UI, style);
    }
}

/// The parameter is the provider's name in the ids of its dialogs.
class AccountLink : public testing::TestWithParam<const char*> {
protected:
    // Wrapping the literal in a QString compares the text; two plain char pointers would be
    // compared by address.
    static bool IsApple() { return GetParam() == QString("APPLE"); }
    static QString LinkButton() { return IsApple() ? "btAddAppleSignIn" : "btAddFb"; }

    static void OpenSheet(Game& game) {
        game.Click(LinkButton());
        game.Click("btYes");
    }

    // The awaited dialog's id is put together from outcome and provider, for example
    // "SUCCESS_ADD_FACEBOOK" or "ERROR_ADD_APPLE".
    static void Link(Game& game, const QString& outcome = "SUCCESS") {
        OpenSheet(game);
        test::FillSignInSheet(game, "Ann Lee");
        Dismiss(game, outcome + "_ADD_" + GetParam());
        game.Wait(2);
    }

    // One logout button serves both providers. Whatever the outcome, both link buttons must be
    // back afterwards, so the closing check also holds for a logout that ends in a network error.
    static void Unlink(Game& game, const QString& outcome = "LOGOUT_FB_COMPLETE_SUCCESS") {
        game.Click("btLogoutFb");
        Dismiss(game, QString(GetParam()) + "_LOGOUT_ALERT", "btYes");
        Dismiss(game, outcome);
        game.Wait(2);
        EXPECT_TRUE(game.CanClick("btAddFb") && game.CanClick("btAddAppleSignIn") && !game.Shows("btLogoutFb"));
    }

    // Apple's button has to be switched on by this setting; the test of the social picture runs
    // without it and expects the button to be absent.
    test::Setup setup{.settings = {{"appleSignIn", true}}};
};

INSTANTIATE_TEST_SUITE_P(Either, AccountLink, testing::Values("FACEBOOK", "APPLE"),
                         [](const auto& info) { return info.param == QString("APPLE") ? "apple" : "social"; });

TEST_P(AccountLink, ASecondInstallationSignsInToTheLinkedAccountAndReturnsToItsOwn) {
    // Both installations must talk to the same server for one to find the other's account. It is
    // declared before them and so outlives them.
    const test::ServerProcess server;
    setup.arguments = QStringList{"--server", server.Url()};
    test::Installation phone(setup);
    test::Installation tablet(setup);
    phone.Run([](Game& game) {
        game.SetFramePause(1);
        OpenProfile(game);
        // The new name is how the tablet later recognises that it has landed in the phone's
        // account.
        Rename(game, "Ann");
        Dismiss(game, "PopUpUserNameSuccess");
        Link(game);
        EXPECT_FALSE(game.Shows("btAddFb") || game.Shows("btAddAppleSignIn"));
        PickAvatar(game, "newAvatar_01");
        game.Back(1);
    });
    tablet.Run([&](Game& game) {
        game.SetFramePause(1);
        OpenProfile(game);
        // Kept for the next run, which has to recognise the tablet's own account after unlinking.
        tablet.Remember("own name", CUser::DISPLAY_NAME);
        PickAvatar(game, "newAvatar_02");
        Link(game);
        EXPECT_EQ(game.Text("ProfileMenu/textDisplayName"), "Ann");
        EXPECT_EQ(Preview(), "Avatar/newAvatar_01");
        // The pick was made for the other account.
        game.Back(1);
        EXPECT_EQ(CUser::AVATAR_NAME, "newAvatar_01");
    });
    tablet.Run([&](Game& game) {
        game.SetFramePause(1);
        OpenProfile(game);
        EXPECT_EQ(CUser::DISPLAY_NAME, "Ann");
        Unlink(game);
        EXPECT_EQ(game.Text("ProfileMenu/textDisplayName"), tablet.Recall("own name"));

        // The sign-in is free again, so it now joins this device's own account.
        Link(game);
        EXPECT_EQ(CUser::DISPLAY_NAME, tablet.Recall("own name"));
    });
}

TEST_P(AccountLink, ACancelOrAFailureChangesNothingAndNeverLeavesThePlayerWaiting) {
    Game game(setup);
    OpenProfile(game);
    BuyAvatar(game, "premium_Tusker");
    Rename(game, "Ann");
    Dismiss(game, "PopUpUserNameSuccess");

    OpenSheet(game);
    game.Click("SignInSheet/btCancel", 1);
    // A cancelled Apple sheet is answered with an error dialog, the other provider's with none.
    if (IsApple())
        Dismiss(game, "ERROR_ADD_APPLE");
    game.Backend().Gone("attach");
    Link(game, "ERROR");
    // The bought avatar and the counted rename belong to the present account, so they show that
    // the failed link did not swap it for another.
    EXPECT_TRUE(CUser::HAS_AVATAR_TUSKER);
    EXPECT_EQ(CUser::USERNAME_CHANGED, 1);

    game.Backend().Restore();
    Link(game);
    game.Backend().Gone("authenticate");
    Unlink(game, "NETWORK_ERROR");
}

// The picture is saved under "fb_" plus the provider's user id. Once the link is gone, the preview
// must fall back to the placeholder and the chooser must stop offering the picture.
TEST(Profile, TheSocialPictureCanBeTheAvatarWhileTheLinkLasts) {
    Game game;
    OpenProfile(game);
    EXPECT_FALSE(game.Shows("btAddAppleSignIn"));
    game.Click("btAddFb");
    game.Click("btYes");
    test::FillSignInSheet(game, "Ann Lee");
    Dismiss(game, "SUCCESS_ADD_FACEBOOK");
    PickAvatar(game, "AvatarFB");
    game.Back();
    test::FetchAccount(game);
    EXPECT_EQ(CUser::AVATAR_NAME, "fb_" + CUser::USER_ID_FB);

    test::OpenMenu(game, UI_Root::Current()->profileMenu);
    game.Click("btLogoutFb");
    game.Click("btYes");
    Dismiss(game, "LOGOUT_FB_COMPLETE_SUCCESS");
    game.Wait(2);
    EXPECT_EQ(Preview(), "Avatar/placeholder");
    game.Click("btAvatar");
    EXPECT_FALSE(game.Shows("AvatarFB"));
}

} // namespace
