#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "platform/Services.h"
#include "support/Shopping.h"

#include <QFileInfo>

#include <gmock/gmock.h>

namespace {

using enum ZR::TypeGame;
using testing::ElementsAre;

TEST(Analytics, EventsCarryTheParametersOfTheirKind) {
    test::Game game;
    CUser::COUNTRY = "IT";
    CUser::USERNAME_CHANGED = 1;
    CGlobals::IS_KLONDIKE_1 = false;
    const std::vector<std::pair<std::function<void()>, QStringList>> cases{
        {[] { HandleAnalytics::GameStarted(SINGLE, true, 0, false); },
         {R"(GameStartedSingle {"country":"IT","sequenceFromServer":"No","type":"1"})",
          R"(GameStarted {"country":"IT","type":"SINGLE"})"}},
        {[] { HandleAnalytics::GameStarted(TOURNMENT, true, 0, false); },
         {R"(GameStarted {"country":"IT","type":"TOURNMENT"})"}},
        {[] { HandleAnalytics::GameEnded(SINGLE, "true", false, 0, true, 24, false); },
         {R"(GameEndedSingle {"complete":"exclude","complete_3":"exclude","typeCard":"3"})"}},
        {[] { HandleAnalytics::GameEnded(CHALLENGE_DAY, "true", true, 0, true, 25, false); },
         {R"(GameEndedChallengeDay {"complete":"true","complete_1":"true","typeCard":"1"})"}},
        {[] { HandleAnalytics::GameEnded(VEGAS, "false", true, 2, true, 3, false); },
         {R"(GameEndedVegas {"complete":"false","typeVegas":2})"}},
        {[] { HandleAnalytics::PopUpSaveChangeUserName("Yes"); },
         {R"(PopUpSaveUserName {"coins":"Yes","total":"Yes"})"}},
        {[] { HandleAnalytics::PressPopUpAutomaticShuffle("NO"); },
         {R"(PressPopUpAutomaticShuffle {"result":"NO","result_3":"NO"})"}},
        {[] { HandleAnalytics::ResultPurchaseCoinsPack("mistery_coins_pack", "success", PrecState::MAGNET); },
         {R"(MISTERY_COINS_PACK_RESULT {"reason":"MAGNET","result":"success"})"}},
        {[] { HandleAnalytics::PopUpMessage("", "YES"); }, {}},
    };
    for (const auto& [report, expected] : cases) {
        const qsizetype before = test::EngineAnalytics().size();
        report();
        EXPECT_EQ(test::EngineAnalytics().mid(before), expected);
    }
}

TEST(Analytics, TheAppServicesHearOnlyOnceReadyAndInTheirOwnForm) {
    test::Game game;
    Constants::FIREBASE_READY = false;
    HandleAnalytics::UndoCount("15");
    Constants::FIREBASE_READY = true;
    HandleAnalytics::PressButtonPlay();
    HandleAnalytics::SelectContent("Menu", "store");
    HandleAnalytics::GameEnded(MULTIPLAYER, "true", true, 0, true, 3, true);

    EXPECT_THAT(test::EngineAnalytics(),
                ElementsAre(R"(UndoCount {"count":"15"})", "PressButtonPlay", R"(Menu {"section":"store"})",
                            R"(GameEndedMulti {"complete":"true","isBot":true})"));
    EXPECT_THAT(test::AppAnalytics(), ElementsAre(R"(select_content {"Menu":"store"})",
                                                  R"(GameEndedMulti {"complete":"true","isBot":"True"})"));
}

TEST(Analytics, AFullFileLosesItsOldestEventsWhole) {
    test::Game game;
    platform::AnalyticsLog& log = platform::Services::Current().engineAnalytics;
    const QString filler(1000, 'x');
    for (int event = 0; event < 600; ++event)
        log.Record(QString::number(event) + filler, {});

    EXPECT_LE(QFileInfo(log.Path()).size(), platform::AnalyticsLog::kMaxBytes);
    const QStringList events = test::EngineAnalytics();
    EXPECT_GT(events.size(), 100);
    EXPECT_TRUE(events.last() == "599" + filler);
    EXPECT_FALSE(events.contains("not an event"));
}

} // namespace
