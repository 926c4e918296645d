/*
 * Checks how the table is laid out, from the parsed text to the finished picture. The first three
 * tests feed layout lines, atlas lines and screen ratios straight to the parsers and formulas. The
 * rest deal real games on eight screen heights, project places, cards, counters and buttons to
 * pixels, and expect no two areas to overlap and none to leave the screen. The hand is a global
 * flag, so the steps that flip it must come in pairs.
 */
#include "engine/Screen.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/CGlobals.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"
#include "table/cards/CCard.h"
#include "table/cards/Place.h"
#include "table/layout/CSetLayoutSolitaire.h"
#include "table/layout/TextMeshTable.h"

#include <QQuickItem>
#include <gmock/gmock.h>

namespace {

using test::TablePlayer;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(LayoutFile, ReadsPositionsScalesAndTheScreen) {
    CLayoutLoader loader;
    // A line needs a name, a bar and values; the commented stack6 and "no values" leave no record.
    // One number is no position, so deck stays at the origin, while an unreadable number counts as
    // 0 and its neighbour still holds: "x;3" gives (0, 3, 0).
    loader.ProcessData("screen=1080;1920\r\n// stack6|0.1;0.2\r\n\r\nstack0|pos=0.1;0.8\r\nopenCard| 1e-1 ;-2;10|more\n"
                       "card|sc=0.3;0.4\ndeck|0.5\ncuori|x;3\nno values");
    EXPECT_EQ(loader.ScreenSize, QSizeF(1080, 1920));
    EXPECT_THAT(loader.layoutData.keys(), testing::UnorderedElementsAre("stack0", "openCard", "card", "deck", "cuori"));
    EXPECT_TRUE(loader.Record("stack0").position == QVector3D(0.1f, 0.8f, 0));
    EXPECT_TRUE(loader.Record("openCard").position == QVector3D(0.1f, -2, 10));
    EXPECT_TRUE(loader.Record("card").scale == QVector3D(0.3f, 0.4f, 1));
    EXPECT_TRUE(loader.Record("deck").position == QVector3D(0, 0, 0));
    EXPECT_TRUE(loader.Record("cuori").position == QVector3D(0, 3, 0));
    EXPECT_THROW(loader.Record("stack6"), std::runtime_error);
}

TEST(CardAtlas, ListsTheCardsAndSkipsWhatIsMalformed) {
    // Pixels become fractions of a 2048 by 1024 atlas, with v counted from the bottom: cuori1 is
    // 256/1024 = 0.25 high and starts at 1 - 0.25 = 0.75. The fractional 12.5 reads as 0. The back
    // gets an area but is not listed as a card.
    CCard::buildCardsDictionary("cuori1 = 0 0 256 256\n\nback=0 0 2048 1024\nnothing\na=b=c\nfiori2=12.5 512 512 512",
                                true);
    EXPECT_THAT(CCard::cardsName, ElementsAre("cuori1", "fiori2"));
    EXPECT_EQ(CCard::cardsUV["cuori1"], QRectF(0, 0.75, 0.125, 0.25));
    EXPECT_EQ(CCard::cardsUV["fiori2"], QRectF(0, 0, 0.25, 0.5));
    EXPECT_EQ(CCard::cardsUV["back"], QRectF(0, 0, 1, 1));
}

TEST(ScreenShape, GivesEachFamilyOfScreensItsCardSizeAndCamera) {
    const struct {
        float longRatio;
        bool isPortrait;
        float correction;
        float fieldOfView;
    } cases[] = {{4 / 3.f, true, 1.444f, 66.5f}, {16 / 9.f, true, 1.141f, 60},  {2, true, 1, 60},
                 {2.4f, true, 0.792f, 60},       {4 / 3.f, false, 0.6975f, 56}, {1.6f, false, 0.831f, 60},
                 {16 / 9.f, false, 0.9375f, 60}, {20 / 9.f, false, 1.115f, 60}, {2.4f, false, 1.083f, 58.3f}};
    for (const auto& each : cases) {
        const ScreenShape shape{each.isPortrait, each.longRatio, 1 / each.longRatio};
        // Deviation is measured from 1:2 upright and 2:1 on its side, so the upright ratio of 2
        // needs a correction of exactly 1.
        const float deviation = shape.DeviationFrom(each.isPortrait ? QSizeF(1, 2) : QSizeF(2, 1));
        EXPECT_NEAR(shape.CorrectionRatio(deviation), each.correction, 0.001) << each.longRatio;
        EXPECT_EQ(shape.FieldOfView(), each.fieldOfView) << each.longRatio;
    }
}

QRectF AreaOnScreen(const world::Graphic& graphic) {
    const QSizeF screen = engine::Screen::Current().Size();
    const auto corner = [&](QPointF local) {
        const QVector3D point = graphic.Position() + QVector3D(local) * graphic.WorldScale();
        // Depth is dropped before projecting, so a graphic is measured as if it lay in the plane z
        // = 0. Viewport y grows upwards and pixels grow downwards: on a 360 by 640 screen (0.5,
        // 0.75) becomes (180, 160).
        const QPointF viewport = world::Camera::Main().WorldToViewport({point.x(), point.y(), 0}).toPointF();
        return QPointF(viewport.x() * screen.width(), (1 - viewport.y()) * screen.height());
    };
    // The flip of y swaps top and bottom, which would leave a negative height without normalizing.
    return QRectF(corner(graphic.LocalRect().topLeft()), corner(graphic.LocalRect().bottomRight())).normalized();
}

/// Everything that the player must see whole: each place with its cards, the counters and the buttons.
QStringList OverlapsAndCuts(const test::Game& game) {
    QMap<QString, QRectF> areas;
    for (const Place* place : engine::FindAll<Place>()) {
        // An empty place with a hidden placeholder keeps a null area, which is neither cut off nor
        // overlapping.
        areas[place->objectName()] = place->placeholder->IsActiveSelf() ? AreaOnScreen(*place->placeholder) : QRectF();
        for (const CCard* card : place->Children<CCard>())
            areas[place->objectName()] |= AreaOnScreen(*card->findChild<world::Graphic*>("front"));
    }
    for (const TextMeshTable* text : engine::FindAll<TextMeshTable>())
        areas[text->objectName()] = AreaOnScreen(*text);
    QStringList buttons{"TopMenu/backButton", "TopMenu/menuButton"};
    for (const char* action : {"Undo", "Suggestion", "Restart", "NewGame", "Magnetic", "Shuffle"})
        buttons << TablePlayer::BarButton(action);
    for (const QString& button : std::as_const(buttons))
        areas[button] = game.Item(button).mapRectToItem(&game.Item(""), game.Item(button).boundingRect());

    QStringList faults;
    for (auto one = areas.cbegin(); one != areas.cend(); ++one) {
        if (!one->isNull() && !QRectF({}, engine::Screen::Current().Size()).contains(*one))
            faults << one.key() + " is cut off";
        // Starting behind the first area compares each pair once. Areas that merely touch do not
        // intersect.
        for (auto other = std::next(one); other != areas.cend(); ++other) {
            if (one->intersects(*other))
                faults << one.key() + " overlaps " + other.key();
        }
    }
    return faults;
}

class OnEveryScreen : public testing::TestWithParam<int> {
protected:
    /// Tries both orientations and both hands, as the table is built and as a change of hand leaves it.
    void ExpectEverythingFits() {
        // The eight steps reach each pairing of hand and orientation twice, once by a change of
        // hand and once by a turn, and end where they began.
        for (const char* step : {"hand", "hand", "turn", "hand", "turn", "turn", "hand", "turn"}) {
            if (step == QString("turn")) {
                game.Turn(1);
            } else {
                CGlobals::RIGHT_HAND = !CGlobals::RIGHT_HAND;
                TablePlayer::Table().layoutTable->ChangeLayoutHand();
            }
            player.WaitUntilReady();
            EXPECT_THAT(OverlapsAndCuts(game) + TablePlayer::Problems(), IsEmpty())
                << "after " << step << ", right hand " << CGlobals::RIGHT_HAND << ", landscape "
                << engine::Screen::Current().IsLandscape();
        }
    }

    test::SignedInGame game{{.screen = {360, GetParam()}, .locale = "de_DE"}};
    TablePlayer player{game};
};

TEST_P(OnEveryScreen, TheLongestPileAndTheFanFit) {
    player.Open({.deal = test::kLongestPileDeal});
    player.BuildLongestPile();
    player.TapStock();
    // Six covered cards and a run from king to ace make 19; a shorter pile would prove too little.
    ASSERT_EQ(TablePlayer::Cards("stack6").size(), 19);
    ExpectEverythingFits();

    player.Open({.drawThree = true});
    player.TapStock();
    ExpectEverythingFits();
}

INSTANTIATE_TEST_SUITE_P(Heights, OnEveryScreen, testing::Values(480, 540, 576, 640, 720, 780, 800, 864),
                         testing::PrintToStringParamName());

} // namespace
