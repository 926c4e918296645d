// The menu framework and the scene root, on the real main menu.
#include "backend/CS.h"
#include "backend/CswRequests.h"
#include "engine/Files.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/TableGate.h"
#include "foundation/UserLocalData.h"
#include "foundation/menus/OneShot.h"
#include "foundation/records/DataPopUpLoading.h"
#include "modes/start/StartMenu.h"
#include "monetisation/adverts/HandleAds.h"
#include "social/profile/ProfileMenu.h"
#include "support/SignedInGame.h"

#include <gmock/gmock.h>

using test::CurrentMenuId;
using testing::Contains;
using testing::ElementsAre;

namespace {

// The game is declared before the reference to its root, which is taken from it during
// construction.
class Root : public testing::Test {
protected:
    /// Has the server send the account again, with `scriptData` in place of its own.
    void RefreshAccount(const QJsonObject& scriptData, const QJsonObject& goods = {}) {
        // The lambda copies its captures because the backend calls it later, when the reply is
        // made. Both fields are replaced whole, so leaving out `goods` empties the player's goods
        // instead of keeping the earlier ones. The wait gives the reply time to arrive and be
        // parsed.
        game.Backend().Rewrite("AccountDetailsRequest", [=](QJsonObject& reply) {
            reply["scriptData"] = scriptData;
            reply["virtualGoods"] = goods;
        });
        root.UpdateAndParseUserDetails(false);
        game.Wait(0.5);
    }

    /// Chooses an avatar in the profile, and leaves it by the back key.
    void ChangeAvatar(const QString& name) {
        // Name and picture are set together, as a choice in the menu consists of both, and before
        // going back, since leaving the menu is what makes the choice count.
        game.Open(root.profileMenu);
        root.profileMenu->newSelectedAvatar = name;
        root.profileMenu->imgAvatar.SetSprite(engine::LoadSprite("Avatar/" + name));
        game.Back(1);
    }

    test::SignedInGame game;
    UI_Root& root = game.Root();
};

} // namespace

// Opens one menu over the start menu and closes it three times: once properly, once while it is
// still closing and once when it is hidden. The surplus calls must neither leave the transition
// flag set nor close the start menu underneath, and the table must end up free.
TEST_F(Root, ClosingAMenuOpenedOverAnotherReturnsToThatOne) {
    HandleTransitionsMenu& transitions = *root.handleTransitions;
    transitions.OpenTransition(root.infoMenu);
    game.Wait(0.5);
    EXPECT_EQ(root.lastMenu->idMenu, "StartMenu");
    EXPECT_TRUE(TableGate::IsHeld(TableGate::Hold::Menu));

    // Neither a closing nor a hidden menu can be closed again.
    transitions.CloseTransition(root.infoMenu);
    transitions.CloseTransition(root.infoMenu);
    game.Wait(0.5);
    transitions.CloseTransition(root.infoMenu);

    EXPECT_FALSE(transitions.isTransitioning);
    EXPECT_EQ(CurrentMenuId(), "StartMenu");
    EXPECT_EQ(UI_Root::GetMenu("InfoMenu"), nullptr);
    EXPECT_TRUE(TableGate::IsTableFree());
}

// The Yes button has an action, which runs and leaves the dialog up. The No button was given
// nullptr, so clicking it just closes the dialog.
TEST_F(Root, AButtonWithAnActionLeavesItsDialogOpen) {
    int yes = 0;
    Dialogs::Show("ask", {"Sure?", "Title", "Aye", "Nay", [&] { ++yes; }, nullptr});
    // The dialog is not on screen in the moment it is asked for, so the checks for its parts come
    // after a wait.
    EXPECT_FALSE(game.Shows("ask/blackBackground"));
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("ask/blackBackground"));
    EXPECT_FALSE(game.Shows("ask/btOk"));

    game.Click("ask/btYes");
    EXPECT_EQ(yes, 1);
    // Taken while the dialog is alive. The reference must compare equal to nullptr once the dialog
    // is gone, which shows that it was destroyed and not merely hidden.
    const engine::Ref<Menu> dialog = UI_Root::GetMenu("ask");
    game.Click("ask/btNo");
    EXPECT_EQ(dialog, nullptr);
}

