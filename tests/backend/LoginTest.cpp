/*
 * Runs the login against a backend whose answers each test can spoil, then checks the outcome, the
 * account reached and the requests sent. A Login object watches one attempt; some failures leave
 * it pending until HandleLogin::Initialize is called again, as the main menu does.
 * Installation::Run starts one game after another on the same device, so an id remembered in one
 * run can be compared in the next. The provider tests run the same steps for both Provider
 * records, whose functions hide how each one links and how its sign-in lapses. Sign-in state is
 * global, in CUser, CGlobals, the preferences and the platform services.
 */
#include "support/Login.h"
#include "backend/CswRequests.h"
#include "backend/connection/BackendInstance.h"
#include "backend/login/HandleAppleSignIn.h"
#include "backend/login/HandleFacebook.h"
#include "backend/login/HandleLogin.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/Constants.h"
#include "platform/Services.h"
#include "support/Installation.h"
#include "support/Player.h"
#include "support/ServerProcess.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

using platform::Services;
using test::Game;
using test::LogIn;
using test::Login;
using testing::ElementsAre;

constexpr auto kAccount = "AccountDetailsRequest";

// Needs at least one sign-in since the last ForgetSent, as last() may not be called on an empty
// list. The kind is "universal" when the device signs in by itself, or else the provider's.
QString LastSignInKind(Game& game) {
    return game.Backend().Sent("authenticate").last()["kind"].toString();
}

// The lost session comes to light through the next request, so one is sent to provoke the
// recovery. The record is cleared before that, so later counts of "authenticate" cover the
// recovery alone.
void LoseSession(Game& game) {
    game.Backend().ExpireSession();
    game.Backend().ForgetSent();
    CswLogEventRequest().SetEventKey("GET_STATS").Send();
    game.Wait(0.5);
}

TEST(DeviceLogin, MakesAnAccountOnceAndNeverLogsItsSecret) {
    // The locale and the start argument both have to reach the server with the sign-in: "de_DE" is
    // cut down to "de", and the link is passed on whole.
    test::Installation phone({.locale = "de_DE", .arguments = {"rendello://invite/abc"}});
    phone.Run([&](Game& game) {
        Login login(game);
        EXPECT_EQ(login.Outcome(), "");
        EXPECT_TRUE(login.isNewPlayer);
        EXPECT_EQ(Constants::COINS_WELCOME_2, 75);
        phone.Remember("user", CUser::USERID);

        const QJsonValue signIn = game.Backend().Sent("authenticate").first();
        EXPECT_EQ(signIn["extra"]["scriptData"]["deepLink"].toString(), "rendello://invite/abc");
        EXPECT_EQ(signIn["extra"]["scriptData"]["lang"].toString(), "de");
        EXPECT_THAT(game.Log().filter(signIn["id"].toString()), testing::IsEmpty());
        // As the gift's popup does when it closes.
        HandleLogin::TakeWelcomeGift();
    });
    // A second start on the same installation has to find the account made by the first. The gift
    // was taken there, so the player no longer counts as new.
    phone.Run([&](Game& game) {
        Login login(game);
        EXPECT_EQ(login.Outcome(), "");
        EXPECT_FALSE(login.isNewPlayer);
        EXPECT_EQ(CUser::USERID, phone.Recall("user"));
    });
}

TEST(DeviceLogin, SignsInWithTheDeviceIdAndItsDigestInCapitals) {
    const QTemporaryDir folder;
    // Written before the game starts, so that the game signs in with this id and the digest can be
    // compared with a fixed text.
    ASSERT_TRUE(engine::WriteFile(folder.filePath("device-id"), "00112233445566778899aabbccddeeff"));
    Game game({.dataDir = folder.path()});
    EXPECT_EQ(Login(game).Outcome(), "");
    const QJsonValue signIn = game.Backend().Sent("authenticate").first();
    EXPECT_EQ(signIn["id"].toString(), "00112233445566778899aabbccddeeff");
    EXPECT_EQ(signIn["token"].toString(), "B4377F7BABF2991B7D6983C4D3E19CD4");
}

