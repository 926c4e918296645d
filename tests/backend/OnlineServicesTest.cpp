/*
 * Tests the online services of a signed-in player: friends, challenges, messages, mails and
 * sharing. Most tests follow one path, in which an operation sends a request, the reply or a push
 * raises events, listeners note them as short texts, and Heard() waits for the replies and returns
 * the notes. Some let the test server answer by itself, with a second player taking part; others
 * replace the answers to see how failures are reported. The events, preferences and player data
 * are global, so each listener is tied to an owner and some tests clear what they stored. The last
 * two tests stand apart and cover a tuning value and a picture download.
 */
#include "backend/services/OnlineServices.h"
#include "backend/CswRequests.h"
#include "backend/connection/BackendController.h"
#include "backend/connection/BackendInstance.h"
#include "backend/connection/RealTimeManager.h"
#include "backend/login/HandleFacebook.h"
#include "backend/login/HandleLogin.h"
#include "backend/services/HandleMessages.h"
#include "backend/services/HandleShare.h"
#include "backend/services/OnlineServicesMulti.h"
#include "backend/services/PlayerReplies.h"
#include "engine/Preferences.h"
#include "foundation/CUser.h"
#include "foundation/records/DataMessage.h"
#include "platform/Services.h"
#include "support/HeldPort.h"
#include "support/Login.h"
#include "support/Player.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Multi = OnlineServicesMulti;

class Online : public testing::Test {
protected:
    /// Notes each raise of the event, by the label or else by the text it carries.
    template <class... Args>
    void Listen(engine::Event<Args...>& event, const QString& label) {
        // Tied to listener, a member of the fixture, because the events are static and outlast the
        // test.
        event.Add(&listener, [this, label] { heard.append(label); });
    }
    void Listen(engine::Event<const QString&>& event) {
        event.Add(&listener, [this](const QString& text) { heard.append(text); });
    }

    /// What has been heard by the time every call is answered.
    QStringList Heard() {
        // Waits until no call is open, then runs three frames so that what the last reply set off
        // is noted too. Taking the notes empties the list, so each call returns only what is new
        // since the one before.
        game.WaitUntil("every reply", [] { return BackendDefaults::client().IsIdle(); });
        game.Step(3);
        return std::exchange(heard, {});
    }

    /// Hands pushes to HandleMessages, as the multiplayer lobby does.
    void RoutePushes() {
        // Only the "data" member of the envelope is passed on. Without this step pushes arrive but
        // raise none of the HandleMessages events.
        RealTimeManager::OnEventCallback.Add(&listener, [](const QString& json) {
            HandleMessages::instance->ManageMessages(CswData(json).GetCswData("data"));
        });
    }

    // The order of the members matters: the game must be running before LogIn can give me its
    // value, and the test body then starts with a signed-in player.
    test::Game game;
    test::BackendTap& backend = game.Backend();
    const QString me = test::LogIn(game);
    OnlineServices& services = *OnlineServices::instance;
    Multi& multi = *Multi::instance;
    HandleMessages& messages = *HandleMessages::instance;
    QObject listener;
    QStringList heard;
};