// Samples the lightness of a corner before, during and after the dialog, to show that the dimming
// fades both ways instead of switching.
TEST_F(Root, TheDimmingComesAndGoesWithTheDialog) {
    // A corner far from the box.
    const auto corner = [&] {
        const QImage screen = game.Picture();
        return screen.pixelColor(4, screen.height() - 4).lightness();
    };
    const int bare = corner();
    Dialogs::ShowError("dimmed");
    game.Wait(0.1);
    const int opening = corner();
    game.Wait(0.5);
    const int open = corner();
    Dialogs::Close("dimmed");
    game.Wait(0.05);
    const int closing = corner();

    EXPECT_LT(open, bare * 3 / 4) << bare;
    // Both halfway readings must be darker than bare by over a quarter of the full dimming, yet
    // lighter than when fully open. With bare at 100 and open at 40, they must lie between 40 and
    // 85.
    for (const int moving : {opening, closing}) {
        EXPECT_LT(moving, bare - (bare - open) / 4);
        EXPECT_GT(moving, open);
    }
    game.Wait(0.5);
    EXPECT_EQ(corner(), bare);
}

TEST_F(Root, AWaitThatEndsAtOnceNeverShowsTheSpinner) {
    const auto pillOpacity = [&] { return game.Item("popUpMinimalLoading/pill").opacity(); };
    root.CreatePopUpMinimalLoading();
    root.ClosePopUpMinimalLoading();
    double most = 0;
    // Follows the popup frame by frame until it has gone and keeps the highest opacity, so a flash
    // of a single frame would be caught. The loop looks the popup up first because the pill can
    // only be read while it exists.
    while (game.Shows("popUpMinimalLoading")) {
        most = std::max(most, pillOpacity());
        game.Step();
    }
    EXPECT_EQ(most, 0);

    // A wait that lasts shows nothing for the first 0.9 seconds, and the pill is fully visible by
    // 1.4.
    root.CreatePopUpMinimalLoading();
    game.Wait(0.9);
    EXPECT_EQ(pillOpacity(), 0);
    game.Wait(0.5);
    EXPECT_EQ(pillOpacity(), 1);
}

// Two dialogs with the same texts lie on top of each other, so a second tap that got through would
// land on the lower one's Yes.
TEST_F(Root, ADoubleClickActsOnceAndReachesNothingBehind) {
    int behind = 0;
    int paid = 0;
    Dialogs::Confirm("behind", "Title", "Sure?", {&root, [&] { ++behind; }});
    Dialogs::Confirm("pay", "Title", "Sure?", {&root, [&] { ++paid; }});
    game.Wait(0.5);
    const QQuickItem& button = game.Item("pay/btYes");
    // Worked out once, before the first tap, because the button may no longer be there for the
    // second one. The space key follows since it could press a button that still has the focus.
    const QPointF point = button.mapToScene(button.boundingRect().center());

    game.Tap(point);
    game.Tap(point);
    game.PressKey(Qt::Key_Space);
    game.Wait(0.5);

    EXPECT_EQ(paid, 1);
    EXPECT_EQ(behind, 0);
}

// With two dialogs open, closing the upper one must not free the table, and the back key must do
// nothing. Only when the last is closed does the back key reach the menu and ask about closing the
// app.
TEST_F(Root, TheTableAndTheBackKeyWaitForTheLastDialog) {
    Dialogs::ShowError("first");
    Dialogs::ShowError("second");
    game.Wait(0.5);
    game.Click("second/btOk");
    game.Back();
    EXPECT_FALSE(TableGate::IsTableFree());
    EXPECT_FALSE(game.Shows("CloseApp"));

    game.Click("first/btOk");
    EXPECT_TRUE(TableGate::IsTableFree());
    game.Back();
    EXPECT_TRUE(game.Shows("CloseApp"));
}