TEST(DeviceLogin, EveryFailureEndsInANetworkErrorAndKeepsTheWelcomeGift) {
    Game game;
    test::BackendTap& backend = game.Backend();
    // The first three cases spoil the sign-in itself, the last two only the account details that
    // follow it, and the error tells the two stages apart. A reply that merely lacks currency1
    // counts as a failure too.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { backend.Gone(); }, "server_not_authenticated"},
        {[&] { backend.Silent(); }, "server_not_authenticated"},
        {[&] { backend.AnswerRaw("authenticate", 200, "<html>"); }, "server_not_authenticated"},
        {[&] { backend.Refuse(kAccount); }, "server_not_account_details"},
        {[&] { backend.Rewrite(kAccount, [](QJsonObject& it) { it.remove("currency1"); }); },
         "server_not_account_details"},
    };
    for (const auto& [spoil, error] : cases) {
        spoil();
        EXPECT_EQ(Login(game).Outcome(), error);
        EXPECT_EQ(CUser::ACCOUNT_DETAILS, nullptr);
        // Lifts this case's fault, so the next one meets only its own.
        backend.Restore();
    }

    // The offer lasts over completed logins until the gift is taken, as its popup does when it closes.
    for (const bool takesGift : {false, true}) {
        Login login(game);
        EXPECT_EQ(login.Outcome(), "");
        EXPECT_TRUE(login.isNewPlayer);
        if (takesGift)
            HandleLogin::TakeWelcomeGift();
    }
    // The third completed login is the first one after the gift was taken, and so the first
    // without the offer.
    Login login(game);
    EXPECT_EQ(login.Outcome(), "");
    EXPECT_FALSE(login.isNewPlayer);
}

/// A server that leaves the login unanswered raises nothing: the main menu's second attempt signs in.
void ExpectTheSecondAttemptToSignIn(const std::function<void(test::BackendTap&)>& silence) {
    Game game;
    silence(game.Backend());
    Login login(game);
    game.Wait(20);
    EXPECT_TRUE(login.IsPending());
    // Has to come before Initialize, or the second attempt would meet the same silence. The Login
    // made before the wait then receives the outcome of that attempt.
    game.Backend().Restore();
    HandleLogin::Initialize();
    EXPECT_EQ(login.Outcome(), "");
}

TEST(DeviceLogin, ALostAccountReplyIsLeftToTheSecondAttempt) {
    ExpectTheSecondAttemptToSignIn([](test::BackendTap& backend) { backend.LoseReply(kAccount); });
}

TEST(DeviceLogin, AFailedCarryOverIsLeftToTheSecondAttempt) {
    ExpectTheSecondAttemptToSignIn([](test::BackendTap& backend) {
        // A legacyPlayerId in the sign-in reply makes the game ask for SyncPlayerRuntimeData
        // before anything else, and it is this step that is refused here.
        backend.Rewrite("authenticate", [](QJsonObject& it) {
            it["scriptData"] = QJsonObject{{"legacyPlayerId", "old"}};
        });
        backend.Refuse("SyncPlayerRuntimeData");
    });
}

TEST(DeviceLogin, AStaleIdentityIsRetriedOnce) {
    Game game;
    // The answer stays the same for the retry, so that fails as well: two requests in all, then
    // the error.
    game.Backend().AnswerRaw("authenticate", 202, R"({"reasonCode":40206})");
    EXPECT_EQ(Login(game).Outcome(), "server_not_authenticated");
    EXPECT_EQ(game.Backend().Sent("authenticate").size(), 2);
}

TEST(DeviceLogin, StartsOnceAsSoonAsABackendThatWasNotReadyBecomesSo) {
    Game game;
    // Puts the backend out of reach before the login is started, so InitializeSession has to wait
    // for it instead of sending at once.
    CS::Reset();
    ASSERT_FALSE(CS::Available());
    HandleLogin::InitializeSession();
    game.WaitUntil(
        "the sign-in", [&] { return !game.Backend().Sent("authenticate").isEmpty(); }, 1);
    // Becoming available again later starts no second login.
    CS::Reset();
    game.Wait(2);
    EXPECT_EQ(game.Backend().Sent("authenticate").size(), 1);
}