TEST_F(Online, RepliesAreRoutedAndOnlyThoseWhoAskHearOfSilence) {
    struct Case {
        // The same reply is expected twice: plain is what Send reports, orFail what SendOrFail
        // reports.
        int status;
        const char* reply;
        QStringList plain;
        QStringList orFail;
    };
    // An object is reported as it stands, a text is wrapped as scriptName, and a number gives
    // null. A status of 400 or an error member, even an empty one, is an error for both ways of
    // sending. The last four cases lack a response or a status, break off inside an escape, or
    // fail as HTTP; Send keeps silent about them and only SendOrFail reports them.
    const Case cases[] = {
        {200, R"({"status":200,"data":{"response":{"a":1}}})", {R"({"a":1})"}, {R"({"a":1})"}},
        {200, R"({"status":200,"data":{"response":"OK"}})", {R"({"scriptName":"OK"})"}, {R"({"scriptName":"OK"})"}},
        {200, R"({"status":200,"data":{"response":5}})", {"null"}, {"null"}},
        {200, R"({"status":400})", {"error"}, {"error"}},
        {200, R"({"error":{},"status":200,"data":{"response":{}}})", {"error"}, {"error"}},
        {200, R"({"status":200,"data":{}})", {}, {"error"}},
        {200, R"({"data":{"response":{}}})", {}, {"error"}},
        {200, R"({"a":"\u12"})", {}, {"error"}},
        {500, "", {}, {"error"}},
    };
    const auto success = [this](const LogEventResponse& response) { heard.append(response.JSONString()); };
    // The "?" would show that the error callback was called with a response that holds no error.
    const auto error = [this](const LogEventResponse& response) { heard.append(response.HasErrors() ? "error" : "?"); };
    CswLogEventRequest request = CswLogEventRequest().SetEventKey("X");
    for (const Case& each : cases) {
        backend.AnswerRaw("X", each.status, each.reply);
        request.Send(&listener, success, error);
        EXPECT_EQ(Heard(), each.plain) << each.reply;
        request.SendOrFail(&listener, success, error);
        EXPECT_EQ(Heard(), each.orFail) << each.reply;
    }

    // The temporary owner lives until the end of this statement, so it exists while the request is
    // sent and is gone before the reply can come.
    request.SendOrFail(std::make_unique<QObject>().get(), error);
    EXPECT_THAT(Heard(), IsEmpty()) << "its owner is gone";
}

TEST_F(Online, EveryOperationThatIsWaitedForReportsOneFailure) {
    for (auto* event : {&OnlineServices::OnError, &Multi::OnError, &Multi::OnErrorMatchMaking,
                        &Multi::OnErrorChallengePlayer, &Multi::OnFailAcceptDeclineChallenge})
        Listen(*event);
    Listen(OnlineServices::OnFailSendMailSupport, "mail");
    Listen(OnlineServices::OnFailSendChatReport, "report");
    Listen(HandleLogin::OnFailAccountDetail, "account");
    const std::function<void()> operations[] = {
        [&] { services.EventFriendRequest("x"); },
        [&] { services.GetFriendsFirst(20); },
        [&] { services.EventGetNotifList(20, ""); },
        [&] { services.RecoveryOtherPlayersStats("x"); },
        [&] { services.Get_Invite_Link(); },
        [&] { services.EventUseCoins(50, "Magnet Use"); },
        [&] { services.SendMailContact("", "help"); },
        [&] { services.SendReportChat("rude"); },
        [&] { multi.Get_Challenge_List(Multi::RUNNING, 25, 0); },
        [&] { multi.MatchMakingRequest("RANDOM_1VS1"); },
        [&] { multi.CreateChallengeVs_Player("x", -1); },
        [&] { multi.AcceptChallenge("x"); },
        [&] { HandleLogin::DoAccountDetailsRequest(false, false, false, false, false); },
    };
    const auto expectOneFailureEach = [&](const char* situation) {
        for (const auto& operation : operations) {
            operation();
            // Exactly one, since a screen that waits must hear of the failure but not twice. The
            // pointer difference gives the operation's index in the list, for the message.
            EXPECT_EQ(Heard().size(), 1) << situation << ", operation " << &operation - operations;
        }
    };
    backend.Gone();
    expectOneFailureEach("server gone");
    // The error member is null and so carries no code, but its presence is enough to make the
    // reply a failure.
    backend.AnswerRaw({}, 200, R"({"status":200,"data":{"response":{"error":null}}})");
    expectOneFailureEach("an error without a code");

    backend.Restore();
    HandleLogin::LogOut();
    // Forgets what the logout itself sent, so that the names checked below come from the
    // operations alone.
    backend.ForgetSent();
    expectOneFailureEach("signed out");
    // Signed out, two of the thirteen operations still send something; the others report their
    // failure without asking the server.
    EXPECT_THAT(backend.SentNames(), ElementsAre("GET_NOTIF_LIST", "AccountDetailsRequest"));
}