// Asking twice for the spinner must give one popup. Spinner and toast have to be gone after 21
// seconds in all, while the connection popup is still up then, and has given up by 46, logging the
// menu it happened on.
TEST_F(Root, SpinnersAndToastsNeverStayForGood) {
    root.CreatePopUpMinimalLoading();
    root.CreatePopUpMinimalLoading();
    root.OpenPopUpConnection();
    Dialogs::Toast("Sent");
    game.Wait(1);
    EXPECT_EQ(game.FindAll("popUpMinimalLoading").size(), 1);
    EXPECT_TRUE(game.Shows("=Sent"));

    game.Wait(20);
    EXPECT_FALSE(game.Shows("popUpMinimalLoading") || game.Shows("ToastNotify"));
    EXPECT_TRUE(game.Shows("PopUpLoadingMenu"));
    game.Wait(25);
    EXPECT_FALSE(game.Shows("PopUpLoadingMenu"));
    EXPECT_THAT(game.Log(), Contains("ERROR POP UP LOADING: StartMenu"));
}

TEST_F(Root, AnEarlierWaitDoesNotCloseALaterOne) {
    root.OpenPopUpConnection();
    game.Wait(0.5);
    root.ClosePopUpLoading();
    root.OpenPopUpLoading({.msg = "Waiting", .textButton = "Stop", .showButton = true}, false);
    // Longer than the connection popup takes to give up by itself, so a timer left over from the
    // first wait would have closed the second popup before the click.
    game.Wait(50);
    game.Click("PopUpLoadingMenu/button");
    EXPECT_FALSE(game.Shows("PopUpLoadingMenu"));
}

// A second ask by the same owner must not add a second listener, or the first success would be
// heard as 1, 1. After that success neither another one nor a failure may have any effect, and the
// spinner goes away.
TEST_F(Root, AOneShotHearsOneOutcomeAndEndsWithItsOwner) {
    engine::Event<int> succeeded;
    engine::Event<const QString&> failed;
    QList<int> heard;
    const auto ask = [&](QObject* owner) {
        OneShot(owner).On(succeeded, [&](int value) { heard << value; }).OrShowError(failed, "error");
    };

    ask(&root);
    ask(&root);
    game.Wait(1);
    EXPECT_TRUE(game.Shows("popUpMinimalLoading"));
    succeeded(1);
    succeeded(2);
    failed("late");
    // The temporary owner is destroyed at the end of this statement, so the success that follows
    // finds nobody listening.
    ask(std::make_unique<QObject>().get());
    succeeded(3);
    game.Wait(1);
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_FALSE(game.Shows("popUpMinimalLoading") || game.Shows("error"));

    // An outcome ends one ask only. A new one from the same owner starts afresh, and here hears
    // the failure.
    ask(&root);
    failed("no");
    EXPECT_TRUE(game.Shows("error"));
}

// The first reply fills everything, and the second leaves most of it out to show what falls back
// and what stays.
TEST_F(Root, AnAccountReplyFillsThePlayerAndTheOfflineCopy) {
    RefreshAccount({{"counterSession", 11},
                    {"userNameChanged", false},
                    {"hasNotif", true},
                    {"powerUps", QJsonObject{{"MAGNET", "2030-01-01T00:00:00Z"}, {"SHUFFLE", 4}}},
                    {"removeAds", QJsonObject{{"enabled", true}, {"shortCode", "REMOVE_ADS"}}}},
                   {{"premium_Tusker", 1}});
    EXPECT_TRUE(CUser::IS_PLAYER_OLD && CUser::HAS_AVATAR_TUSKER && CUser::HasMagneticFunction());
    EXPECT_FALSE(HandleAds::SHOW_ADS_NO_PURCHASE);
    EXPECT_EQ(CUser::USERNAME_CHANGED, 1);
    const QStringList keys{"dateExpireMagnetic", "numberShuffle", "notificationsFriends"};
    // The offline copy holds texts, returned in the order of the keys: the number 4 reads "4" and
    // the boolean reads "True".
    EXPECT_THAT(UserLocalData::GetMultiplyFields(keys), ElementsAre("2030-01-01T00:00:00Z", "4", "True"));

    // Goods and powers missing from this reply count as lost, so the avatar, the magnet and the
    // shuffles go back to nothing. The short code and the stored session count keep their earlier
    // values.
    RefreshAccount({{"removeAds", QJsonObject{{"enabled", false}}}});
    EXPECT_FALSE(CUser::IS_PLAYER_OLD || CUser::HAS_AVATAR_TUSKER || CUser::HasMagneticFunction());
    EXPECT_TRUE(HandleAds::SHOW_ADS_NO_PURCHASE);
    EXPECT_EQ(CUser::SHORTCODE_REMOVE_ADS_ACTIVE, "REMOVE_ADS");
    EXPECT_EQ(engine::Prefs().GetInt("sessionFromInstallation"), 11);
    EXPECT_THAT(UserLocalData::GetMultiplyFields(keys), ElementsAre("NA", "0", "False"));
}

