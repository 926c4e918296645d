/*
 * Plays the game against a server in a process of its own, through a proxy that cuts, fails or
 * hangs up chosen calls, and checks that a win or gift is paid once however its report fares. A
 * report waits in the client's durable queue until it is settled, so the tests compare three
 * things: the queue's length, the piggy bank shown on the device, and the one in the server's data
 * folder. Restarts and kills between runs show what survives on disk. The last test does the same
 * for the lasting channel and its growing waits.
 */
#include "backend/CS.h"
#include "backend/connection/DurableQueue.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "foundation/CUser.h"
#include "server/Time.h"
#include "support/Community.h"
#include "support/FaultyProxy.h"
#include "support/Installation.h"
#include "support/ServerProbe.h"
#include "support/ServerProcess.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using test::FaultyProxy;
using test::Game;
using Cut = FaultyProxy::Cut;
using BackendComponents::DurableQueue;

/// Enough for sockets to move on between frames.
constexpr int kFramePauseMillis = 2;
/// The client does not report a single game that ends sooner.
constexpr double kLongEnoughGame = 25;

/// The game on the stand-alone server behind a proxy, started again and again on one device.
class OverAFaultyNetwork : public testing::Test {
protected:
    // The address is fixed before any proxy exists. Every run's proxy then listens on this held
    // port, so the game finds the server at the same place after a restart.
    OverAFaultyNetwork() {
        phone.setup.arguments = QStringList{"--server", QString("http://127.0.0.1:%1").arg(port.Number())};
    }

    /// One run of the game, through a proxy of its own on the same port.
    void Run(const std::function<void(Game&, FaultyProxy&)>& play) {
        // The proxy lives as long as the play, so faults set in one run are gone in the next,
        // which has to set its own.
        phone.Run([&](Game& game) {
            game.SetFramePause(kFramePauseMillis);
            FaultyProxy proxy(port, server.Port());
            play(game, proxy);
        });
    }

    /// The same, ended by a kill after the play.
    void RunAndKill(const std::function<void(Game&, FaultyProxy&)>& play) {
        // Without an orderly end, the next run finds just what had reached the disk at the moment
        // of the kill.
        phone.RunAndKill([&](Game& game) {
            game.SetFramePause(kFramePauseMillis);
            FaultyProxy proxy(port, server.Port());
            play(game, proxy);
        });
    }

    // Reads the server's own data and bypasses both proxy and client, so it tells what was really
    // paid even while calls are being cut.
    int ServerPiggy() const { return test::ServerProbe(server.DataDir()).Piggy(); }

    // Both conditions are needed, since an empty queue alone would also hold for a game that has
    // not connected.
    static void WaitUntilAllIsAnswered(Game& game) {
        game.WaitUntil("the kept requests' answers", [] { return CS::Online() && CS::DurableQueueCount() == 0; });
    }

    /// The game steps its clock faster than the server's runs, so its games take less of the server's time than they
    /// say: up to twice as long, for a game that the slack lets overrun by its own length.
    const test::ServerProcess server{{{"playTimeSlackSeconds", 3600}}};
    test::HeldPort port;
    test::Installation phone;
};

// Waits at the table before winning, because a shorter game would not be reported and nothing
// would enter the queue. Each win is worth 20 in the piggy bank.
void WinALocalGame(Game& game) {
    game.Backend().Gone("SEND_SEQUENCE_TO_CLIENT");
    test::TablePlayer player(game);
    player.Open();
    game.Wait(kLongEnoughGame);
    player.Win();
    game.WaitFor("btGetCoins", 10);
    game.Click("btGetCoins", 2);
}