TEST_F(Online, RefusalsBecomeTheErrorsThatScreensKnow) {
    for (auto* event : {&OnlineServices::OnError, &Multi::OnErrorMatchMaking, &Multi::OnErrorChallengePlayer})
        Listen(*event);
    const auto befriend = [&] { services.EventFriendRequest("x"); };
    const auto challenge = [&] { multi.CreateChallengeVs_Player("x", -1); };
    const auto search = [&] { multi.MatchMakingRequest("RANDOM_1VS1"); };
    // The same code can mean different errors: OPP_MAX_CHALLENGES is passed on unchanged for a
    // challenge to one player but becomes errorNaxChallenges in a search. The spelling of these
    // texts is what the listeners receive, so it has to match exactly.
    const std::tuple<std::function<void()>, const char*, const char*> cases[] = {
        {befriend, "ALREADY_FRIEND", "errorFriendRequestPending"},
        {befriend, "OTHER_USER_BLOCKED", "errorUserBlocked"},
        {befriend, "USER_IS_BLOCKED", "errorUserIsBlocked"},
        {[&] { services.EventConfirmFirendRequest("x"); }, "ADD_FRIEND_ERROR", "errorAddFriend"},
        {[&] { services.EventUseCoins(50, "Magnet Use"); }, "INSUFFICIENT_FUNDS", "INSUFFICIENT_FUNDS"},
        {challenge, "OPP_MAX_CHALLENGES", "OPP_MAX_CHALLENGES"},
        {challenge, "MAX_CHALLENGES", "errorNaxChallenges"},
        {challenge, "NOT_ALLOWED", "INTERNAL ERROR"},
        {search, "OPP_MAX_CHALLENGES", "errorNaxChallenges"},
        {search, "MATCH_MAKING_ERROR", "errorMatchMaking"},
    };
    for (const auto& [operation, code, error] : cases) {
        backend.Refuse({}, code);
        operation();
        EXPECT_THAT(Heard(), ElementsAre(error));
    }
}

TEST_F(Online, FriendshipAndBlockingAgainstTheServer) {
    // A second signed-in player on the same server. Her locale "fr" comes back as the country FR
    // in the lists.
    const test::Player ann(game, "Ann Lee", "fr");
    Listen(OnlineServices::OnError);
    // Each player in a page becomes one line of text, with the flags as 0 or 1, so whole lists can
    // be compared at once.
    OnlineServices::OnSuccessGetPlayerList.Add(&listener, [&](const DataResponsePlayerList& page, auto type) {
        for (const DataFriendUser& each : page.list)
            heard.append(QString("%1 %2 friend=%3 online=%4 type=%5")
                             .arg(each.displayName, each.idCountry)
                             .arg(each.isFriend)
                             .arg(each.isOnline)
                             .arg(int(type)));
    });
    // value(0) gives an empty entry when the list is empty, so a missing notification shows as a
    // wrong id instead of stopping the test.
    OnlineServices::OnSuccessGetNotifList.Add(&listener,
                                              [&](const auto& list, auto, int) { heard.append(list.value(0).idUser); });
    OnlineServices::OnSuccessOtherPlayerStats.Add(&listener, [&](const DataOtherPlayer& stats) {
        heard.append(QString("blocked=%1 rate=%2 coins=%3")
                         .arg(stats.isBlocked == true)
                         .arg(stats.percPlayer)
                         .arg(stats.playerCoins));
    });

    services.GetSearchFirst(20, "ann");
    EXPECT_THAT(Heard(), ElementsAre("Ann Lee FR friend=0 online=1 type=3"));
    // Ann has to ask first, for only then is there a notification to list and a request to
    // confirm.
    ann.Call("FRIEND_REQUEST", {{"friendId", me}});
    services.EventGetNotifList(20, "");
    services.EventConfirmFirendRequest(ann.Id());
    services.GetSearchFirst(20, "ann");
    services.GetFriendsFirst(20);
    // The confirmation raises nothing that is heard. The same search now gives type 2 instead of
    // 3, and the list of friends gives type 0.
    EXPECT_THAT(Heard(),
                ElementsAre(ann.Id(), "Ann Lee FR friend=1 online=1 type=2", "Ann Lee FR friend=1 online=1 type=0"));

    services.BlockUserRequest(ann.Id());
    services.GetFriendsFirst(20);
    services.RecoveryOtherPlayersStats(ann.Id());
    services.EventFriendRequest(ann.Id());
    // No line for Ann comes before the statistics: blocking her has also taken her off the list of
    // friends.
    EXPECT_THAT(Heard(), ElementsAre("blocked=1 rate=50 coins=250", "errorUserBlocked"));
}

