/*
 * Proves that the deals shipped in the database can be won and that their statistics files match
 * them. Solve proposes a line of moves and LineWins replays it, so the proof rests on the replay
 * rather than on the solver's word. The replay tests at the end therefore try the game's rules on
 * the ordered deck, where the position of each card is known.
 */
#include "deals/DealPool.h"
#include "engine/Resources.h"
#include "solver/Game.h"
#include "solver/SimulatedPlayer.h"
#include "solver/Solver.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using solver::Draw;
using Kind = solver::Move::Kind;

class PreparedDeals : public testing::Test {
protected:
    // A deal that is absent or malformed makes value() throw, which fails the test at once instead
    // of passing on an empty deck.
    deals::Deck DeckOf(int level, int id) const { return deals::ParseDeal(pool.Find(level, id).value()).value(); }

    const deals::DealPool pool{engine::FindResource("RendelloDB", {"sqlite"})};
};

TEST_F(PreparedDeals, AllAreValidDistinctAndWinnableInBothDrawModes) {
    QSet<QString> distinct;
    for (int level = 1; level <= deals::kLevelCount; ++level) {
        for (int id = 0; id < deals::kDealsPerLevel; ++id) {
            const deals::Deck deck = DeckOf(level, id);
            distinct.insert(deals::FormatDeal(deck));
            for (const Draw draw : {Draw::One, Draw::Three}) {
                // When the solver finds nothing, the empty line takes its place, and a deal is not
                // won by playing no moves.
                EXPECT_TRUE(solver::LineWins(deck, draw, solver::Solve(deck, draw).value_or(solver::Line())))
                    << "level " << level << ", id " << id << ", draw " << static_cast<int>(draw);
            }
        }
    }
    // Equal deals collapse in the set, so this pins how many different ones the database holds.
    EXPECT_EQ(distinct.size(), 1996);
}

TEST_F(PreparedDeals, StatisticsBelongToTheDealsAndFallWithTheLevel) {
    // Starting at INT_MAX lets the first level pass the strict comparison at the end of the loop.
    std::pair easierLevelWins{INT_MAX, INT_MAX};
    for (int level = 1; level <= deals::kLevelCount; ++level) {
        SCOPED_TRACE(level);
        const QString text = engine::LoadText(QString("Sequences/stats/statsSeqs%1").arg(level)).value();
        const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), deals::kDealsPerLevel);

        const QStringList last = lines.last().split('#');
        const deals::Deck deck = DeckOf(level, last[0].mid(3).toInt());
        // Recomputing one deal per level ties the file to the database. It needs a repeatable
        // simulation: the same deck, draw mode and third argument must give exactly the stored
        // count. Fields 2 and 6 belong to draw three, 4 and 8 to draw one.
        EXPECT_EQ(last[2].toInt(), solver::CountSimulatedWins(deck, Draw::Three, last[6].toInt()));
        EXPECT_EQ(last[4].toInt(), solver::CountSimulatedWins(deck, Draw::One, last[8].toInt()));

        std::pair wins{0, 0};
        for (const QString& line : lines) {
            wins.first += line.section('#', 2, 2).toInt();
            wins.second += line.section('#', 4, 4).toInt();
        }
        // Both totals must fall strictly from one level to the next; a tie in either draw mode
        // fails.
        EXPECT_LT(wins.first, easierLevelWins.first);
        EXPECT_LT(wins.second, easierLevelWins.second);
        easierLevelWins = wins;
    }
}

deals::Card Named(const char* name) {
    return deals::ParseCardName(name).value();
}

// The proofs above are only as good as the replay. The ordered deck shows the Ace, 3, 6 and 10 of hearts, the 2 and 8
// of clubs and the 2 of diamonds, and has the King of spades on top of the stock.
TEST(Replay, RefusesIllegalMoves) {
    solver::Game game(deals::OrderedDeck(), Draw::One);
    // The rows are played on one game, so their order matters. Moving cuori1 empties pile 0, which
    // later takes the King. The same Ace then travels with fiori2 to pile 1, which uncovers
    // fiori1, and since it still lies on fiori2, that card cannot go to the foundation.
    const std::vector<std::tuple<solver::Move, bool, const char*>> moves{
        {{Kind::PileToFoundation, Named("cuori3"), 1}, false, "skips a value"},
        {{Kind::PileToPile, Named("cuori1"), 0, 6}, false, "same colour"},
        {{Kind::PileToPile, Named("cuori6"), 2, 5}, false, "two values apart"},
        {{Kind::PileToFoundation, Named("fiori1"), 4}, false, "covered"},
        {{Kind::PileToPile, Named("cuori1"), 0, 4}, true, "red Ace on black 2"},
        {{Kind::PileToPile, Named("cuori10"), 3, 0}, false, "no King on an empty pile"},
        {{Kind::WasteToPile, Named("picche13"), -1, 0}, false, "not turned yet"},
        {{Kind::TapStock}, true, "turns the King"},
        {{Kind::WasteToPile, Named("picche13"), -1, 0}, true, "King on an empty pile"},
        {{Kind::PileToPile, Named("fiori2"), 4, 1}, true, "a run, uncovering an Ace"},
        {{Kind::PileToFoundation, Named("fiori1"), 4}, true, "uncovered"},
        {{Kind::PileToFoundation, Named("fiori2"), 1}, false, "a run to a foundation"},
    };
    // The loop stops at the first wrong answer, because later rows assume the position that the
    // earlier ones leave.
    for (const auto& [move, isLegal, why] : moves)
        ASSERT_EQ(game.Play(move), isLegal) << why;
    EXPECT_FALSE(solver::LineWins(deals::OrderedDeck(), Draw::One, {}));
}

TEST(Replay, DrawThreeOffersEveryThirdCardInTheSameOrderOnEachPass) {
    solver::Game game(deals::OrderedDeck(), Draw::Three);
    // Taps add up across calls. The stock turns over as picche13 down to picche1, then quadri13
    // down to quadri3: 24 cards, or eight taps. One tap shows the 3rd card and five show the 15th,
    // quadri12; the ninth puts the waste back and leaves it empty.
    const auto topAfterTaps = [&](int taps) {
        while (taps-- > 0)
            game.Play({Kind::TapStock});
        return game.WasteTop();
    };
    EXPECT_EQ(topAfterTaps(1), Named("picche11"));
    EXPECT_EQ(topAfterTaps(4), Named("quadri12"));
    EXPECT_EQ(topAfterTaps(4), std::nullopt);
    // These are taps 2 and 7 of the second pass, showing the 6th and 21st cards. The order is
    // unchanged by the turnover.
    EXPECT_EQ(topAfterTaps(2), Named("picche8"));
    EXPECT_EQ(topAfterTaps(5), Named("quadri6"));
    // A red 7 would fit the fiori8 on pile 5, so its place below quadri6 is the sole reason for
    // refusal.
    EXPECT_FALSE(game.Play({Kind::WasteToPile, Named("quadri7"), -1, 5})) << "under the top of the waste";
}

} // namespace