// Covers both halves of a lost call. In the first run the report never reaches the server; in the
// second it does, but the answer is lost. The third run shows that nothing is left to send.
TEST_F(OverAFaultyNetwork, AWinWhoseReportIsCutIsPaidOnceAfterARestart) {
    Run([&](Game& game, FaultyProxy& proxy) {
        proxy.CutCall("SCORE", Cut::BeforeServer);
        test::ReachStartMenu(game);
        WinALocalGame(game);
        EXPECT_EQ(CUser::PIGGY_BANK, 20);
        game.Wait(15);
        EXPECT_GE(proxy.CutCount("SCORE"), 2) << "the poll tries again while the game runs";
        // Several attempts were cut, but a repeat reuses the waiting entry and does not add
        // another.
        EXPECT_EQ(CS::DurableQueueCount(), 1);
        EXPECT_EQ(ServerPiggy(), 0);
    });
    Run([&](Game& game, FaultyProxy& proxy) {
        // The server pays, and the answer is lost: the next attempt must not pay again.
        proxy.CutCall("SCORE", Cut::AfterServer, 1);
        test::PassLogin(game);
        WaitUntilAllIsAnswered(game);
        EXPECT_EQ(proxy.CutCount("SCORE"), 1);
        // The first was paid and lost its answer, the second was answered. The server's 20 below,
        // and not 40, shows that it knew the repeat for the same win.
        EXPECT_EQ(game.Backend().Sent("SCORE").size(), 2);
        EXPECT_EQ(ServerPiggy(), 20);
        test::FetchAccount(game);
        EXPECT_EQ(CUser::PIGGY_BANK, 20);
    });
    Run([&](Game& game, FaultyProxy&) {
        test::ReachStartMenu(game);
        EXPECT_TRUE(game.Backend().Sent("SCORE").isEmpty());
        EXPECT_EQ(CUser::PIGGY_BANK, 20);
        EXPECT_EQ(ServerPiggy(), 20);
    });
}

TEST_F(OverAFaultyNetwork, WinsPlayedWhileTheServerIsAwayAreAllPaidOnceWhenItIsBack) {
    constexpr int kWins = 3;
    Run([&](Game& game, FaultyProxy& proxy) {
        proxy.CutCall("SCORE", Cut::BeforeServer);
        test::ReachStartMenu(game);
        for (int win = 0; win < kWins; ++win)
            WinALocalGame(game);
        // One entry for each win, so the server owes 3 * 20 = 60 when the proxy lets the calls
        // through.
        EXPECT_EQ(CS::DurableQueueCount(), kWins);
        EXPECT_EQ(ServerPiggy(), 0);
        proxy.LetThrough();
        WaitUntilAllIsAnswered(game);
        EXPECT_EQ(ServerPiggy(), kWins * 20);
        test::FetchAccount(game);
        EXPECT_EQ(CUser::PIGGY_BANK, kWins * 20);
    });
}

TEST_F(OverAFaultyNetwork, AVegasWinWhoseReportIsCutIsPaidAfterANewStake) {
    // Enough for both stakes: 2 * 758 = 1516, which leaves 484 at the end.
    constexpr int kCoins = 2000;
    constexpr int kStake = 758;
    constexpr int kWinnings = 52 * 40;
    Run([&](Game& game, FaultyProxy& proxy) {
        test::ReachStartMenu(game);
        test::ServerProbe(server.DataDir()).SetCoins(kCoins);
        // The probe changed the server's data behind the game's back, so the game has to fetch the
        // account before it knows that it can afford the stake.
        test::FetchAccount(game);
        // Swaps the cards in the server's answer for a quick deal and keeps the rest. The inner
        // object is a copy, so it has to be put back after the change.
        game.Backend().Rewrite("CHECK_COINS_VEGAS", [](QJsonObject& response) {
            QJsonObject data = response["scriptData"].toObject();
            data["cards"] = test::kQuickDeal;
            response["scriptData"] = data;
        });
        const auto stake = [&] {
            game.Click("btHigh");
            game.Click("VegasOptionsMenu/btPlay", 0);
            game.WaitForScene("table");
        };
        game.Click("StartMenu/btPlay");
        game.Click("btVegas");
        game.WaitUntilGone("ScreenLoadingVegas");
        stake();
        test::TablePlayer player(game);
        // The same button is pressed twice, and the second press leads back to the main menu.
        // Waiting for it in between keeps that press from coming too early.
        const auto winAndCollect = [&] {
            player.Win();
            const QString button = "PopUpEndGameVegas/button";
            game.WaitFor(button);
            game.Click(button);
            game.WaitFor(button);
            game.Click(button, 0);
            game.WaitForScene("mainMenu");
        };
        proxy.CutCall("SCORE", Cut::BeforeServer);
        winAndCollect();
        EXPECT_EQ(CS::DurableQueueCount(), 1);

        // The next stake goes ahead of the result that waits, which arrives while its game is played. The slack lets
        // each game overrun its real time by no more than its own length, so the two stakes are taken to have been
        // made a while ago, where the game's clock has run.
        stake();
        // There is no condition on the rows, so the first stake, whose result still waits, moves
        // back by an hour along with the second.
        test::ServerProbe(server.DataDir()).db.Run("UPDATE vegas_stakes SET staked_at = staked_at - ?", server::kHour);
        // Opened only after the second stake, so the first result was certainly still queued when
        // that stake was made.
        proxy.LetThrough();
        winAndCollect();
        WaitUntilAllIsAnswered(game);
        EXPECT_GE(proxy.CutCount("SCORE"), 1);
        // Two wins of 52 * 40 = 2080 make 4160, so the newer stake did not displace the older
        // one's result.
        EXPECT_EQ(ServerPiggy(), 2 * kWinnings);
        EXPECT_EQ(test::ServerProbe(server.DataDir()).Coins(), kCoins - 2 * kStake);
    });
}

