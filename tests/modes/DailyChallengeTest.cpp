/*
 * Plays the calendar of daily deals against the test server: winning, losing, the lock and its
 * countdown, complete months, and faulty or late replies. The fixture opens the calendar, starts
 * the selected day and comes back from the table, while tests change the server's state or its
 * replies beforehand. Rewards are checked both in the game and in the server's books. Changes to
 * the calendar reply have to be made before OpenCalendar, which triggers the request.
 */
#include "engine/Runtime.h"
#include "engine/Window.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "modes/daily/DayChallengeMenu.h"
#include "support/BackendTap.h"
#include "support/ServerProbe.h"
#include "support/Shopping.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"
#include "table/DataSeq.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

constexpr auto kCalendar = "CONNECT_CHALLENGE_DAYS";
constexpr auto kDeal = "SEND_SEQUENCE_DAY_TO_CLIENT";

/// Today is Tuesday, 10 March 2026. The month starts on a Sunday, so today is in slot 15.
class DailyChallenge : public testing::Test {
protected:
    void OpenCalendar() {
        game.Open(game.Root().dayChallengeMenu);
        game.Wait(1);
    }

    // The edit is copied into the rewrite, since it runs when the reply comes. It works on a copy
    // of scriptData, which is then put back.
    void EditCalendar(const std::function<void(QJsonObject&)>& edit) {
        game.Backend().Rewrite(kCalendar, [edit](QJsonObject& response) {
            QJsonObject calendar = response["scriptData"].toObject();
            edit(calendar);
            response["scriptData"] = calendar;
        });
    }

    void PlaySelectedDay() {
        game.Click("DayChallengeMenu/btPlay", 0);
        game.WaitForScene("table");
        player.WaitUntilReady();
    }

    void GiveUp() {
        game.Back();
        game.Click("PopUpExitTable/btYes");
        WaitForCalendar();
    }

    void WaitForCalendar() {
        game.WaitUntil("the calendar", [this] {
            // An advert may come up between the table and the calendar. Each poll closes it with
            // Back, or the wait would never see the day's details.
            if (game.Shows("AdvertSheet"))
                game.Back();
            return game.Shows("DayChallengeMenu/dayDetails");
        });
        game.Wait(1);
    }

    int LitStars(const QString& row) const {
        return static_cast<int>(std::ranges::count_if(game.FindAll(row + "/imgBack"),
                                                      [](QQuickItem* star) { return star->property("lit").toBool(); }));
    }

    test::SignedInGame game;
    test::TablePlayer player{game};
    test::ServerProbe server = test::ServerProbe::InGame();
};

TEST_F(DailyChallenge, ADayIsWonPaidOnceAndCannotBePlayedAgain) {
    OpenCalendar();
    const int reward = game.Text("barDayReward/coinsText").toInt();
    const int stars = LitStars("stars");
    // Ten coins a star, so a day with three stars pays 30.
    ASSERT_EQ(reward, 10 * stars);
    PlaySelectedDay();
    EXPECT_EQ(DataSeq::idDay, "20260310");

    player.Win();
    game.WaitFor("PopUpEndGame/btOk");
    game.Wait(0.5);
    EXPECT_TRUE(game.Text("textDayChallenge").startsWith("  10  MARCH 2026\n"));
    EXPECT_EQ(LitStars("containerStars"), stars);
    game.Click("PopUpEndGame/btOk");
    // The button is disabled by the first tap, so a second one cannot collect the reward again.
    EXPECT_FALSE(game.IsEnabled("PopUpEndGame/btOk"));
    game.WaitFor("PopUpEndGame/btYes", 3);
    EXPECT_EQ(CUser::PIGGY_BANK, reward);

    game.Click("PopUpEndGame/btYes");
    WaitForCalendar();
    EXPECT_EQ(server.Piggy(), reward);
    EXPECT_EQ(CUser::PIGGY_BANK, reward);
    EXPECT_EQ(game.Text("monthCompleteGraph/insideText"), "1/31");
    game.Click("DayChallengeMenu/btPlay");
    EXPECT_TRUE(game.Shows("popUpErrorJustCompletedDay"));
    // The day is refused without asking for another deal: the one request is the one that started
    // the game.
    EXPECT_EQ(game.Backend().Sent(kDeal).size(), 1);
}

TEST_F(DailyChallenge, ThreeLossesLockTheCalendarAndAVideoUnlocksIt) {
    OpenCalendar();
    for (int loss = 0; loss < 3; ++loss) {
        PlaySelectedDay();
        GiveUp();
    }
    game.Click("DayChallengeMenu/btPlay", 1);
    // The lock lasts an hour, and its first second has already passed.
    EXPECT_TRUE(game.Text("PopUpCountdown/timer").startsWith("59:"));
    game.Click("PopUpCountdown/btNo");
    EXPECT_FALSE(game.Shows("PopUpCountdown"));

    game.Click("DayChallengeMenu/btPlay", 1);
    game.Click("PopUpCountdown/btYes");
    test::WatchVideo(game);
    game.Wait(1);
    // Confirming the unlock leads straight to the table, with no further tap on play.
    game.Click("resetTimerSuccess/btOk", 0);
    game.WaitForScene("table");
    EXPECT_EQ(game.Backend().Sent("RESET_TIMER_DAY_CHALLENGE").size(), 1);
}