TEST_F(Online, AChallengeAgainstTheServerWithItsPushes) {
    const test::Player ann(game, "Ann Lee");
    RoutePushes();
    Listen(HandleMessages::OnRefreshListRunnininMatch, "refresh");
    Listen(HandleMessages::OnNotifCompleteChallenge, "complete");
    // Holds the first challenge of the list fetched last, so it is overwritten by the second
    // request further down.
    DataChallenge listed;
    Multi::OnSuccessGetChallengeList.Add(&listener, [&](const auto& list, auto) { listed = list.value(0); });

    // Ann creates the challenge and this player accepts it, which makes her the opponent in the
    // list read here.
    const QString id = ann.Data("CREATE_CHALLENGE_EVENT_1VS1", {{"idOpponent", me}})["challengeInstanceId"].toString();
    multi.AcceptChallenge(id);
    multi.GameStarted(id);
    multi.Get_Challenge_List(Multi::RUNNING, 25, 0);
    EXPECT_THAT(Heard(), ElementsAre("refresh"));
    EXPECT_EQ(engine::Prefs().GetString("notifMulti"), "true");
    EXPECT_EQ(std::tie(listed.challengeId, listed.idOpponent, listed.displayName), std::tuple(id, ann.Id(), "Ann Lee"));
    EXPECT_TRUE(listed.gameStarted && !listed.random && listed.botPlayerNum == -1);

    const auto score = [&](const test::Player& player, int points) {
        // The time played is spent before the score is sent, and it matches the TIME_MATCH of 90
        // that the score claims.
        test::Player::SpendPlaying(90);
        player.Call("LogChallengeEventRequest", {{"eventKey", "CHALLENGE_SCORE"},
                                                 {"challengeInstanceId", id},
                                                 {"POINTS", points},
                                                 {"TIME_MATCH", 90},
                                                 {"COMPLETE", "true"}});
    };
    score(ann, 300);
    score(test::Player::Self(game), 700);
    multi.Get_Challenge_List(Multi::COMPLETE, 25, 0);
    // Other pushes may be noted alongside, so this asks only that the completion is among them.
    EXPECT_THAT(Heard(), testing::Contains("complete"));
    // Seen from this player's side: his own 700 comes first, although Ann sent her 300 before it.
    EXPECT_EQ(std::tie(listed.scorePlayer, listed.scoreOpponent, listed.coinsCollected), std::tuple(700, 300, false));
}

TEST(PlayerReplies, MissingMembersTakeTheirDefaults) {
    // The entry without an id is dropped, which leaves one. With false as the second argument it
    // counts as a friend, even though the reply says isFriend is false.
    const auto players =
        ParseResponseGetPlayeList(CswData(R"({"playerList":[{},{"id":"a","isFriend":false}]})"), false);
    ASSERT_EQ(players.size(), 1);
    EXPECT_TRUE(players[0].isFriend);
    EXPECT_EQ(players[0].displayName, "USER");
    // An id alone does not make a notification, so this entry is left out.
    EXPECT_THAT(ParseResponseGetNotifList(CswData(R"({"notifList":[{"id":"a"}]})")).list, IsEmpty());

    // Without any mention of coins they count as collected, and without an opponent the match
    // counts as random. The cards are filled up to a full set of 52 as well.
    const DataChallenge bare = Multi::GetListDataChallenge({CswData(R"({"challengerId":"a"})")}).first();
    EXPECT_TRUE(bare.coinsCollected && bare.random && bare.idOpponent.isEmpty());
    EXPECT_EQ(bare.cards.split(u'|').size(), 52);
}