TEST(DeviceLogin, AnOlderAccountIsCarriedOver) {
    Game game;
    test::BackendTap& backend = game.Backend();
    backend.Rewrite("authenticate", [](QJsonObject& it) { it["scriptData"] = QJsonObject{{"legacyPlayerId", "old"}}; });
    // The two markers call for different steps: legacyPlayerId for the sync before the account
    // details, pendingMigration for PROFILE_MIGRATION after them. The order of names below depends
    // on both.
    backend.Rewrite(kAccount, [](QJsonObject& it) { it["scriptData"] = QJsonObject{{"pendingMigration", 1}}; });
    backend.Answer("SyncPlayerRuntimeData", {});
    backend.Answer("PROFILE_MIGRATION", {});
    LogIn(game);
    EXPECT_THAT(backend.SentNames(),
                ElementsAre("authenticate", "SyncPlayerRuntimeData", kAccount, "PROFILE_MIGRATION"));
    // The default of -1 tells a value that was stored as 0 from one that was never stored.
    EXPECT_EQ(engine::Prefs().GetInt("pendingMigration", -1), 0);
}

TEST(DeviceLogin, ALostSessionIsRestoredSilentlyHoweverLongThatTakes) {
    Game game;
    const QString user = LogIn(game);
    // Only the sign-in is cut off. The three attempts counted below show that the game keeps
    // trying by itself, with growing or equal pauses left open by this test.
    game.Backend().Gone("authenticate");
    LoseSession(game);
    game.Wait(9);
    EXPECT_FALSE(CS::Authenticated());
    EXPECT_EQ(game.Backend().Sent("authenticate").size(), 3);

    game.Backend().Restore();
    game.Wait(20);
    EXPECT_TRUE(CS::Online());
    EXPECT_TRUE(BackendDefaults::client().RealTime().IsOpen());
    // One more than before the backend came back: the first attempt that succeeds ends the
    // retries.
    EXPECT_EQ(game.Backend().Sent("authenticate").size(), 4);
}

/// What differs between the two providers.
struct Provider {
    const char* kind;
    // Points at the global flag itself, so reading it gives the state at that moment and not the
    // one at start-up.
    bool* isLinked;
    const char* loginError;
    /// Starts a link as the profile screen does; `outcome` becomes "linked", "failed" or "no sign-in".
    void (*startLink)(QObject* owner, QString& outcome);
    /// Makes the next login ask the player again.
    void (*requireSheet)(Game& game);
};

// The listeners are added before DoLoginFB so that no outcome is missed. Moving the calendar on by
// 61 days, 61 * 24 * 3600 = 5270400 seconds, makes the stored sign-in lapse, and the next login
// shows the sheet again.
const Provider kSocial{"social", &CGlobals::LOGGEDFB, "error_login_automatic_fb",
                       [](QObject* owner, QString& outcome) {
                           // A completed sheet is only half of the link. The profile and token go
                           // on to HandleLogin, whose own events decide between "linked" and
                           // "failed".
                           HandleFacebook::OnSuccessAuthFacebookLogin.Add(
                               owner, [](const SocialProfile& profile, const QString& token) {
                                   HandleLogin::FB_OnlineAuthentication(profile, token, false, false);
                               });
                           HandleFacebook::OnCanceledAuthFacebookLogin.Add(owner, [&] { outcome = "no sign-in"; });
                           HandleLogin::OnSuccesAddAccountFB.Add(owner, [&] { outcome = "linked"; });
                           HandleLogin::OnFailAddAccountFB.Add(owner, [&] { outcome = "failed"; });
                           HandleFacebook::instance->DoLoginFB();
                       },
                       [](Game& game) { game.SkipCalendar(61 * 24 * 3600); }};

const Provider kApple{
    "apple", &CGlobals::LOGGEDAPL, "error_login_apple",
    [](QObject* owner, QString& outcome) {
        // Here the two outcomes are handed over with the call instead of through events, and the
        // token is taken from the profile.
        const auto link = [owner, &outcome](const AppleProfile& profile) {
            HandleLogin::AppleAuthentication(profile, profile.Value("token").toString(), false, false,
                                             {owner, [&] { outcome = "linked"; }},
                                             {owner, [&] { outcome = "failed"; }});
        };
        HandleAppleSignIn::instance->Inizialize({owner, link}, {owner, [&] { outcome = "no sign-in"; }}, false);
        HandleAppleSignIn::instance->SignInWithAppleButtonPressed();
    },
    [](Game& game) {
        // Revoke alone would sign the player out and let the device take over, as
        // ARevocationSignsOutAndTheDeviceTakesOver shows. With the user forgotten first, the next
        // login asks through the sheet.
        HandleAppleSignIn::ForgetUser();
        Services::Current().apple.Revoke();
        game.Step();
    }};