TEST_F(OverAFaultyNetwork, AWelcomeGiftWhoseReportIsCutIsPaidAfterARestart) {
    Run([&](Game& game, FaultyProxy& proxy) {
        proxy.CutCall("ADD_COINS", Cut::BeforeServer);
        test::PassLogin(game);
        game.Wait(3);
        game.Click("skin2/btChoose", 1);
        game.Click("card2");
        game.WaitUntilGone("popUpWelcome", 8);
        // The amount differs from run to run, so it is noted here for the later run to compare
        // with.
        phone.Remember("gift", QString::number(CUser::PIGGY_BANK));
        EXPECT_GE(proxy.CutCount("ADD_COINS"), 1);
        EXPECT_EQ(ServerPiggy(), 0);
    });
    const int gift = phone.Recall("gift").toInt();
    // Also catches a note that was never made, as an empty text converts to 0.
    ASSERT_TRUE(gift == 50 || gift == 75 || gift == 100) << gift;
    Run([&](Game& game, FaultyProxy& proxy) {
        // The server pays and the answer is lost, so the repeat that follows must leave the gift
        // at its single amount.
        proxy.CutCall("ADD_COINS", Cut::AfterServer, 1);
        test::PassLogin(game);
        WaitUntilAllIsAnswered(game);
        EXPECT_EQ(ServerPiggy(), gift);
        game.Wait(3);
        EXPECT_FALSE(game.Shows("popUpWelcome"));
        test::FetchAccount(game);
        EXPECT_EQ(CUser::PIGGY_BANK, gift);
    });
}

// Kills the game at three stages: before a card is picked, after the pick but before its report,
// and once the report is queued. The first two must offer the gift again, the third must not.
TEST_F(OverAFaultyNetwork, AWelcomeGiftOutlivesKillsUntilItsPickIsQueuedAndIsPaidOnce) {
    RunAndKill([&](Game& game, FaultyProxy&) {
        test::PassLogin(game);
        game.Wait(3);
        game.Click("skin2/btChoose", 1);
        EXPECT_TRUE(game.Shows("popUpWelcome")) << "killed with the cards face down";
    });
    RunAndKill([&](Game& game, FaultyProxy&) {
        test::PassLogin(game);
        game.Wait(3);
        ASSERT_TRUE(game.Shows("popUpWelcome"));
        EXPECT_FALSE(game.Shows("SelectScreenTheme"));
        game.Click("card2");
        // The coins have rained into the piggy bank on the device, and the report is still to come.
        game.Wait(4);
        EXPECT_GT(CUser::PIGGY_BANK, 0);
        // Nothing was sent, so the coins seen on the device are not settled. The next run starts
        // from 0 and offers the cards again.
        EXPECT_TRUE(game.Backend().Sent("ADD_COINS").isEmpty());
    });
    RunAndKill([&](Game& game, FaultyProxy& proxy) {
        proxy.CutCall("ADD_COINS", Cut::BeforeServer);
        test::PassLogin(game);
        game.Wait(3);
        ASSERT_TRUE(game.Shows("popUpWelcome"));
        EXPECT_EQ(CUser::PIGGY_BANK, 0) << "the server paid nothing yet";
        // A new pick may bring another amount. The one noted below is what counts, because this is
        // the first pick that enters the queue.
        game.Click("card1");
        game.WaitUntilGone("popUpWelcome", 8);
        phone.Remember("gift", QString::number(CUser::PIGGY_BANK));
        EXPECT_EQ(CS::DurableQueueCount(), 1);
        EXPECT_EQ(ServerPiggy(), 0);
    });
    const int gift = phone.Recall("gift").toInt();
    ASSERT_TRUE(gift == 50 || gift == 75 || gift == 100) << gift;
    Run([&](Game& game, FaultyProxy&) {
        test::PassLogin(game);
        WaitUntilAllIsAnswered(game);
        game.Wait(3);
        EXPECT_FALSE(game.Shows("popUpWelcome")) << "the queued pick settled the gift";
        EXPECT_EQ(game.Backend().Sent("ADD_COINS").size(), 1);
        EXPECT_EQ(ServerPiggy(), gift);
        test::FetchAccount(game);
        EXPECT_EQ(CUser::PIGGY_BANK, gift);
    });
}