// Of the two single games, the one with 19 is dropped and the one with 20 is sent, while the Vegas
// game goes out even with 5. The challenge travels as a request of its own, so two scores remain.
TEST_F(Root, GamesAreReportedExceptVeryShortSingleOnes) {
    CGlobals::IS_KLONDIKE_1 = false;
    CGlobals::OPTION_VEGAS = 3;
    CGlobals::SaveGame(ZR::TypeGame::SINGLE, 1, "7", "NA", 10, 19, "false");
    CGlobals::SaveGame(ZR::TypeGame::SINGLE, 1, "7", "NA", 10, 20, "false");
    CGlobals::SaveGame(ZR::TypeGame::VEGAS, 1, "7", "NA", 80, 5, "false");
    CGlobals::SaveGameChallenge("match", 30, 2, "true");
    game.Wait(1);

    const QList<QJsonObject> scores = game.Backend().Sent("SCORE");
    // Stops the test on a wrong count, because the lines below index into the list.
    ASSERT_EQ(scores.size(), 2);
    EXPECT_EQ(scores[0]["TYPE_GAME"], "SINGLE");
    EXPECT_EQ(scores[0]["OPTION_CARDS"], "3");
    EXPECT_EQ(scores[0]["TYPE"], 0);
    // The last two characters are the seconds, cut off because the time within the minute is of no
    // interest.
    EXPECT_EQ(scores[0]["DATETIME"].toString().chopped(2), "2026-03-10T12:00:");
    EXPECT_EQ(scores[1]["TYPE"], 3);
    EXPECT_EQ(game.Backend().Sent("LogChallengeEventRequest").value(0)["challengeInstanceId"], "match");
}

// The offline avatar's name stands for a file of this player. Coming from someone else it must
// give the placeholder, and the player's own picture has to stay as it was.
TEST_F(Root, AnotherPlayersAvatarNeverTouchesTheOwn) {
    const engine::Sprite own = CUser::AVATAR;
    const ui::Image& image = root.profileMenu->imgAvatar;
    root.SetAvatarImage(UserLocalData::OfflineAvatarName(), false, &image);
    EXPECT_EQ(image.GetSprite().Name(), "Avatar/placeholder");
    EXPECT_EQ(CUser::AVATAR, own);
}

// The first change is accepted, so there is a known avatar to return to. After the refused one,
// both the name and the picture on the start menu must be back at 07.
TEST_F(Root, AnAvatarThatTheServerRefusesIsTakenBack) {
    ChangeAvatar("newAvatar_07");
    EXPECT_EQ(CUser::AVATAR_NAME, "newAvatar_07");
    EXPECT_FALSE(game.Shows("errorSaveAvatarNoConnection"));

    game.Backend().Refuse("ChangeUserDetailsRequest");
    ChangeAvatar("newAvatar_08");
    EXPECT_TRUE(game.Shows("errorSaveAvatarNoConnection"));
    EXPECT_EQ(CUser::AVATAR_NAME, "newAvatar_07");
    EXPECT_EQ(root.startMenu->userImage.GetSprite().Name(), "Avatar/newAvatar_07");
}

