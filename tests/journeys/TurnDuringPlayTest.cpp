// Turning the screen (Ctrl+R) while the table is busy: in the middle of a drag, and during the celebration of a win.
#include "engine/Screen.h"
#include "engine/world/Camera.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"
#include "table/cards/CCard.h"
#include "table/layout/CSetLayoutSolitaire.h"

#include <QQuickItem>

#include <gmock/gmock.h>

namespace {

using test::TablePlayer;
using testing::IsEmpty;

class TurnDuringPlay : public testing::Test {
protected:
    static GameManagerSolitaire& Table() { return TablePlayer::Table(); }
    static QString PlaceOf(const QString& card) { return Table().GetCardFromName(card)->position; }
    static std::vector<QPointF> CornersOnScreen(const CCard& card) {
        const QSize screen = engine::Screen::Current().Size();
        std::vector<QPointF> corners;
        for (const QVector3D corner :
             {QVector3D(-1, -1, 0), QVector3D(-1, 1, 0), QVector3D(1, -1, 0), QVector3D(1, 1, 0)}) {
            const QVector3D point = card.Position() + card.Rotation().rotatedVector(corner * card.WorldScale() / 2);
            const QVector3D viewport = world::Camera::Main().WorldToViewport(point);
            corners.emplace_back(viewport.x() * screen.width(), (1 - viewport.y()) * screen.height());
        }
        return corners;
    }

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

TEST_F(TurnDuringPlay, DuringTheCelebrationFormsTheRingsForTheNewShapeAndFadesWhatShowsAroundTheResult) {
    constexpr double kRingsFormed = 1.8;
    player.Open({.deal = test::kQuickDeal});
    player.Win();
    game.Wait(kRingsFormed);
    // The screen is held upright until the result opens.
    game.Turn(0.1);
    ASSERT_FALSE(engine::Screen::Current().IsLandscape());

    game.WaitUntil("the result", [&] { return game.Shows("popUpEndGameSingle"); });
    ASSERT_TRUE(engine::Screen::Current().IsLandscape());
    // The hearts make the outer ring, which in landscape lies around the point 0.3 above the middle.
    const QVector3D centre(0, 0.3f, 0);
    for (const CCard* card : *Table().GetListSeed("cuori"))
        EXPECT_NEAR(card->Position().distanceToPoint(centre), 3.7f, 0.01f) << card->cardName.toStdString();

    // The rings stay as they are behind the result, but no card shows around it, in either shape.
    for (const bool isLandscape : {true, false}) {
        SCOPED_TRACE(isLandscape);
        if (engine::Screen::Current().IsLandscape() != isLandscape)
            game.Turn(1.2);
        game.Wait(0.5);
        const QQuickItem& panel = game.Item("popUpEndGameSingle/PrizeFrame/card");
        const QRectF covered = panel.mapRectToScene(panel.boundingRect());
        int hidden = 0;
        for (const CCard* card : std::as_const(Table().layoutTable->cardsList)) {
            if (card->Opacity() == 0) {
                ++hidden;
                continue;
            }
            for (const QPointF corner : CornersOnScreen(*card))
                EXPECT_TRUE(covered.contains(corner))
                    << card->cardName.toStdString() << " shows at " << card->Opacity();
        }
        EXPECT_GT(hidden, 0) << "on this shape the outer ring reaches past the result";
        EXPECT_LT(hidden, 52) << "what the result covers stays";
    }
}

TEST_F(TurnDuringPlay, EndsTheDragOfARunWhenAHeldScreenIsLetGoAndTurns) {
    // The nine of hearts lies on the ten of spades, and the two would fit on the jack of diamonds.
    player.GrantPowerUps(1);
    player.Open({.deal = test::DealWith({{"stack1", {"cuori9"}}, {"stack2", {"picche10"}}, {"stack3", {"quadri11"}}})});
    player.DragCard("cuori9", "stack2");
    const int moves = Table().numMoves;
    // The shuffle holds the screen the way it is, and lets the table be played a moment before it lets the screen go.
    player.PressBar("Shuffle");
    game.Wait(0.2);
    game.Turn(0);
    const bool wasLandscape = engine::Screen::Current().IsLandscape();
    game.WaitUntil("the table back", [&] { return Table().AcceptsInput(); });
    ASSERT_EQ(engine::Screen::Current().IsLandscape(), wasLandscape);

    game.Press(TablePlayer::PointOnCard("picche10"));
    game.Wait(0.3);
    game.Move(TablePlayer::PointOnPlace("stack3"));
    game.Step(2);
    ASSERT_TRUE(Table().isSelectedPhase());
    game.WaitUntil("the turn", [&] { return engine::Screen::Current().IsLandscape() != wasLandscape; });
    game.Step();
    EXPECT_FALSE(Table().isSelectedPhase());
    game.Wait(1);
    game.Move(TablePlayer::PointOnPlace("stack3"));
    game.Step(2);
    game.Release(TablePlayer::PointOnPlace("stack3"));
    player.WaitUntilReady();
    EXPECT_EQ(TablePlayer::Cards("stack2").mid(TablePlayer::Cards("stack2").size() - 2),
              QStringList({"picche10", "cuori9"}));
    EXPECT_EQ(Table().numMoves, moves);
    EXPECT_THAT(TablePlayer::Problems(), IsEmpty());
}

} // namespace