TEST_F(DailyChallenge, AVideoThatTheServerDoesNotPayForSaysSoAndLeavesTheLock) {
    // The day's share of unlocks has been taken.
    const qint64 noon = QDateTime({2026, 3, 10}, {12, 0}, QTimeZone::utc()).toMSecsSinceEpoch();
    // Twenty rewards of this kind dated today use up the share, so the server refuses the one
    // asked for below.
    for (int count = 0; count < 20; ++count)
        server.db.Run("INSERT INTO video_rewards (player, kind, rewarded_at) VALUES (?, 2, ?)", server.player, noon);
    OpenCalendar();
    for (int loss = 0; loss < 3; ++loss) {
        PlaySelectedDay();
        GiveUp();
    }
    game.Click("DayChallengeMenu/btPlay", 1);
    game.Click("PopUpCountdown/btYes");
    test::WatchVideo(game);
    EXPECT_EQ(test::Dismiss(game, "failVideoReward"), Lang::_L("FAIL_VIDEO_REWARD"));
    // The request did go out once; it was the server that refused it, and the lock below still
    // runs.
    EXPECT_EQ(game.Backend().Sent("RESET_TIMER_DAY_CHALLENGE").size(), 1);
    game.Click("DayChallengeMenu/btPlay", 1);
    EXPECT_TRUE(game.Text("PopUpCountdown/timer").startsWith("59:"));
}

TEST_F(DailyChallenge, TheLockCountsDownToZeroAndEndsWithItsDialog) {
    OpenCalendar();
    DayChallengeMenu* menu = game.Root().dayChallengeMenu.Get();
    // The time left is the difference of the server's two times, 1003 - 1000 = 3 seconds, whatever
    // the device's clock says. After 0.6 seconds 2.4 are left, shown as 00:02.
    game.Backend().Answer(kDeal, {{"locked", false}, {"cards", "x"}, {"utcNow", 1000}, {"countdown", 1003}});
    game.Click("DayChallengeMenu/btPlay", 0.6);
    EXPECT_EQ(game.Text("PopUpCountdown/timer"), "00:02");
    // Waits past the end: the timer stops at zero and does not go negative.
    game.Wait(5);
    EXPECT_EQ(game.Text("PopUpCountdown/timer"), "00:00");
    game.Click("PopUpCountdown/btNo");

    // 4600 - 1000 = 3600 seconds, shown as 60:00, since the timer has no hours.
    game.Backend().Answer(kDeal, {{"locked", true}, {"utcNow", 1000}, {"countdown", 4600}});
    game.Click("DayChallengeMenu/btPlay", 0);
    // Waits for the timer to exist, not for a fixed time, to read it before the first second is
    // gone.
    game.WaitUntil("the lock", [this] { return !game.FindAll("PopUpCountdown/timer").isEmpty(); });
    EXPECT_EQ(game.Text("PopUpCountdown/timer"), "60:00");
    game.Wait(0.6);
    EXPECT_EQ(game.Text("PopUpCountdown/timer"), "59:59");
    // Closed from outside instead of by its button, the dialog must still end the repeating
    // update.
    Dialogs::Close("PopUpCountdown");
    game.Wait(2);
    EXPECT_FALSE(menu->IsInvoking("UpdatePopUpCountdown"));
}

TEST_F(DailyChallenge, EachCompleteMonthIsPaidOnce) {
    server.WinDays({2026, 1, 1}, {2026, 2, 28});
    OpenCalendar();
    for (const int popUps : {2, 1}) {
        // Both pop-ups are there at once. The one with the highest index is confirmed first, [1]
        // and then [0].
        ASSERT_EQ(game.FindAll("popUpMontComplete").size(), popUps);
        game.Click(QString("popUpMontComplete[%1]/btOk").arg(popUps - 1), 4);
    }
    // Two months at 1000 each.
    EXPECT_EQ(CUser::PIGGY_BANK, 2000);
    EXPECT_EQ(server.Piggy(), 2000);

    game.Back();
    game.Click("btDay", 1.5);
    EXPECT_FALSE(game.Shows("popUpMontComplete"));
    // Opening the calendar again neither shows the pop-ups nor asks for the rewards again.
    EXPECT_EQ(game.Backend().Sent("REWARD_COMPLETE_MONTH").size(), 2);
    game.Click("btPreviousMonth");
    EXPECT_EQ(game.Text("monthCompleteGraph/insideText"), "28/28");
}

