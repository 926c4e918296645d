// Turning the screen (Ctrl+R) while the table is busy.
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"
#include "table/cards/CCard.h"

#include <gmock/gmock.h>

namespace {

using test::TablePlayer;
using testing::IsEmpty;

class TurnDuringPlay : public testing::Test {
protected:
    static GameManagerSolitaire& Table() { return TablePlayer::Table(); }
    static QString PlaceOf(const QString& card) { return Table().GetCardFromName(card)->position; }

    test::SignedInGame game;
    TablePlayer player{game};
};

TEST_F(TurnDuringPlay, EndsADragAndSendsTheCardsHomeThoughTheHandGoesOnToALegalPile) {
    // The nine of hearts fits on the ten of spades.
    player.Open({.deal = test::DealWith({{"stack1", {"cuori9"}}, {"stack2", {"picche10"}}})});
    // Held too briefly to lift the card, the touch would be a tap; held longer and moved, a drag.
    for (const double hold : {0.05, 0.3}) {
        SCOPED_TRACE(hold);
        player.WaitUntilReady();
        game.Press(TablePlayer::PointOnCard("cuori9"));
        game.Wait(hold);
        game.Move(TablePlayer::PointOnPlace("stack2"));
        game.Step(2);
        game.Turn(0);
        game.Step();
        EXPECT_FALSE(Table().isSelectedPhase());

        game.Wait(1);
        game.Move(TablePlayer::PointOnPlace("stack2"));
        game.Step(2);
        EXPECT_FALSE(Table().isSelectedPhase()) << "the card follows a hand that the turn took off";
        game.Release(TablePlayer::PointOnPlace("stack2"));
        game.Step(2);
        player.WaitUntilReady();
        EXPECT_EQ(PlaceOf("cuori9"), "stack1");
        EXPECT_EQ(Table().numMoves, 0);
        EXPECT_THAT(TablePlayer::Problems(), IsEmpty());
    }

    player.DragCard("cuori9", "stack2");
    EXPECT_EQ(PlaceOf("cuori9"), "stack2");
}

} // namespace