TEST_F(Online, TheChannelIsRestoredAndEachLaterPushIsSeenOnce) {
    RoutePushes();
    Listen(HandleMessages::OnCheckNotifFriends);
    // Makes a new player for each request and expects exactly one note, so both a channel that
    // stayed closed and one that delivers twice are caught.
    const auto expectOnePush = [&] {
        test::Player(game).Call("FRIEND_REQUEST", {{"friendId", me}});
        EXPECT_THAT(Heard(), ElementsAre("FRIEND_REQUEST"));
    };
    expectOnePush();
    EXPECT_EQ(engine::Prefs().GetString("notificationsFriends"), "True");

    backend.DropChannel();
    game.Wait(0.2);
    expectOnePush();

    // A long outage after the short drop above: once the server is back, the channel must be open
    // again within 2.2 seconds of game time.
    backend.Gone();
    game.Wait(30);
    backend.Restore();
    game.Wait(2.2);
    expectOnePush();

    // Signing in again must replace the channel. If the old one stayed as well, the next push
    // would be heard twice.
    HandleLogin::DeviceAuthentication();
    game.Wait(1);
    expectOnePush();

    // Neither a code that is not known here nor a frame without a message may raise anything.
    backend.Push({{"@class", ".ScriptMessage"}, {"ExtCode", "FRIENDSHIP_REMOVED"}});
    backend.PushFrame({{"service", "messaging"}});
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Online, EachPushedClassRaisesItsEventsInOrderAndSavesItsBadge) {
    RoutePushes();
    Listen(HandleMessages::OnStartChallenge);
    Listen(HandleMessages::OnRefreshListRunnininMatch, "refresh");
    Listen(HandleMessages::OnNotifCompleteChallenge, "complete");
    const QString challenge = R"({"challengeId":"c1"})";
    // Each row gives the class, the events in the order expected and the badges saved. Accepted
    // and Started first pass on the challenge itself as JSON, then ask for the refresh, and save
    // no badge.
    const std::tuple<QString, QStringList, QStringList> cases[] = {
        {"Issued", {"refresh"}, {"notifMulti"}},
        {"Changed", {"refresh"}, {"notifMulti"}},
        {"Accepted", {challenge, "refresh"}, {}},
        {"Started", {challenge, "refresh"}, {}},
        {"Won", {"complete"}, {"newGameCompletedMulti"}},
        {"Lost", {"complete"}, {"newGameCompletedMulti"}},
        {"Drawn", {"complete"}, {"newGameCompletedMulti"}},
        {"Unheard", {}, {}},
    };
    for (const auto& [kind, events, badges] : cases) {
        SCOPED_TRACE(kind.toStdString());
        backend.Push({{"@class", ".Challenge" + kind + "Message"}, {"challenge", QJsonObject{{"challengeId", "c1"}}}});
        EXPECT_EQ(Heard(), events);
        // Both badges are checked each time, so one saved by mistake is noticed too. Clearing them
        // keeps a case from passing on what an earlier one stored.
        for (const char* badge : {"notifMulti", "newGameCompletedMulti"}) {
            EXPECT_EQ(engine::Prefs().GetString(badge) == u"true", badges.contains(badge)) << badge;
            engine::Prefs().DeleteKey(badge);
        }
    }
}

TEST_F(Online, FocusIsReportedOnlyWhileSignedIn) {
    backend.ForgetSent();
    game.SetFocus(false);
    game.SetFocus(true);
    // Called for its wait alone: both reports must be out before the logout, which would otherwise
    // stop them.
    Heard();
    HandleLogin::LogOut();
    game.SetFocus(false);
    Heard();
    EXPECT_THAT(backend.SentNames(), ElementsAre("PLAYER_DISCONNECT", "PLAYER_CONNECT"));
}