// The first run fails in ways that may pass, so the report is kept and repeated. The second run
// gets a refusal of the call itself, which takes the report out of the queue unpaid.
TEST_F(OverAFaultyNetwork, AWinIsKeptThroughAServerThatCannotSaveAndAnAnswerCutShortButNotThroughARefusal) {
    constexpr int kCannotSave = 507;
    constexpr int kNotFound = 404;
    Run([&](Game& game, FaultyProxy& proxy) {
        proxy.AnswerCall("SCORE", kCannotSave, 1);
        proxy.CutCall("SCORE", Cut::MidAnswer, 1);
        test::ReachStartMenu(game);
        WinALocalGame(game);
        WaitUntilAllIsAnswered(game);
        // The count includes the call answered with an error as well as the one cut in mid-answer;
        // the third attempt gets through.
        EXPECT_EQ(proxy.CutCount("SCORE"), 2);
        EXPECT_EQ(game.Backend().Sent("SCORE").size(), 3) << "the answer that broke off is asked for again";
        EXPECT_EQ(ServerPiggy(), 20);
    });
    Run([&](Game& game, FaultyProxy& proxy) {
        proxy.AnswerCall("SCORE", kNotFound, 1);
        test::ReachStartMenu(game);
        WinALocalGame(game);
        WaitUntilAllIsAnswered(game);
        game.Wait(10);
        EXPECT_EQ(game.Backend().Sent("SCORE").size(), 1) << "a call refused as such is not sent again";
        // Still the 20 from the first run: the refused win was given up.
        EXPECT_EQ(ServerPiggy(), 20);
    });
}

TEST_F(OverAFaultyNetwork, AResultTheServerAlwaysFailsOnBacksOffAndLetsTheLaterOnesGoFirst) {
    constexpr int kServerError = 500;
    constexpr double kCeiling = 300;
    constexpr double kWatchedSeconds = 2 * kCeiling;
    Run([&](Game& game, FaultyProxy& proxy) {
        // Fails all reports at first, so the first win is sure to be still in the queue when its
        // id is read from the queue's file.
        proxy.AnswerCall("SCORE", kServerError);
        test::ReachStartMenu(game);
        WinALocalGame(game);
        const QJsonDocument queue =
            QJsonDocument::fromJson(*engine::ReadFile(engine::DataPath(DurableQueue::kFileName)));
        const QByteArray firstWin = queue["requests"][0]["id"].toString().toUtf8();
        ASSERT_FALSE(firstWin.isEmpty());
        proxy.LetThrough();
        // From here on only calls that contain the first win's id fail. The general rule had to be
        // lifted first, or the second win would fail too.
        proxy.AnswerCallsHolding("SCORE", firstWin, kServerError);

        WinALocalGame(game);
        game.WaitUntil(
            "the second win paid", [&] { return ServerPiggy() == 20; }, 30);
        EXPECT_EQ(CS::DurableQueueCount(), 1) << "the first still waits";

        // When the first win's report reached the proxy again, by the game's clock. The sockets need little time
        // between frames while the game waits.
        game.SetFramePause(1);
        // The first entry is the start of the watch and not an attempt. This is why the number of
        // tries is one less than the size, and why the gaps between real attempts start at index
        // 2.
        QList<double> attempts{engine::Time()};
        const int before = proxy.CutCount("SCORE");
        game.WaitUntil(
            "the end of the watch",
            [&] {
                // The size is 1 at the start, so the first new failure (1 >= 1) adds an entry;
                // then two are needed for the next, and so on. Each attempt is noted once, however
                // many frames pass.
                if (proxy.CutCount("SCORE") - before >= attempts.size())
                    attempts.append(engine::Time());
                return engine::Time() - attempts.front() >= kWatchedSeconds;
            },
            kWatchedSeconds + 10);
        const qsizetype tries = attempts.size() - 1;
        EXPECT_GE(tries, 2) << "it is still tried";
        EXPECT_LE(tries, 6) << "every 7 s would be 85 times";
        for (qsizetype each = 2; each < attempts.size(); ++each)
            EXPECT_LE(attempts[each] - attempts[each - 1], kCeiling + 1) << "the waits go no higher than the ceiling";
        // The last wait must be at least 300 / 2 - 1 = 149 s, which leaves room for a random part
        // in its length.
        EXPECT_GE(attempts.back() - attempts[attempts.size() - 2], kCeiling / 2 - 1) << "and reach it, give or take";
        EXPECT_EQ(CS::DurableQueueCount(), 1);

        // The next attempt may be a whole ceiling away, which is why the wait below allows 310 s.
        proxy.LetThrough();
        game.WaitUntil(
            "the first win paid", [] { return CS::DurableQueueCount() == 0; }, kCeiling + 10);
        EXPECT_EQ(ServerPiggy(), 40);
    });
}

