/*
 * Plays the solitaire table through simulated presses, drags, waits and bar buttons, then reads
 * the cards, score, counters and sounds. Most tests start from one fixed deal whose legal moves
 * are known, and end with a shared check that the table has settled without problems. The deal
 * helper can stack chosen cards anywhere, so rules, scoring, hints and undo are followed move by
 * move. The last test gives up the fixed deal and plays at random from several seeds, varying
 * screen, speed and draw.
 */
#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "engine/world/BoxCollider.h"
#include "foundation/CGlobals.h"
#include "rules/HandleUndo.h"
#include "rules/Suggestion.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"
#include "table/cards/CCard.h"
#include "table/layout/CSetLayoutSolitaire.h"
#include "table/layout/TextMeshTable.h"

#include <gmock/gmock.h>

#include <ranges>

namespace {

using test::TablePlayer;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The tops are, from the left: A♥, 9♥, 10♠, 10♣, 10♦, K♣, Q♠.
const QString kDeal = test::DealWith({{"stack0", {"cuori1"}},
                                      {"stack1", {"cuori9", "cuori2"}},
                                      {"stack2", {"picche10"}},
                                      {"stack3", {"fiori10", "quadri7"}},
                                      {"stack4", {"quadri10"}},
                                      {"stack5", {"fiori13", "fiori4"}},
                                      {"stack6", {"picche12"}},
                                      {"deck", {"cuori3", "picche8", "picche2", "quadri11"}}});

// A test that opens another deal replaces the one from SetUp, and with it the stopped points
// timer.
class Play : public testing::Test {
protected:
    void SetUp() override {
        player.Open({.deal = kDeal});
        // Time would otherwise take points away, and the expected scores would depend on how long
        // the moves last.
        Table().CancelInvoke("TimerPoints");
    }

    void TearDown() override {
        // The check runs after each test, so a test may end with cards still in flight but not
        // with a pointer still pressed.
        player.WaitUntilReady();
        EXPECT_THAT(TablePlayer::Problems(), IsEmpty());
    }

    static GameManagerSolitaire& Table() { return TablePlayer::Table(); }
    static QString PlaceOf(const QString& card) { return Table().GetCardFromName(card)->position; }

    // Lifts a card and leaves the pointer down, so the caller has to release it. The pause lets
    // the press become a lift before the pointer moves. A failed assertion here ends only this
    // helper, not the test that called it.
    void Carry(const QString& card, const QString& over) {
        game.Press(TablePlayer::PointOnCard(card));
        game.Wait(0.2);
        game.Move(TablePlayer::PointOnPlace(over));
        game.Step(2);
        ASSERT_TRUE(Table().isSelectedPhase());
    }