TEST_F(DailyChallenge, ChangingMonthClearsTheSelection) {
    OpenCalendar();
    // Slots count from 0 and weeks start on Monday, so in March the slot is the day plus 5: day 1
    // is in slot 6, day 31 in slot 36. Slot 16 is tomorrow and cannot be chosen yet.
    EXPECT_EQ(game.Text("Slot6/button"), "1");
    EXPECT_EQ(game.Text("Slot36/button"), "31");
    EXPECT_TRUE(game.IsEnabled("Slot15/button"));
    EXPECT_FALSE(game.IsEnabled("Slot16/button"));
    EXPECT_FALSE(game.IsEnabled("btNextMonth"));

    game.Click("btPreviousMonth");
    game.Click("btPreviousMonth");
    EXPECT_EQ(game.Text("textMonth"), "JANUARY 2026");
    EXPECT_FALSE(game.IsEnabled("btPreviousMonth"));
    // No day is selected after the change of month, so play gives an error and sends no request.
    game.Click("DayChallengeMenu/btPlay");
    game.Click("popUpErrorBeforeSelectDay/btOk");
    EXPECT_TRUE(game.Backend().Sent(kDeal).isEmpty());

    // January 2026 starts on a Thursday, slot 3, which puts the 5th in slot 7. The request carries
    // "1" and "5" without zeros, while idDay pads them.
    game.Click("Slot7/button");
    PlaySelectedDay();
    const QJsonObject sent = game.Backend().Sent(kDeal).last();
    EXPECT_EQ(sent["MONTH"].toString() + '/' + sent["DAY"].toString(), "1/5");
    EXPECT_EQ(DataSeq::idDay, "20260105");
}

TEST_F(DailyChallenge, ADrawThreeDayCountsAsTheHardest) {
    // All 31 days get the same values, so the test does not depend on which one is selected.
    // Drawing three gives the full four stars even with a statistic of 99.
    EditCalendar([](QJsonObject& calendar) {
        calendar["optCards_202603"] = QJsonArray::fromVariantList(QVariantList(31, 3));
        calendar["stats_202603"] = QJsonArray::fromVariantList(QVariantList(31, 99));
    });
    OpenCalendar();
    EXPECT_EQ(LitStars("stars"), 4);
    EXPECT_EQ(game.Text("barDayReward/coinsText"), "40");
    EXPECT_EQ(game.Text("circleGraph/insideText"), "99");
    EXPECT_DOUBLE_EQ(game.Item("coronaImg").property("fillAmount").toDouble(), 0.99);
    PlaySelectedDay();
    EXPECT_FALSE(CGlobals::IS_KLONDIKE_1);
}

TEST_F(DailyChallenge, AFaultyCalendarGivesTheErrorDialogWhichLeadsBack) {
    // Inserting an undefined value removes the key, so the first case is a reply without idMonths.
    // The others are a malformed month, an empty month, a list that is too short, a wrong type and
    // a day past the end of March.
    const QList<std::pair<QString, QJsonValue>> faults{
        {"idMonths", QJsonValue::Undefined}, {"idMonths", QJsonArray{"2026xx"}}, {"202602", QJsonObject()},
        {"stats_202603", QJsonArray{1, 2}},  {"optCards_202601", "none"},        {"currentDay", 32}};
    for (const auto& [key, value] : faults) {
        SCOPED_TRACE(key.toStdString());
        EditCalendar([key = key, value = value](QJsonObject& calendar) { calendar.insert(key, value); });
        OpenCalendar();
        EXPECT_EQ(game.Text("popUpErrorConnectChallengeDays/message"), "INTERNAL SERVER ERROR");
        // A tap on the month's arrow meets the error, which holds the calendar.
        const QQuickItem& previousMonth = game.Item("btPreviousMonth");
        // Taps the point where the arrow lies, in the stage's coordinates, so that whatever is on
        // top receives the touch.
        game.Tap(previousMonth.mapToItem(&game.Runtime().MainWindow().Stage(), previousMonth.boundingRect().center()));
        game.Wait(0.5);
        EXPECT_FALSE(game.Shows("calendarContainer/button"));
        game.Click("popUpErrorConnectChallengeDays/btOk");
        EXPECT_EQ(test::CurrentMenuId(), "GameSelectMenu");
    }
}

TEST_F(DailyChallenge, AReplyToAHiddenCalendarIsDropped) {
    server.WinDays({2026, 2, 1}, {2026, 2, 28});
    // The reply takes 3 seconds and the test waits 4, so it arrives while the start menu is open.
    // The complete February would bring up a pop-up if the reply were used.
    game.Backend().Slow(3, kCalendar);
    game.Open(game.Root().dayChallengeMenu);
    game.Open(game.Root().startMenu);
    game.Wait(4);
    EXPECT_FALSE(game.Shows("popUpMontComplete"));
    EXPECT_TRUE(game.CanClick("StartMenu/btPlay"));
}

} // namespace