TEST_F(OverAFaultyNetwork, TheCoinsBarKeepsAQueuedPrizeThroughARestartAndShowsTheServersFigureOnceItIsPaid) {
    Run([&](Game& game, FaultyProxy& proxy) {
        proxy.CutCall("SCORE", Cut::BeforeServer);
        test::ReachStartMenu(game);
        WinALocalGame(game);
        EXPECT_EQ(CUser::PIGGY_BANK, 20);
    });
    Run([&](Game& game, FaultyProxy& proxy) {
        proxy.CutCall("SCORE", Cut::BeforeServer);
        test::ReachStartMenu(game);
        test::FetchAccount(game);
        EXPECT_EQ(ServerPiggy(), 0);
        // The server's own figure is 0 here, so the bar has to be that figure plus the prize still
        // in the queue.
        EXPECT_EQ(CUser::PIGGY_BANK, 20) << "the account does not take the queued prize from the bar";

        proxy.LetThrough();
        // Counted before the prize is paid, so that a request made because of the payment can be
        // told from the earlier ones.
        const qsizetype accountsBefore = game.Backend().Sent("AccountDetailsRequest").size();
        game.WaitUntil(
            "the prize paid", [] { return CS::DurableQueueCount() == 0; }, 15);
        game.Wait(1.5);
        EXPECT_GT(game.Backend().Sent("AccountDetailsRequest").size(), accountsBefore)
            << "the answer brings the server's figures";
        EXPECT_EQ(ServerPiggy(), 20);
        // Still 20 and not 40: once the server's figure includes the prize, the queued amount is
        // no longer added to it.
        EXPECT_EQ(CUser::PIGGY_BANK, 20);
    });
}

TEST(FaultyChannel, AServerThatDropsTheChannelOnceAdmittedIsTriedEverLessOften) {
    const test::ServerProcess server;
    test::HeldPort port;
    Game game({.arguments = {"--server", QString("http://127.0.0.1:%1").arg(port.Number())}});
    game.SetFramePause(kFramePauseMillis);
    FaultyProxy proxy(port, server.Port());
    proxy.hangsUpChannels = true;
    test::PassLogin(game);
    game.WaitUntil("a channel", [&] { return proxy.ChannelsOpened() > 0; });

    const int before = proxy.ChannelsOpened();
    game.Wait(120);
    const int reconnects = proxy.ChannelsOpened() - before;
    // At once, then after 1-2, 2-4, 4-8, 8-16 and 15-30 s, and then every 15-30 s.
    EXPECT_GE(reconnects, 6);
    EXPECT_LE(reconnects, 13);

    // Once a channel has lasted, its end is met at once again.
    proxy.hangsUpChannels = false;
    // Longer than the longest wait of 30 s, so a channel is open again by the end; the next wait
    // then lets it last for a minute.
    game.Wait(31);
    game.Wait(61);
    const int lasting = proxy.ChannelsOpened();
    proxy.HangUpChannels();
    game.Wait(0.5);
    // One new channel within half a second shows that the long waits built up before have been
    // forgotten.
    EXPECT_EQ(proxy.ChannelsOpened(), lasting + 1);
}

} // namespace