    test::SignedInGame game;
    TablePlayer player{game};
};

TEST_F(Play, RefusesEveryIllegalDropAndSendsTheCardsBack) {
    // These two legal moves empty stack0, lay the nine on the black ten and put the ace on its
    // foundation, which sets up the refusals below.
    player.TapCard("cuori1");
    player.DragCard("cuori9", "stack2");
    const QString before = TablePlayer::Position();
    // In turn: red on red, a wrong rank, a queen on an empty column, black on black, a ten on an
    // empty foundation, a nine straight after the ace, two hearts on the diamonds foundation, and
    // a column card on the stock and on the open cards.
    const std::pair<const char*, const char*> drops[] = {
        {"cuori9", "stack4"},   {"picche10", "stack6"}, {"picche12", "stack0"}, {"picche12", "stack5"},
        {"picche10", "picche"}, {"cuori9", "cuori"},    {"cuori2", "quadri"},   {"cuori1", "quadri"},
        {"fiori10", "deck"},    {"fiori10", "openCard"}};
    for (const auto& [card, place] : drops) {
        player.DragCard(card, place);
        EXPECT_EQ(TablePlayer::Position(), before) << card << " on " << place;
    }
    // Only the two legal moves count; a refused drop adds nothing.
    EXPECT_EQ(Table().numMoves, 2);
    EXPECT_THAT(game.SoundsPlayed(), Contains("Sounds/card-refused"));
}

TEST_F(Play, ScoresEachKindOfMoveAndItsUndo) {
    const QString first = TablePlayer::Position();
    QList<int> scores;
    const auto drag = [&](const QString& card, const QString& place) {
        player.DragCard(card, place);
        scores << Table().points;
    };
    // A card to its foundation earns 10, a column card turned up 5, and leaving the open cards 5.
    // So the nine uncovers the two for 15 in all, and the three goes from the open cards to the
    // foundation for 10 + 5, from 25 to 40. Taking it back down costs 10.
    drag("cuori1", "cuori");
    drag("cuori9", "stack3");
    drag("cuori2", "cuori");
    player.TapStock();
    drag("cuori3", "cuori");
    drag("fiori13", "stack0");
    drag("cuori3", "stack5");
    drag("cuori3", "cuori");
    player.TapStock();
    drag("picche8", "stack3");
    drag("cuori9", "stack2");
    EXPECT_THAT(scores, ElementsAre(10, 15, 25, 40, 45, 35, 45, 50, 50));
    // The two covered cards of stack2 are skipped; the eight travelled along on the nine.
    EXPECT_THAT(TablePlayer::Cards("stack2").mid(2), ElementsAre("picche10", "cuori9", "picche8"));
    EXPECT_EQ(Table().layoutTable->textMeshPoints->GetText(), "Points: 50");
    // Nine drags and two turns of the stock make 11 moves.
    EXPECT_EQ(Table().layoutTable->textMeshMove->GetText(), "Moves: 11");

    scores.clear();
    while (Table().numMoves > 0) {
        player.Undo();
        scores << Table().points;
    }
    // The first undo reverses a move worth nothing and leaves 50. Each later one takes back the
    // points of its move and 2 more: 50 - 5 - 2 = 43, and undoing the loss of 10 gives 29 + 10 - 2
    // = 37. The total stops at zero, as in 11 - 10 - 2.
    EXPECT_THAT(scores, ElementsAre(50, 43, 41, 29, 37, 30, 13, 11, 0, 0, 0));
    EXPECT_EQ(TablePlayer::Position(), first);

    // An undo with no moves left must change nothing, so the ace afterwards scores a plain 10.
    player.Undo();
    player.TapCard("cuori1");
    EXPECT_EQ(Table().points, 10);
    game.WaitUntil("the floating points", [&] { return game.Texts().contains("+10"); });
    game.WaitUntilGone("floatingPoints");
}

TEST_F(Play, ATapFindsTheFoundationThenTheFullestPileOrShakes) {
    // Both black tens would take the nine; stack3 holds four cards and stack2 three, so the fuller
    // one wins.
    player.TapCard("cuori9");
    EXPECT_EQ(PlaceOf("cuori9"), "stack3");
    player.TapCard("cuori1");
    EXPECT_EQ(PlaceOf("cuori1"), "cuori");
    // The ace has just left stack0 empty, which is where a king may go.
    player.TapCard("fiori13");
    EXPECT_EQ(PlaceOf("fiori13"), "stack0");

    // No red king lies open, so the queen has nowhere to go: it shakes, and the count stays at
    // three moves.
    game.Tap(TablePlayer::PointOnCard("picche12"));
    EXPECT_TRUE(Table().GetCardFromName("picche12")->IsMoving());
    player.WaitUntilReady();
    EXPECT_EQ(Table().numMoves, 3);
}

TEST_F(Play, ARefusedCardJumpsAboutForTheSameTimeAtAnyFrameRate) {
    constexpr float kIntensity = 0.1f;
    // Fifteen spots, a 60th of a second each, and then home; the tap's last frame shows the first.
    constexpr double kStep = 1.0 / 60;
    constexpr double kLength = 15 * kStep;
    for (const double framesPerSecond : {30.0, 60.0, 144.0}) {
        SCOPED_TRACE(framesPerSecond);
        player.WaitUntilReady();
        CCard& card = *Table().GetCardFromName("picche12");
        game.Tap(TablePlayer::PointOnCard("picche12"));
        // The first spot is already on screen when the tap returns, so the shake began one step
        // earlier.
        const double start = engine::Time() - kStep;
        QList<float> offsets;
        // The cap of 100 frames ends the loop if the card never settles; at 144 frames a second
        // the quarter-second shake needs about 36.
        for (int frame = 0; frame < 100 && (frame == 0 || card.IsMoving()); ++frame) {
            game.Runtime().Step(1 / framesPerSecond);
            const double since = engine::Time() - start;
            const float x = card.LocalPosition().x();
            offsets << x;
            if (card.IsMoving()) {
                // The allowed swing shrinks in a straight line: 0.1 at the start, 0.06 after 0.125
                // seconds and 0.02 at the end of the quarter second.
                EXPECT_LE(std::abs(x), kIntensity * (1 - since / (kLength * 1.25))) << "it calms down, at " << since;
            }
        }
        ASSERT_FALSE(card.IsMoving());
        EXPECT_GE(engine::Time() - start, kLength);
        // The end may come late by one shake step and one frame, at 30 frames a second 0.25 +
        // 0.017 + 0.033 = 0.3 seconds.
        EXPECT_LE(engine::Time() - start, kLength + kStep + 1 / framesPerSecond);
        EXPECT_EQ(offsets.last(), 0);
        // A card that never moved would meet the upper limit too, so some swing must exceed 0.025.
        EXPECT_GT(std::ranges::max(offsets | std::views::transform([](float x) { return std::abs(x); })),
                  kIntensity / 4);
        // A screen faster than the shake's steps shows each spot for more than one picture.
        int spots = 1;
        for (qsizetype i = 1; i < offsets.size(); ++i)
            spots += offsets[i] != offsets[i - 1];
        // Fifteen spots and the place at home. Frames that repeat a spot do not count, and slow
        // screens may skip some.
        EXPECT_LE(spots, 16);
        if (framesPerSecond == 60) {
            EXPECT_GE(spots, 14) << "a new spot each step";
        }
    }
}

TEST_F(Play, ALongPressIsNoTapAndACardCanBeCarriedBackHome) {
    const QPointF ace = TablePlayer::PointOnCard("cuori1");
    // Held for 1.1 seconds in place the ace stays where it is, while the half second further down
    // still counts as a tap.
    game.Drag(ace, ace, 1.1);
    player.WaitUntilReady();
    Carry("cuori9", "stack2");
    game.Wait(1);
    // Dropping the nine on the column it came from is no move, even after it hovered over a pile
    // that would take it.
    game.Release(TablePlayer::PointOnPlace("stack1"));
    game.Step();
    EXPECT_EQ(Table().numMoves, 0);

    player.WaitUntilReady();
    game.Drag(ace, ace, 0.5);
    EXPECT_EQ(PlaceOf("cuori1"), "cuori");
}

TEST_F(Play, CarriedCardsFollowThePointerBackOverTheirOwnPile) {
    // Carried cards hover nearer the camera, so they show a little off the pointer.
    constexpr double kHoverShift = 4;
    const QPointF home = TablePlayer::PointOnCard("cuori9");
    Carry("cuori9", "stack2");
    // The card has to follow a few pixels from home and exactly at home, rather than snap to its
    // pile.
    for (const QPointF nearHome : {home + QPointF(6, 3), home}) {
        game.Move(nearHome);
        game.Step();
        EXPECT_LT(QLineF(TablePlayer::RectOfCard("cuori9").center(), nearHome).length(), kHoverShift);
    }
    game.Release(home);
    game.Step();
}

TEST_F(Play, LiftedCardsWaitForTheFingerToGoFarOnlyAtTheStartOfADrag) {
    constexpr double kHoverShift = 4;
    // Puts the nine on the black ten, so that the second round lifts a run of two.
    player.DragCard("cuori9", "stack2");
    // A lone card held by its middle, and a run held by the edge of its lowest card, which slides under the finger at
    // once.
    for (const auto& [held, above] : {std::pair{"cuori1", ""}, std::pair{"picche10", "cuori9"}}) {
        SCOPED_TRACE(held);
        const world::Bounds bounds = Table().GetCardFromName(held)->Collider().WorldBounds();
        // Ties the drawn width of the card to its width in the world, so the distances below hold
        // for any screen size.
        const double pixelsPerUnit = TablePlayer::RectOfCard(held).width() / (bounds.max.x() - bounds.min.x());
        const QPointF start = TablePlayer::PointOnCard(held);
        const QRectF home = TablePlayer::RectOfCard(held);
        const QRectF aboveHome = *above ? TablePlayer::RectOfCard(above) : QRectF();
        // A lifted card keeps a quarter of the distance between its middle and the finger.
        const QPointF grip = (start - home.center()) / 4;
        // The slack at the start of a drag lies between 0.15 and 0.4 units: near must not move a
        // lone card, far must. The grip is added so that the card's middle, not the finger, is
        // displaced by these amounts. A finger 40 pixels below the middle gives a grip of 10.
        const QPointF near = home.center() + grip + QPointF(0.15, 0) * pixelsPerUnit;
        const QPointF far = home.center() + grip + QPointF(0.4, 0) * pixelsPerUnit;
        game.Press(start);
        game.Wait(0.2);
        ASSERT_TRUE(Table().isSelectedPhase());
        if (!*above) {
            game.Move(near);
            game.Step(2);
            EXPECT_EQ(TablePlayer::RectOfCard(held), home);
        }
        // Far comes first to use up the slack. Near then has to move the card as well, though it
        // did not before.
        for (const QPointF point : {far, near}) {
            game.Move(point);
            game.Step();
            EXPECT_LT(QLineF(TablePlayer::RectOfCard(held).center(), point - grip).length(), kHoverShift);
            // The card on top must shift by the same amount as the held one, or the run would come
            // apart.
            if (*above) {
                const QPointF heldMoved = TablePlayer::RectOfCard(held).topLeft() - home.topLeft();
                const QPointF aboveMoved = TablePlayer::RectOfCard(above).topLeft() - aboveHome.topLeft();
                EXPECT_LT(QLineF(aboveMoved, heldMoved).length(), kHoverShift);
            }
        }
        game.Release(near);
        game.Step();
        player.WaitUntilReady();
    }
}

TEST_F(Play, CarriedCardsGoHomeWhenADialogTakesTheTable) {
    Carry("cuori9", "stack2");
    game.Back(1);
    // The pointer is still down here, yet the cards must already be home. The release that
    // follows, over a pile that would take the nine, must not drop it there.
    EXPECT_THAT(TablePlayer::Problems(), IsEmpty());
    game.Release(TablePlayer::PointOnPlace("stack2"));
    game.Click("PopUpExitTable/btNo");
    // Shows that input came back with the closed dialog.
    player.TapCard("cuori1");
    EXPECT_EQ(PlaceOf("cuori9"), "stack1");
    EXPECT_THAT(TablePlayer::Cards("cuori"), ElementsAre("cuori1"));
}

TEST_F(Play, TheEndOfAMoveDoesNotOpenTheTableUnderADialog) {
    game.Tap(TablePlayer::PointOnCard("picche12"));
    // The dialog opens while the queen still shakes. The end of the shake, within these two
    // seconds, must not give input back under it.
    game.Back(2);
    EXPECT_FALSE(Table().AcceptsInput());
    game.Back();
    // Going back again neither closes the dialog nor stacks a second one.
    EXPECT_EQ(game.FindAll("PopUpExitTable").size(), 1);
    game.Click("PopUpExitTable/btNo");
}

TEST_F(Play, HintsComeInOrderAndGiveWayToAMove) {
    QStringList shown;
    for (int press = 0; press < 4; ++press) {
        player.PressBar("Suggestion");
        // Looks just before the flight ends, when the card is within three pixels of its target
        // but still counts as moving.
        game.Wait(CSetLayout::GLOBAL_ANIMATION_SPEED - 0.05);
        const CCard* card = *std::ranges::find_if(Table().layoutTable->cardsList, &CCard::IsMoving);
        for (const char* place : {"cuori", "stack2", "stack3"}) {
            if (QLineF(TablePlayer::PointOnCard(card->cardName), TablePlayer::PointOnPlace(place)).length() < 3)
                shown << card->cardName + " " + place;
        }
    }
    // Three hints exist, so the fourth press starts over with the first.
    EXPECT_THAT(shown, ElementsAre("cuori1 cuori", "cuori9 stack2", "cuori9 stack3", "cuori1 cuori"));

    // The last hint is still in flight; the turn of the stock has to clear it away and leave the
    // table in order.
    game.Tap(TablePlayer::PointOnPlace("deck"));
    game.Wait(0.45);
    EXPECT_THAT(TablePlayer::Problems(), IsEmpty());
}

TEST_F(Play, HintsLeaveOutPointlessMovesAndThenPointAtTheStock) {
    const auto hints = [] {
        QStringList all;
        for (const auto& hint : Table().handleSuggestion->PossibleMoves())
            all << hint.cards.first()->cardName + " " + hint.idTo;
        return all;
    };
    for (const char* card : {"cuori1", "cuori9", "cuori2"})
        player.TapCard(card);
    // The king is offered both empty columns, stack0 and stack1.
    EXPECT_THAT(hints(), ElementsAre("cuori9 stack2", "fiori13 stack0", "fiori13 stack1"));
    player.TapCard("fiori13");
    player.TapStock();
    // Stack1 is still empty, but the king now lies alone in stack0, and moving it across would
    // gain nothing.
    EXPECT_THAT(hints(), ElementsAre("cuori3 cuori", "cuori3 stack5", "cuori9 stack2"));
    player.TapCard("cuori3");
    // Bringing the three back from its foundation to the black four is offered last, after the
    // moves between columns.
    EXPECT_THAT(hints(), ElementsAre("cuori9 stack2", "cuori3 stack5"));

    // Seven red tops without an ace cannot be laid on each other, so only the stock is left to
    // suggest.
    player.Open({.deal = test::DealWith({{"stack0", {"cuori3"}},
                                         {"stack1", {"cuori5"}},
                                         {"stack2", {"cuori7"}},
                                         {"stack3", {"cuori9"}},
                                         {"stack4", {"cuori11"}},
                                         {"stack5", {"cuori13"}},
                                         {"stack6", {"quadri3"}}})});
    player.PressBar("Suggestion");
    player.PressBar("Suggestion");
    // A second press must not lay another frame over the first.
    EXPECT_EQ(Table().findChildren<QObject*>("SuggestionFrame").size(), 1);
    game.Wait(3);
    EXPECT_FALSE(Table().handleSuggestion->SuggestionDeckActivated());
}

TEST_F(Play, DrawThreeTurnsRecyclesAndUndoesTheStockExactly) {
    player.Open({.drawThree = true, .deal = test::DealWith({{"deck", {"fiori1", "cuori6", "picche1"}}})});
    QStringList positions{TablePlayer::Position()};
    const auto note = [&] {
        EXPECT_THAT(TablePlayer::Problems(), IsEmpty());
        positions << TablePlayer::Position();
    };
    player.TapStock();
    note();
    EXPECT_THAT(TablePlayer::Cards("openCard"), ElementsAre("fiori1", "cuori6", "picche1"));
    // With one card gone, the second pass ends in a group of two.
    player.TapCard("picche1");
    note();
    // Of 24 cards 23 remain: seven taps finish the stock, one turns it over, eight go through it
    // in seven threes and a two, one turns it over again, and the last draws. That makes 18 taps
    // and the third pass.
    for (int tap = 0; tap < 18; ++tap) {
        player.TapStock();
        note();
    }
    EXPECT_EQ(Table().numTurnDeck, 3);
    // The newest position is the present one, so it is dropped before each undo, which must then
    // restore the one before it.
    for (positions.removeLast(); !positions.isEmpty(); positions.removeLast()) {
        player.Undo();
        ASSERT_EQ(TablePlayer::Position(), positions.last());
        EXPECT_THAT(TablePlayer::Problems(), IsEmpty());
    }
    EXPECT_EQ(Table().numTurnDeck, 1);
    // One undo for the first draw, one for the ace and 18 for the taps.
    EXPECT_EQ(HandleUndo::undoCount, 20);
}

TEST_F(Play, TheClockRunsAndTimeCostsPointsButNeverBelowZero) {
    // Deals again because SetUp stopped the timer that takes the points.
    player.Open({.deal = kDeal});
    game.Wait(6);
    EXPECT_EQ(Table().points, 0);
    player.TapCard("cuori1");
    game.Wait(10);
    // The ace earned 10 and the following ten seconds cost 2. The first six had nothing to take
    // from, and the clock shows both waits together.
    EXPECT_EQ(Table().points, 8);
    EXPECT_EQ(Table().layoutTable->textMeshTime->GetText(), "Time: 00:16");
}

class RandomTablePlay : public testing::TestWithParam<int> {};

// Seeds 1 to 6 pair each of the three speeds once with drawing one and once with drawing three.
// Seeds 3 and 6 also use the short 4:3 screen.
TEST_P(RandomTablePlay, KeepsTheTableInOrderAndAlwaysGivesInputBack) {
    const auto seed = quint32(GetParam());
    test::SignedInGame game({.screen = {360, seed % 3 == 0 ? 480 : 720}, .seed = seed});
    TablePlayer player(game);
    // The speed is a static value shared by all tables, so it is set once the game exists and
    // before the deal begins.
    CSetLayout::GLOBAL_ANIMATION_SPEED = CSetLayout::SPEEDS.at(seed % 3);
    player.Open({.drawThree = seed % 2 == 0});
    player.PlayAtRandom(600, seed);
    // Guards against a run in which no move was ever made, which would prove nothing.
    EXPECT_FALSE(TablePlayer::Table().handleUndo->movList.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTablePlay, testing::Range(1, 7), testing::PrintToStringParamName());

} // namespace