TEST_F(Root, AfterAGameWithoutASessionThePlayerSignsInAgainOnce) {
    game.Backend().Gone("authenticate");
    game.Backend().ExpireSession();
    // Any request will do here: it makes the client notice that its session has expired. The
    // assertion below then confirms the starting point, a reachable server without a signed-in
    // player.
    CswLogEventRequest().SetEventKey("GET_STATS").Send();
    game.Wait(0.5);
    ASSERT_TRUE(CS::Available() && !CS::Authenticated());

    // Forgetting the earlier requests makes the count at the end cover this sign-in alone. The
    // slowed reply keeps the connection popup up long enough to be read after one second.
    game.Backend().ForgetSent();
    game.Backend().Slow(2, "authenticate");
    engine::LoadScene("mainMenu");
    game.Wait(1);
    EXPECT_EQ(game.Text("PopUpLoadingMenu/msg"), Lang::_L("CONNECTION"));
    game.Wait(10);

    EXPECT_TRUE(CS::Online());
    EXPECT_FALSE(game.Shows("PopUpLoadingMenu") || game.Shows("popUpWelcome"));
    EXPECT_EQ(game.Backend().Sent("AccountDetailsRequest").size(), 1);
    EXPECT_EQ(game.Text("StartMenu/textDisplayName"), CUser::DISPLAY_NAME);
}

// The menu to return to depends on the type of game as well as on the one asked for: a day
// challenge may go to either menu, whereas a multiplayer game leads to its selection menu although
// the Vegas one was asked for.
TEST_F(Root, AfterAGameTheMenuItCameFromReopens) {
    using enum ZR::TypeGame;
    using Kind = ZR::NameMenu;
    const std::tuple<ZR::TypeGame, Kind, const char*> cases[] = {
        {CHALLENGE_DAY, Kind::DayChallengeMenu, "DayChallengeMenu"},
        {CHALLENGE_DAY, Kind::StartMenu, "StartMenu"},
        {VEGAS, Kind::VegasOptionsMenu, "VegasOptionsMenu"},
        {MULTIPLAYER, Kind::VegasOptionsMenu, "MultiSelectionMenu"},
        {SINGLE, Kind::DayChallengeMenu, "StartMenu"},
    };
    for (const auto& [type, wanted, expected] : cases) {
        // Sets the state that a finished game would leave behind. Loading the menu must reset it
        // to a single game with one card, whichever menu opens.
        CGlobals::TYPE_GAME = type;
        CGlobals::IS_KLONDIKE_1 = false;
        UI_Root::openMenuReturnFromTableScene = wanted;
        game.Backend().ForgetSent();
        engine::LoadScene("mainMenu");
        game.Wait(1);

        EXPECT_EQ(CurrentMenuId(), expected);
        EXPECT_EQ(game.Shows("StartMenu"), CurrentMenuId() == "StartMenu");
        EXPECT_EQ(CGlobals::SHOW_POP_MESSAGE, CurrentMenuId() != "DayChallengeMenu");
        EXPECT_TRUE(CGlobals::TYPE_GAME == SINGLE && CGlobals::IS_KLONDIKE_1);
        EXPECT_THAT(game.Backend().SentNames(), Contains("AccountDetailsRequest"));
    }
}

// JPEG keeps no transparency, so the half-transparent blue has to be stored as blue itself. The
// picture is twice as wide as high to reveal any squaring, and the colours are checked against
// bounds because the compression is lossy.
TEST_F(Root, TheOfflineAvatarKeepsThePicturesOwnShapeAndColours) {
    QImage picture(200, 100, QImage::Format_ARGB32);
    picture.fill(QColor(0, 0, 255, 128));
    CUser::AVATAR = engine::Sprite::FromImage(picture);
    UserLocalData::SaveAvatarImage();

    const QImage saved(engine::DataPath(UserLocalData::OfflineAvatarName() + ".jpg"));
    ASSERT_EQ(saved.size(), QSize(200, 100));
    // Laid on white, the half-transparent blue would have come out pale.
    const QColor middle = saved.pixelColor(100, 50);
    EXPECT_LT(middle.red(), 40);
    EXPECT_GT(middle.blue(), 200);
}