class ProviderLogin : public testing::TestWithParam<const Provider*> {
protected:
    QString Link(Game& game, const std::function<void()>& workSheet = {}) const {
        // The listeners are tied to owner and write to outcome by reference, so both belong to
        // this one call. A later Link starts with a fresh pair.
        QObject owner;
        QString outcome;
        provider.startLink(&owner, outcome);
        // Without a workSheet the sheet is filled in for "Ann Lee". Passing one lets a test cancel
        // it instead.
        workSheet ? workSheet() : test::FillSignInSheet(game, "Ann Lee");
        game.WaitUntil("the outcome of the link", [&] { return !outcome.isEmpty(); });
        return outcome;
    }

    /// A first run that leaves the player linked.
    void RunAndLink() {
        phone.Run([&](Game& game) {
            phone.Remember("user", LogIn(game));
            // A failed ASSERT leaves only this lambda, so the test that called RunAndLink still
            // goes on to its next run.
            ASSERT_EQ(Link(game), "linked");
        });
    }

    const Provider& provider = *GetParam();
    // The setting makes Apple's sign-in available. Tests may change phone.setup between runs, and
    // the next Run uses what it then holds.
    test::Installation phone{{.settings = {{"appleSignIn", true}}}};
};

INSTANTIATE_TEST_SUITE_P(Either, ProviderLogin, testing::Values(&kSocial, &kApple),
                         [](const auto& info) { return info.param->kind; });

TEST_P(ProviderLogin, ALinkSignsInAtTheNextStartAndAfterALostSessionUntilItIsUndone) {
    RunAndLink();
    phone.Run([&](Game& game) {
        EXPECT_EQ(LogIn(game), phone.Recall("user"));
        EXPECT_EQ(LastSignInKind(game), provider.kind);
        const QString token = game.Backend().Sent("authenticate").last()["token"].toString();
        // The token must appear neither as plain text in the preferences nor in the log, although
        // the next start can still sign in with the link.
        EXPECT_FALSE(engine::ReadFile(engine::DataPath("preferences.json"))->contains(token.toUtf8()));
        EXPECT_THAT(game.Log().filter(token), testing::IsEmpty());

        LoseSession(game);
        EXPECT_TRUE(CS::Online());
        EXPECT_EQ(LastSignInKind(game), provider.kind);

        HandleLogin::LogOut();
        EXPECT_FALSE(CS::Available() || CS::Authenticated() || *provider.isLinked);
        // Leaves time for the recovery of lost sessions, which must not undo a deliberate logout.
        game.Wait(10);
        EXPECT_FALSE(CS::Authenticated());
        EXPECT_EQ(game.Backend().Sent("detach").size(), 1);
        EXPECT_EQ(HandleAppleSignIn::GetCurrentAccessToken() + HandleFacebook::GetCurrentAccessToken(), "");
        EXPECT_EQ(LogIn(game), phone.Recall("user"));
        // The device's own identity still leads to the same account after the link is gone.
        EXPECT_EQ(LastSignInKind(game), "universal");

        // The server has let go of the identity, so it has to be attached anew.
        EXPECT_EQ(Link(game), "linked");
        EXPECT_EQ(game.Backend().Sent("attach").size(), 1);
    });
}

TEST_P(ProviderLogin, ASecondInstallationReachesTheLinkedAccount) {
    // A server in its own process outlives the single games, so the second device can find what
    // the first one linked.
    const test::ServerProcess server;
    phone.setup.arguments = QStringList{"--server", server.Url()};
    // Copies the setup, so the server's address has to be in it already, or the two devices would
    // not share a server.
    test::Installation tablet(phone.setup);
    for (test::Installation* device : {&phone, &tablet}) {
        device->Run([&](Game& game) {
            game.SetFramePause(2);
            LogIn(game);
            ASSERT_EQ(Link(game), "linked");
            // Logs in once more because the link may have changed the account: the tablet begins
            // with one of its own and must end on the phone's.
            device->Remember("user", LogIn(game));
        });
    }
    EXPECT_EQ(tablet.Recall("user"), phone.Recall("user"));
}