TEST_F(Online, TheInboxKeepsWhatIsNewAndWantedAndBelongsToOneAccount) {
    const auto message = [](const QString& id, const QString& members) {
        return std::make_shared<BackendData>(QString(R"({"id":"%1","read":0,"data":{%2}})").arg(id, members));
    };
    const QString popup = R"("type":"LINK_TO","popup":true,"android":true)";
    // The server's greeting is already there, so every count below includes it.
    ASSERT_EQ(messages.TotMessageNotRead(), 1) << "the welcome";
    // Makes the RATE_US message unwanted, as this player has rated already.
    CUser::HAS_RATED_ANDROID = true;
    // Of these only "first", once, and "second" are kept. The repeated id, the one without a type,
    // the one not meant for Android and the rating request are passed over. The empty message ends
    // the parsing with the logged error, so "unreached" is never looked at: 1 + 2 = 3 unread.
    messages.ParseMessages({message("first", popup), message("first", popup), message("untyped", ""),
                            message("elsewhere", R"("type":"INFO","android":false)"),
                            message("rated", R"("type":"RATE_US")"), message("second", popup),
                            std::make_shared<BackendData>(), message("unreached", popup)});
    EXPECT_THAT(game.Log(), testing::Contains("ERROR PARSE MESSAGES"));
    EXPECT_EQ(messages.TotMessageNotRead(), 3);

    // The newest comes first, and asking for it also marks it as read, which is why the same call
    // then gives "first" and after that nothing.
    EXPECT_EQ(messages.GetDataLastPopUpMessageNoRead()->id, "second");
    EXPECT_EQ(messages.GetDataLastPopUpMessageNoRead()->id, "first");
    EXPECT_EQ(messages.GetDataLastPopUpMessageNoRead(), nullptr);
    Heard();
    EXPECT_EQ(backend.Sent("READ_MESSAGE").size(), 2);

    HandleLogin::DeviceAuthentication();
    game.Wait(1);
    EXPECT_EQ(messages.listDataMessage.size(), 3);
    // A sign-in with another identity empties the inbox, while the repeated sign-in of the same
    // player above left all three messages in it.
    HandleLogin::FB_OnlineAuthentication(SocialProfile{{"id", "other"}}, "token", true, true);
    game.Wait(1);
    EXPECT_EQ(messages.listDataMessage.size(), 1) << "the other account's welcome";
}

TEST_F(Online, MailsNameThePlayerAndTheDevice) {
    CUser::DISPLAY_NAME = "Ann";
    Listen(OnlineServices::OnSuccessSendMailSupport, "sent");
    // The quotes and the %1 must arrive as typed, so the text may not be treated as a pattern when
    // the mail is put together.
    services.SendMailContact("", "Help \"%1\"");
    services.SendMailRating(5, "Empty");
    services.SaveRatingOnServer(5);
    // One note for two mails: the rating is sent without raising the event.
    EXPECT_THAT(Heard(), ElementsAre("sent"));
    EXPECT_TRUE(CUser::HAS_RATED_ANDROID);

    const QList<QJsonObject> mails = backend.Sent("SEND_MAIL");
    ASSERT_EQ(mails.size(), 2);
    const QString player = "\n\n\nVERSION GAME: 1.3.0\nUSER ID: " + me;
    EXPECT_EQ(mails[0]["MAIL_FROM"].toString(), "support@example.org");
    EXPECT_EQ(mails[0]["SUBJECT"].toString(), "[ANDROID] Rendello: from Ann");
    EXPECT_TRUE(mails[0]["TEXT_MAIL"].toString().startsWith("Help \"%1\"" + player + "\nLANG: en\nDEVICE MODEL: "));
    EXPECT_EQ(mails[1]["SUBJECT"].toString(), "[RATING][ANDROID] Rendello: from Ann");
    EXPECT_TRUE(
        mails[1]["TEXT_MAIL"].toString().startsWith("RATE: 5\n\nFEEDBACK: Empty" + player + "\nDEVICE MODEL: "));
}

