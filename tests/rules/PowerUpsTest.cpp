/*
 * Plays the magnet and the shuffle on a real table with a server behind it, and checks the cards,
 * the count of shuffles, the input and the orientation lock. Most tests share a fixture that deals
 * a fixed game, press a power-up and then call ExpectTableBack, which waits for the end and
 * demands a table in order. Some call the power-up's handler directly, to reach it where the
 * button would not let them. The last test plays at random and compares the counts of client and
 * server.
 */
#include "engine/Preferences.h"
#include "engine/Screen.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/UserLocalData.h"
#include "rules/HandleUndo.h"
#include "rules/powerups/HandleMagnetic.h"
#include "rules/powerups/ShuffleMode.h"
#include "support/ServerProbe.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"
#include "table/cards/CCard.h"
#include "table/cards/StackCards.h"
#include "table/layout/CSetLayoutSolitaire.h"

#include <QQuickItem>
#include <gmock/gmock.h>

namespace {

using test::TablePlayer;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum ZR::TypeGame;

// The name under which the backend records the request to use a power-up; the tests slow it down,
// silence it and count it by this name.
const QString kUse = "USE_POWERUP";

/// Two Aces lie on top, the Two of hearts under one of them, and the third Ace is the stock's first card.
const QString kDeal = test::DealWith({{"stack0", {"picche9"}},
                                      {"stack1", {"cuori1", "cuori2"}},
                                      {"stack2", {"picche10"}},
                                      {"stack3", {"fiori1", "quadri7"}},
                                      {"stack4", {"quadri10"}},
                                      {"stack5", {"fiori13"}},
                                      {"stack6", {"picche12"}},
                                      {"deck", {"picche1", "picche8"}}});

// Gives the player three of each power-up before the deal, so a shuffle that costs one leaves "2"
// on the button.
class PowerUps : public testing::Test {
protected:
    void SetUp() override {
        player.GrantPowerUps(3);
        player.Open({.deal = kDeal});
    }

    static GameManagerSolitaire& Table() { return TablePlayer::Table(); }
    static bool IsOrientationLocked() { return engine::Screen::Current().IsOrientationLocked(); }
    QString ShownShuffles() const { return game.Text(TablePlayer::BarButton("Shuffle") + "/go_CounterShuffle"); }

    void ExpectTableBack() {
        player.WaitUntilReady();
        // The table is ready before a shuffle has quite ended, so the lock may still be held at
        // that moment. The wait covers the rest.
        game.Wait(1.5);
        EXPECT_THAT(TablePlayer::Problems(), IsEmpty());
        EXPECT_FALSE(IsOrientationLocked());
        EXPECT_TRUE(game.CanClick("TopMenu/menuButton") && game.CanClick(TablePlayer::BarButton("Magnetic")));
    }