TEST_P(ProviderLogin, ACancelledOrFailedLinkChangesNothing) {
    Game game(phone.setup);
    LogIn(game);
    // A value that a link must leave alone unless it succeeds; it is checked again after all three
    // attempts.
    CUser::USERNAME_CHANGED = 1;
    bool gameSawBack = false;
    // Collects over all frames, since the back press that closes the sheet would be visible to the
    // game for a moment only.
    game.Runtime().OnFrameStart.Add(engine::ProcessOwner(), [&] { gameSawBack |= engine::WasBackPressed(); });

    EXPECT_EQ(Link(game, [&] { game.Back(); }), "no sign-in");
    EXPECT_FALSE(gameSawBack);
    game.Backend().AnswerRaw("attach", 403, R"({"reasonCode":4})");
    EXPECT_EQ(Link(game), "failed");
    game.Backend().Gone();
    EXPECT_EQ(Link(game), "failed");

    EXPECT_FALSE(*provider.isLinked || HandleFacebook::isFBLoggedIn());
    EXPECT_EQ(CUser::USERNAME_CHANGED, 1);
    EXPECT_TRUE(CS::Online());
}

TEST_P(ProviderLogin, ANetworkFailureKeepsTheLinkAndARefusalDropsIt) {
    RunAndLink();
    phone.Run([&](Game& game) {
        // No answer says nothing about the link, so it is kept for a later start. The refusal
        // further down is an answer, and it drops the link.
        game.Backend().Gone("authenticate");
        EXPECT_EQ(Login(game).Outcome(), "server_not_available");
        EXPECT_TRUE(*provider.isLinked);

        // A refusal raises nothing: the main menu's second attempt signs the device in.
        game.Backend().AnswerRaw("authenticate", 403, R"({"reasonCode":3})");
        Login refused(game);
        game.Wait(5);
        EXPECT_TRUE(refused.IsPending());
        HandleLogin::InitialStateLogin();
        EXPECT_FALSE(*provider.isLinked);
        HandleLogin::Initialize();
        // The backend still refuses every sign-in, so this attempt fails too. What matters is its
        // kind: it came from the device and no longer from the provider.
        EXPECT_EQ(refused.Outcome(), "server_not_authenticated");
        EXPECT_EQ(LastSignInKind(game), "universal");
    });
}

// Adds nothing to its base. A type of its own lets these tests run for one provider while they
// share Link and RunAndLink.
class AppleLogin : public ProviderLogin {};
INSTANTIATE_TEST_SUITE_P(Only, AppleLogin, testing::Values(&kApple), [](const auto& info) { return info.param->kind; });

TEST_P(AppleLogin, ALapsedSignInAsksAgainAndACancelStartsOffline) {
    RunAndLink();
    phone.Run([&](Game& game) {
        provider.requireSheet(game);
        {
            Login cancelled(game);
            game.WaitFor("SignInSheet");
            // Nothing has been typed yet, so there is nothing to confirm.
            EXPECT_FALSE(game.IsEnabled("SignInSheet/btConfirm"));
            game.Click("SignInSheet/btCancel");
            EXPECT_EQ(cancelled.Outcome(), provider.loginError);
        }
        Login login(game);
        game.WaitFor("SignInSheet");
        // Comes while the sheet is still open and must join that attempt, not put a second sheet
        // on top.
        HandleLogin::Initialize(); // the main menu's second attempt
        game.Wait(0.5);
        EXPECT_EQ(game.FindAll("SignInSheet").size(), 1);
        // Small letters must lead to the account that was linked as "Ann Lee".
        test::FillSignInSheet(game, "ann lee");
        EXPECT_EQ(login.Outcome(), "");
        EXPECT_EQ(CUser::USERID, phone.Recall("user"));
    });
}

class SocialSignIn : public ProviderLogin {};
INSTANTIATE_TEST_SUITE_P(Only, SocialSignIn, testing::Values(&kSocial),
                         [](const auto& info) { return info.param->kind; });

TEST_P(SocialSignIn, ACancelledSignInRaisesNothingAndTheSecondAttemptAsksAgain) {
    RunAndLink();
    phone.Run([&](Game& game) {
        provider.requireSheet(game);
        Login login(game);
        game.WaitFor("SignInSheet");
        game.Click("SignInSheet/btCancel");
        game.Wait(5);
        EXPECT_TRUE(login.IsPending());
        // A cancelled sheet does not undo the link, and the device does not sign in in its place:
        // no request goes out until the second attempt.
        EXPECT_TRUE(CGlobals::LOGGEDFB);
        EXPECT_TRUE(game.Backend().Sent("authenticate").isEmpty());

        HandleLogin::Initialize(); // the main menu's second attempt
        test::FillSignInSheet(game, "ann lee");
        EXPECT_EQ(login.Outcome(), "");
        EXPECT_EQ(CUser::USERID, phone.Recall("user"));
    });
}