TEST_F(Online, AnInvitationIsSharedThroughTheClipboard) {
    auto* share = new HandleShare;
    ui::Place(*share);
    share->ClickOnShareBt();
    // The second click comes before the sheet is up and must not lead to a second one.
    share->ClickOnShareBt();
    game.Wait(0.5);
    EXPECT_EQ(game.FindAll("ShareSheet").size(), 1);
    game.Click("ShareSheet/btConfirm");
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("\nrendello://invite/"));
    EXPECT_FALSE(game.Shows("ShareSheet"));
}

TEST_F(Online, QueuedRequestsAreSpacedOut) {
    for (int i = 0; i < 3; ++i)
        CS::BACKEND->Controller()->SendRequestToQueue(CswLogEventRequest().SetEventKey("GET_STATS").Get(), {});
    // Long enough for two of the three to leave the queue, while the third is still held back by
    // the pause between them.
    game.Wait(0.25);
    EXPECT_EQ(backend.Sent("GET_STATS").size(), 2);
}

TEST(TuningValue, OneThatIsTooLowBecomesTheDefault) {
    // A value of the same type as the setting, so that the test leaves the shared one alone.
    decltype(BackendInstance::RetryMax) retryMax;
    // The limit is tested from both sides: 2000 is the least that is accepted, while 1999 and -5
    // are not raised to it but replaced by 60000.
    for (const auto& [wanted, stored] : {std::pair(1999, 60000), {2000, 2000}, {-5, 60000}}) {
        retryMax.Set(wanted);
        EXPECT_EQ(retryMax.Get(), stored);
    }
}

TEST(SocialPicture, AnotherPlayersIdCannotChangeTheAddressThatCarriesTheCredential) {
    test::HeldPort port; // the game reads the address as it starts, and the fake server can listen only after that
    test::Game game({.settings = {{"graphEndpoint", QString("http://127.0.0.1:%1/v1").arg(port.Number())},
                                  {"graphAccessToken", "s3cret"}}});
    // The answers come over a real socket, so the frames have to leave some real time for them.
    game.SetFramePause(2);
    QTcpServer graph;
    ASSERT_TRUE(port.HandTo(graph)) << graph.errorString().toStdString();
    QStringList asked;
    QObject::connect(&graph, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = graph.nextPendingConnection();
        // A request may come in pieces, or several in one: each is answered once, when its head is whole.
        static constexpr QByteArrayView kHeadEnd = "\r\n\r\n";
        // The buffer belongs to this connection's handler and is kept between calls, which is why
        // the lambda is mutable.
        QObject::connect(socket, &QTcpSocket::readyRead, [&asked, socket, pending = QByteArray()]() mutable {
            pending += socket->readAll();
            for (qsizetype end; (end = pending.indexOf(kHeadEnd)) >= 0; pending.remove(0, end + kHeadEnd.size())) {
                // The second word of the request line is the address: "GET /v1/x HTTP/1.1" gives
                // "/v1/x".
                asked.append(QString(pending.left(end)).section(u' ', 1, 1));
                socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
            }
        });
    });

    QStringList shown;
    const auto show = [&](const engine::Sprite& sprite) { shown.append(sprite.Name()); };
    // The first id can be escaped so that it stays one part of the path: "/" becomes %2F, "?" %3F
    // and "#" %23. The dots of ".." stay as they are under escaping, so that id must not be asked
    // for at all.
    for (const char* id : {"../x?y#", ".."})
        HandleFacebook::instance->LoadImageFacebook(false, id, {&graph, show});
    game.WaitUntil("both downloads", [&] { return shown.size() == 2; });
    // One address for two ids, so ".." went without a request; both still end in the placeholder.
    EXPECT_THAT(asked, ElementsAre("/v1/..%2Fx%3Fy%23/picture?type=square&width=128&height=128&access_token=s3cret"));
    EXPECT_THAT(shown, testing::Each("Avatar/placeholder"));
    EXPECT_THAT(game.Log().filter("s3cret"), IsEmpty());
}

} // namespace
