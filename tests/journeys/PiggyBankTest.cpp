/*
 * Drives the piggy bank from the start menu through a break paid for by a video, by a doubling
 * purchase or, once adverts are removed, by nothing. A balance is a pair of coins and piggy bank,
 * and a break moves the second into the first while the coins fly on screen. The tests interrupt
 * that flight with a scene change, a closed game or a late account refresh. They then compare the
 * balance on screen, the transfer requests sent to the server and, after a restart, the balance
 * that was kept.
 */
#include "engine/Clock.h"
#include "engine/Scenes.h"
#include "engine/ui/ClipPlayer.h"
#include "monetisation/adverts/HandleAds.h"
#include "platform/Services.h"
#include "support/Installation.h"
#include "support/Shopping.h"

#include <gmock/gmock.h>

namespace {

using platform::Adverts;
using test::ExpectBalance;
using test::Game;

constexpr auto kTransfer = "TRANSFER_COINS_FROM_PIGGY";
// Game seconds within which a break must be over, flying coins included.
constexpr double kBreakSeconds = 4;

// The start menu must be showing. The balance has to hold piggy coins, because an empty piggy bank
// doesn't open the pop-up.
void OpenPiggy(Game& game, test::Balance balance) {
    test::SetBalance(game, balance);
    game.Click("btPurchasePiggy");
}

// Returns as soon as the video has been watched, without waiting for the coins to land.
void BreakPiggy(Game& game, test::Balance balance) {
    OpenPiggy(game, balance);
    game.Click("btBreakWithVideo");
    test::WatchVideo(game);
}

// A new start has no animation left over from the last one, so it shows what was really kept.
void ExpectAfterRestart(test::Installation& device, test::Balance balance) {
    device.Run([balance](Game& game) {
        test::ReachStartMenu(game);
        ExpectBalance(game, balance);
    });
}

TEST(PiggyBank, AWatchedVideoMovesEveryCoinOnce) {
    test::Installation device;
    device.Run([](Game& game) {
        test::ReachStartMenu(game);
        OpenPiggy(game, {250, 1005});
        EXPECT_EQ(game.Text("PopUpPiggy/textCoins"), "1.005");
        test::DoubleTap(game, "btBreakWithVideo");
        test::WatchVideo(game);
        // The second tap must not ask for another video.
        EXPECT_EQ(platform::Services::Current().adverts.requestCount, 1);

        game.Click("btPurchasePiggy", 0.1);
        EXPECT_FALSE(game.Shows("PopUpPiggy")) << "a break is running";
        // Ten steps of a tenth leave the remainder on show until the flying coins are cleared away.
        const auto piggyReads = [&](const QString& text) {
            game.WaitUntil("the piggy bank at " + text, [&] { return game.Text("CoinsBar/textPiggyCoins") == text; });
            return engine::Time();
        };
        // A tenth of 1005 is 100 in whole coins, so ten steps take 1000 and leave 5. The time of
        // that reading is stored first, because the next line measures from it to the clearing of
        // the remainder.
        const double lastStep = piggyReads("5");
        EXPECT_NEAR(piggyReads("0") - lastStep, 1.1, 0.05);

        game.Wait(kBreakSeconds);
        ExpectBalance(game, {1255, 0});
        // The display counts down in ten steps, but the server must hear of a single transfer.
        EXPECT_EQ(game.Backend().Sent(kTransfer).size(), 1);
        EXPECT_THAT(game.SoundsPlayed(), testing::IsSupersetOf({"Sounds/win-coins", "Sounds/win-coin-cash-reg"}));
        EXPECT_FALSE(test::ShowsSpinner(game));

        game.Click("btPurchasePiggy");
        EXPECT_FALSE(game.Shows("PopUpPiggy")) << "it is empty";
    });
    ExpectAfterRestart(device, {1255, 0});
}

class BreakThenPlay : public testing::TestWithParam<bool> {};

TEST_P(BreakThenPlay, StartingAGameAtOnceLosesNothing) {
    const bool isDoubled = GetParam();
    // Plain, 250 + 300 = 550. Doubled, the 300 become 600 and the sum is 850.
    const test::Balance after{isDoubled ? 850 : 550, 0};
    test::Installation device;
    device.Run([isDoubled, after](Game& game) {
        test::ReachStartMenu(game);
        OpenPiggy(game, {250, 300});
        if (isDoubled) {
            game.Click("btDouble");
            game.Click("PurchaseSheet/btConfirm", 0.3);
        } else {
            game.Click("btBreakWithVideo");
            test::WatchVideo(game);
        }
        // Short enough that the break is still running when the table replaces the menu, so the
        // rest of it has to finish without the menu's scene.
        game.Wait(1.3);
        engine::LoadScene("table");
        game.Wait(kBreakSeconds);
        ExpectBalance(game, after);
        ASSERT_EQ(game.Backend().Sent(kTransfer).size(), 1);
        EXPECT_EQ(game.Backend().Sent(kTransfer).value(0)["double"].toInt(), isDoubled ? 1 : 0);
    });
    ExpectAfterRestart(device, after);
}

// With a watched video, and with a paid doubling.
INSTANTIATE_TEST_SUITE_P(PiggyBank, BreakThenPlay, testing::Bool());

TEST(PiggyBank, ClosingTheGameAtOnceLosesNothing) {
    test::Installation device;
    device.Run([](Game& game) {
        test::ReachStartMenu(game);
        // The run ends right after the video, well before kBreakSeconds have passed.
        BreakPiggy(game, {250, 300});
    });
    ExpectAfterRestart(device, {550, 0});
}

TEST(PiggyBank, ASkippedOrFailedVideoLeavesItWhole) {
    test::SignedInGame game;
    OpenPiggy(game, {250, 300});
    // The video is given a second to open and is then closed before its end. The wait after
    // closing would be long enough for a whole break, had one been started by mistake.
    game.Click("btBreakWithVideo", 1);
    game.Click("AdvertSheet/btClose", kBreakSeconds);
    EXPECT_FALSE(test::ShowsSpinner(game));

    for (const auto fault : {Adverts::Fault::FailsToLoad, Adverts::Fault::FailsToShow}) {
        platform::Services::Current().adverts.simulatedFault = fault;
        game.Click("btPurchasePiggy");
        game.Click("btBreakWithVideo");
        test::Dismiss(game, "failVideoReward");
    }
    // Exactly two records are expected, one for each fault, so the skipped video must not have
    // left one.
    EXPECT_THAT(test::EngineAnalytics().filter("ResultPiggy"),
                testing::ElementsAre(R"(ResultPiggyVideoReward {"result":"OnFailLoad"})",
                                     R"(ResultPiggyVideoReward {"result":"OnFailShow"})"));

    // A video that someone else asks for must not reach the bar's old handlers.
    platform::Services::Current().adverts.simulatedFault = Adverts::Fault::None;
    HandleAds::instance->LoadVideoReward("Shuffle");
    test::WatchVideo(game);
    game.Wait(kBreakSeconds);
    ExpectBalance(game, {250, 300});
}

TEST(PiggyBank, BreaksWithoutAVideoOnceTheAdvertsAreRemoved) {
    test::SignedInGame game;
    test::SetBalance(game, {250, 7});
    // Has to be set before the pop-up opens, which then offers btBreak in place of the video
    // button.
    HandleAds::SHOW_ADS_NO_PURCHASE = false;
    game.Click("btPurchasePiggy");
    game.Click("btBreak", kBreakSeconds);
    ExpectBalance(game, {257, 0});
    EXPECT_EQ(platform::Services::Current().adverts.requestCount, 0);
}

TEST(PiggyBank, WithoutAnAdvertManagerTheBreakEndsInAnError) {
    test::SignedInGame game;
    OpenPiggy(game, {250, 300});
    HandleAds::instance->Destroy();
    // One frame passes so that the click meets a game whose advert manager has gone.
    game.Step();
    game.Click("btBreakWithVideo");
    test::Dismiss(game, "serverErrorVideoReward");
    ExpectBalance(game, {250, 300});
}

class PaidDoubling : public testing::TestWithParam<double> {};

TEST_P(PaidDoubling, CountsOnceWheneverTheRefreshArrives) {
    test::Installation device;
    device.Run([](Game& game) {
        test::ReachStartMenu(game);
        OpenPiggy(game, {250, 300});
        game.Click("btDouble");
        // Neither a cancelled nor a declined payment closes the pop-up, which is why btDouble can
        // be clicked again each time without reopening it.
        test::CancelPayment(game);

        platform::Services::Current().store.simulatesDeclinedPayment = true;
        game.Click("btDouble");
        test::Pay(game);
        test::Dismiss(game, "PurchaseCoinsFail");
        ExpectBalance(game, {250, 300});

        platform::Services::Current().store.simulatesDeclinedPayment = false;
        game.Backend().Slow(GetParam(), "AccountDetailsRequest");
        test::DoubleTap(game, "btDouble");
        game.Click("PurchaseSheet/btConfirm", 0.3);
        // The doubled amount, 2 * 300, is on show before the coins leave.
        EXPECT_EQ(game.Text("CoinsBar/textPiggyCoins"), "600");
        // Twelve seconds cover the longest delay of 2.6 and a full break after it.
        game.Wait(3 * kBreakSeconds);
        EXPECT_FALSE(game.Shows("PopUpGenericMenu"));
        ExpectBalance(game, {850, 0});
        EXPECT_EQ(game.Backend().Sent(kTransfer).value(0)["double"].toInt(), 1);
    });
    ExpectAfterRestart(device, {850, 0});
}

// Before the coins fly, while they do, and after they have landed.
INSTANTIATE_TEST_SUITE_P(PiggyBank, PaidDoubling, testing::Values(0.0, 1.5, 2.6));

TEST(PiggyBank, WigglesAtEveryFourthShowingOnceItIsWorthBreaking) {
    test::SignedInGame game;
    // Going to the options and back makes a new showing of the start menu. The clip is sampled
    // after 0.3 seconds, and the further two let it run out, so that one showing can't be mistaken
    // for the next.
    const auto wigglesWhenShown = [&] {
        game.Open(game.Root().optionsMenu);
        game.Open(game.Root().startMenu);
        game.Wait(0.3);
        const bool wiggles = dynamic_cast<ui::ClipPlayer&>(game.Item("animatorPiggy")).IsPlaying("playAnim");
        game.Wait(2);
        return wiggles;
    };
    test::SetBalance(game, {0, 99});
    EXPECT_FALSE(wigglesWhenShown());
    test::SetBalance(game, {0, 100});
    // At 99 coins there is no wiggle; 100 is the least that is worth breaking. Counting from the
    // first showing at 100, the first and the fifth wiggle and the three between them don't.
    for (const bool expected : {true, false, false, false, true})
        EXPECT_EQ(wigglesWhenShown(), expected);
    EXPECT_FALSE(dynamic_cast<ui::ClipPlayer&>(game.Item("animatorPiggy")).IsPlaying("playAnim"));
}

} // namespace