TEST_P(AppleLogin, ARevocationSignsOutAndTheDeviceTakesOver) {
    // The revocation arrives once during a session and once before the login. The first round
    // drops the link, so each round has to link anew.
    for (const bool whileRunning : {true, false}) {
        RunAndLink();
        phone.Run([&](Game& game) {
            if (whileRunning)
                LogIn(game);
            Services::Current().apple.Revoke();
            game.Wait(1);
            if (!whileRunning)
                LogIn(game);
            EXPECT_TRUE(CS::Online());
            EXPECT_EQ(LastSignInKind(game), "universal");
            // The sign-out must clear the flag, the stored user id and, on the next line, the
            // stored profile; any one left behind could revive the link.
            EXPECT_FALSE(CGlobals::LOGGEDAPL || engine::Prefs().HasKey(HandleAppleSignIn::AppleUserIdKey));
            EXPECT_EQ(Services::Current().storage.Read(HandleAppleSignIn::AppleUserPayload), "");
        });
    }
}

TEST_P(AppleLogin, AFailureIsReportedAMovedOrMissingAppleIsNotAndALostProfileCostsOneStart) {
    RunAndLink();
    phone.Run([&](Game& game) {
        platform::AppleSignIn& apple = Services::Current().apple;
        apple.failRequests = true;
        EXPECT_EQ(Login(game).Outcome(), provider.loginError);
        apple.failRequests = false;
        // An account in this state raises no error. The login simply stays pending, unlike the
        // failed request above.
        apple.simulatedState = platform::AppleSignIn::CredentialState::Transferred;
        {
            Login moved(game);
            game.Wait(5);
            EXPECT_TRUE(moved.IsPending());
        }
        apple.simulatedState.reset();

        // The unreadable profile costs this start an error, and the start after it reaches the
        // same account again.
        Services::Current().storage.Write(HandleAppleSignIn::AppleUserPayload, "garbage");
        EXPECT_EQ(Login(game).Outcome(), provider.loginError);
        EXPECT_EQ(LogIn(game), phone.Recall("user"));
    });
    // Takes Apple's sign-in away from an installation that is still linked through it.
    phone.setup.settings = {};
    phone.Run([&](Game& game) {
        Login missing(game);
        game.Wait(5);
        EXPECT_TRUE(missing.IsPending());
        EXPECT_TRUE(game.Backend().Sent("authenticate").isEmpty());
    });
}

TEST_P(AppleLogin, AStoredProfileWithoutAnIdIsNeverSentAndTheDeviceTakesOver) {
    RunAndLink();
    phone.Run([&](Game& game) {
        // Readable JSON with a token but no id. The single "authenticate" counted below is the
        // device's, so this profile was never sent.
        Services::Current().storage.Write(HandleAppleSignIn::AppleUserPayload, R"({"token":"kept"})");
        Login login(game);
        game.Wait(2);
        HandleLogin::Initialize(); // the main menu's second attempt
        EXPECT_EQ(login.Outcome(), "");
        EXPECT_EQ(CUser::USERID, phone.Recall("user"));
        EXPECT_THAT(game.Backend().SentNames(), testing::Contains("authenticate").Times(1));
        EXPECT_EQ(LastSignInKind(game), "universal");
        EXPECT_FALSE(CGlobals::LOGGEDAPL);
    });
}

TEST(SocialLogin, GameTimeStandsStillUnderTheSheetAndAFailedProfileLogsOut) {
    Game game;
    LogIn(game);
    int failures = 0;
    HandleFacebook::OnFailAuthFacebookLogin.Add(engine::ProcessOwner(), [&] { ++failures; });
    // Set before the login, so the sheet can be completed and only the request for the profile
    // after it fails.
    Services::Current().social.failGraphRequests = true;

    HandleFacebook::instance->DoLoginFB();
    const double opened = engine::Time();
    game.Step(100);
    // Exact equality is meant: a hundred frames under the open sheet may not add anything to the
    // game's time.
    EXPECT_EQ(engine::Time(), opened);

    test::FillSignInSheet(game, "Ann");
    EXPECT_GT(engine::Time(), opened);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(HandleFacebook::isFBLoggedIn());
}

} // namespace