    // Must stay above the player, which is built from it; members are constructed in the order of
    // their declaration.
    test::SignedInGame game;
    TablePlayer player{game};
};

using MagnetPlay = PowerUps;

TEST_F(MagnetPlay, SweepsPilesAndWasteInOrderAndHoldsTheTableMeanwhile) {
    // Puts picche1 on the waste, so that the magnet finds a card there as well as on the piles.
    player.TapStock();
    player.PressBar("Magnetic");
    EXPECT_FALSE(Table().AcceptsInput() || game.CanClick(TablePlayer::BarButton("Magnetic")));
    EXPECT_TRUE(IsOrientationLocked());
    // Either of these would take the chosen card from under the magnet.
    game.Tap(TablePlayer::PointOnPlace("deck"));
    game.Click(TablePlayer::BarButton("Undo"), 0);
    ExpectTableBack();

    QStringList moved;
    // The first entry is the player's own draw from the stock. The rest are the magnet's, and
    // cuori2 comes last because it is uncovered only when cuori1 has gone.
    for (const MovementGame& move : Table().handleUndo->movList.mid(1))
        moved << move.cards.first()->cardName;
    EXPECT_THAT(moved, ElementsAre("picche1", "cuori1", "fiori1", "cuori2"));

    // Takes back cuori2 alone. The wait shows that the magnet is off and does not play the card
    // again.
    player.Undo();
    game.Wait(2);
    EXPECT_FALSE(HandleMagnetic::isMagneticOnBt);
    EXPECT_THAT(TablePlayer::Cards("cuori"), ElementsAre("cuori1"));
}

TEST_F(MagnetPlay, WaitsForCarriedCardsAndTestsItsCardAgainAfterTheWait) {
    // The card is held while the magnet is switched on. As long as it is carried, no Ace may go
    // up.
    game.Press(TablePlayer::PointOnCard("picche9"));
    game.Wait(0.3);
    Table().handleMagnetic->MagneticActivationBt();
    game.Wait(1);
    EXPECT_TRUE(Table().isSelectedPhase());
    EXPECT_THAT(TablePlayer::Cards("cuori"), IsEmpty());
    game.Release(TablePlayer::PointOnPlace("stack0"));
    ExpectTableBack();

    game.Tap(TablePlayer::PointOnPlace("deck"));
    // The magnet has chosen picche1 but not moved it yet. Turning the next card now puts picche8
    // on top, so the choice no longer holds and both cards must stay on the waste.
    game.WaitUntil("the magnet's choice", [] { return HandleMagnetic::isMagneticActivate; });
    Table().TurnCards();
    ExpectTableBack();
    EXPECT_THAT(TablePlayer::Cards("openCard"), ElementsAre("picche1", "picche8"));
}

TEST_F(MagnetPlay, CanWinAGameByItselfButNeverPlaysInVegas) {
    player.Open({.type = VEGAS, .deal = kDeal});
    // Called directly, because the button cannot be clicked in this type of game.
    Table().handleMagnetic->MagneticActivationBt();
    game.Wait(2);
    EXPECT_THAT(TablePlayer::Cards("cuori"), IsEmpty());
    EXPECT_FALSE(game.CanClick(TablePlayer::BarButton("Magnetic")));

    player.Open({.deal = test::kQuickDeal});
    player.PressBar("Magnetic");
    // The player only turns the stock; every card that reaches a foundation is the magnet's doing.
    // The score must still be sent just once.
    player.TapStock(24);
    game.WaitFor("popUpEndGameSingle", 60);
    EXPECT_THAT(game.Backend().Sent("SCORE"), SizeIs(1));
    EXPECT_FALSE(IsOrientationLocked());
}

using Shuffle = PowerUps;

TEST_F(Shuffle, RedealsOnlyWhatWasHiddenAndCostsOneHoweverOftenItIsPressed) {
    // Moves picche1 and picche8 to the waste, which the shuffle has to take back: the stock must
    // hold 24 cards again afterwards.
    player.TapStock(2);
    // The card under the Ace has not finished turning up when the shuffle starts.
    game.Tap(TablePlayer::PointOnCard("fiori1"));
    // Describes what a shuffle may not change: the clubs foundation, and for each pile the number
    // of hidden cards and the open card at its top.
    const auto shown = [] {
        QStringList piles{TablePlayer::Cards("fiori")};
        for (const StackCards* pile : Table().layoutTable->stacksList)
            piles << QString("%1 under %2").arg(pile->FaceDownCount()).arg(pile->TopOpenCard()->cardName);
        return piles;
    };
    const QStringList shownBefore = shown();
    const QStringList lastPileBefore = TablePlayer::Cards("stack6");
    // Two calls in a row, and a click during the shuffle, must together cost one of the three.
    Table().shuffleMode->ButtonShuffle();
    Table().shuffleMode->ButtonShuffle();
    game.Wait(0.7);
    game.Click(TablePlayer::BarButton("Shuffle"));
    game.Back();
    EXPECT_FALSE(game.Shows("PopUpExitTable"));
    EXPECT_TRUE(IsOrientationLocked());
    ExpectTableBack();

    EXPECT_EQ(shown(), shownBefore);
    EXPECT_NE(TablePlayer::Cards("stack6"), lastPileBefore);
    EXPECT_THAT(TablePlayer::Cards("openCard"), IsEmpty());
    // cuori2 lay hidden under an Ace at the deal, so finding it in the stock shows that pile cards
    // and stock are dealt anew together.
    EXPECT_THAT(TablePlayer::Cards("deck"), testing::AllOf(SizeIs(24), Contains("cuori2")));
    // The earlier moves refer to cards that now lie elsewhere, so none may be left to undo.
    EXPECT_THAT(Table().handleUndo->movList, IsEmpty());
    EXPECT_EQ(test::ServerProbe::InGame().Shuffles(), 2);
    EXPECT_EQ(ShownShuffles(), "2");

    game.Wait(20);
    Table().PressBtRestart();
    game.Wait(1);
    EXPECT_EQ(game.Backend().Sent("SCORE").at(0)["SHUFFLE"].toInt(), 1);
}

TEST_F(Shuffle, AFailedRequestSaysWhyAndLeavesTheTableAsItWas) {
    const QString before = TablePlayer::Position();
    // Presses the button, reads the error after the given time, closes it and then demands the
    // position from before the press. The texts are read first, since closing the popup removes
    // them.
    const auto errorAfter = [&](double seconds) {
        player.PressBar("Shuffle");
        game.Wait(seconds);
        const QStringList texts = game.Texts("NetworkError");
        game.Click("NetworkError/btOk", 3);
        ExpectTableBack();
        EXPECT_EQ(TablePlayer::Position(), before);
        return texts;
    };
    // The error must be up after 4.8 seconds, before the reply is due at 6. The 1.5 seconds in
    // ExpectTableBack carry the test past that point, so the new count can be read.
    game.Backend().Slow(6, kUse);
    EXPECT_THAT(errorAfter(4.8), testing::Not(Contains("CREDITI INSUFFICIENTI")));
    EXPECT_EQ(ShownShuffles(), "2") << "the late reply still tells the count";

    game.Backend().Silent(kUse);
    errorAfter(4.8);

    // Later calls queue behind the silent one until the client has given it up.
    game.Wait(15);
    game.Backend().Restore();
    // Changed on the server, so that the refusal has to come from its reply.
    test::ServerProbe::InGame().SetShuffles(0);
    EXPECT_THAT(errorAfter(1), Contains("CREDITI INSUFFICIENTI"));
}

TEST_F(Shuffle, IsRefusedWhenItCouldChangeNothing) {
    player.Open({.deal = test::kQuickDeal});
    // Each drawn card is tapped up at once, until the stock is empty and the waste holds nothing
    // to deal again.
    while (!Table().cardsDeck.isEmpty()) {
        player.TapStock();
        player.TapCard(TablePlayer::Cards("openCard").last());
    }
    player.PressBar("Shuffle");
    EXPECT_THAT(game.Texts(), Contains("There is nothing left to shuffle."));
    // The refusal has to come before any request, or the server would charge for it.
    EXPECT_THAT(game.Backend().Sent(kUse), IsEmpty());
}

TEST_F(Shuffle, FreesTheOrientationWhateverFollowsButNotThePlayersOwnLock) {
    // The table takes input again a second before the shuffle has ended.
    const std::function<void()> sequels[] = {[&] { player.PressBar("Magnetic"); }, [] { Table().PressBtRestart(); }};
    for (const auto& sequel : sequels) {
        player.PressBar("Shuffle");
        // Returns while the shuffle is still ending, so the sequel starts in that last stretch and
        // must not leave the lock behind.
        player.WaitUntilReady();
        sequel();
        ExpectTableBack();
    }
    // Sets both the player's choice and the lock itself, as the end of the shuffle must keep this
    // lock.
    CGlobals::LOCK_ROTATION = true;
    Table().layoutTable->LockOrientation(true);
    player.PressBar("Shuffle");
    // Waits for the start first. The flag is still false before it, so waiting for the end alone
    // would return at once.
    game.WaitUntil("the shuffle", [] { return ShuffleMode::shuffleModeActivated; });
    game.WaitUntil("its end", [] { return !ShuffleMode::shuffleModeActivated; });
    EXPECT_TRUE(IsOrientationLocked());
}

using Tutorials = PowerUps;

TEST_F(Tutorials, ComeOnceEachInSingleGamesAndStandOverTheirButtons) {
    // Without these keys both tutorials count as not yet seen.
    for (const char* key : {UserLocalData::KEY_SHUFFLE_FIRST_TIME, UserLocalData::KEY_MAGNETIC_FIRST_TIME})
        engine::Prefs().DeleteKey(key);
    const auto deal = [&](ZR::TypeGame type) {
        player.Load({.type = type, .deal = kDeal});
        game.Wait(4);
        return game.Shows("Tutorial") ? game.Text("Tutorial/title") : QString();
    };
    // In scene coordinates, as the copy and the button may have different parents.
    const auto areaOf = [&](const QString& path) {
        return game.Item(path).mapRectToScene(game.Item(path).boundingRect()).toRect();
    };

    // The titles are joined, so the result is empty only if neither game shows a tutorial.
    EXPECT_EQ(deal(VEGAS) + deal(MULTIPLAYER), "");
    EXPECT_EQ(deal(SINGLE), "Shuffle");
    for (int turn = 0; turn < 2; ++turn) {
        // Already in the first picture after the turn.
        game.Turn(0);
        game.Picture();
        EXPECT_EQ(areaOf("shuffleBtCopy"), areaOf(TablePlayer::BarButton("Shuffle")));
    }
    game.Back();
    EXPECT_FALSE(game.Shows("PopUpExitTable") || Table().AcceptsInput());
    game.Click("Tutorial/btGotIt");
    player.TapStock();

    // The shuffle's tutorial has been seen, so the next game that allows one brings the magnet's.
    // After that there is none left.
    EXPECT_EQ(deal(CHALLENGE_DAY), "Magnet");
    game.Click("magneticBtCopy");
    EXPECT_EQ(deal(SINGLE), "");
}

class RandomPlayWithPowerUps : public testing::TestWithParam<int> {};

// The seed picks the screen, the speed, the draw mode and the moves, so a failure can be repeated
// from its number. Seed 3, for example, plays draw one on 360 by 480 at the first speed.
TEST_P(RandomPlayWithPowerUps, KeepsTheTableInOrderAndAlwaysGivesInputBack) {
    constexpr int kShuffles = 99;
    const auto seed = quint32(GetParam());
    test::SignedInGame game({.screen = {360, seed % 3 == 0 ? 480 : 720}, .seed = seed});
    TablePlayer player(game);
    CSetLayout::GLOBAL_ANIMATION_SPEED = CSetLayout::SPEEDS.at(seed % 3);
    player.GrantPowerUps(kShuffles);
    player.Open({.drawThree = seed % 2 == 0});
    player.PlayAtRandom(400, seed);

    const int left = test::ServerProbe::InGame().Shuffles();
    // At least one shuffle must have been used, or the comparison of the counts would prove
    // little.
    EXPECT_LT(left, kShuffles);
    EXPECT_EQ(CUser::NUMBER_SHUFFLE.toInt(), left);
    EXPECT_TRUE(HandleMagnetic::magneticFirstActivationInGame);
}

// The end of the range is left out, so the seeds are 1 to 6. They meet each of the six pairs of
// speed and draw mode once.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayWithPowerUps, testing::Range(1, 7), testing::PrintToStringParamName());

} // namespace
