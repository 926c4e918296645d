// How one screen gives way to another, within a scene and from one scene to the next.
#include "engine/Preferences.h"
#include "engine/Scenes.h"
#include "foundation/UserLocalData.h"
#include "foundation/menus/HandleTransitionsMenu.h"
#include "foundation/menus/UI_Root.h"
#include "modes/start/GameSelectMenu.h"
#include "modes/start/StartMenu.h"
#include "monetisation/coins/CoinsBar.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

/// How far apart two pictures are, as the mean difference of a channel, 0 to 255.
double Distance(const QImage& one, const QImage& other) {
    // Both pictures are brought to the same 48 by 48 pixels, whatever their size or shape, so they
    // can be compared point by point. That gives 48 * 48 * 3 = 6912 channel differences to
    // average; black against white yields 255.
    constexpr int kSide = 48;
    const QImage a = one.scaled(kSide, kSide).convertToFormat(QImage::Format_RGB32);
    const QImage b = other.scaled(kSide, kSide).convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
        }
    }
    return sum / (kSide * kSide * 3);
}

// Scene coordinates make the bars of two menus comparable, since each bar's own position is
// relative to its parent. The menu must contain a CoinsBar.
QPointF CoinsBarOn(const Menu& menu) {
    return menu.findChild<CoinsBar*>()->mapToScene(QPointF());
}

double Between(QPointF from, QPointF to) {
    return QLineF(from, to).length();
}

} // namespace

TEST(ScreenChange, AScreenStaysWholeUnderTheOneThatComesOverItEitherWay) {
    test::SignedInGame game;
    UI_Root& root = game.Root();
    // The second change starts where the first one ends, so the order of the pairs matters.
    const std::pair<Menu*, Menu*> changes[] = {{root.gameSelectMenu, root.startMenu},
                                               {root.startMenu, root.gameSelectMenu}};
    for (const auto& [coming, going] : changes) {
        const QPointF barBefore = CoinsBarOn(*going);
        root.handleTransitions->OpenCloseTransitions(coming, going);
        double leastUnder = 1;
        double comingMidway = 0;
        QPointF barMidway;
        // Ends when the old screen is hidden, or after 60 frames so that a stuck transition fails
        // the checks below instead of hanging. If the screen vanished before frame 3, comingMidway
        // would stay 0 and fail too.
        for (int frame = 0; frame < 60 && going->isVisible(); ++frame) {
            leastUnder = std::min(leastUnder, going->opacity());
            if (frame == 3) {
                comingMidway = coming->opacity();
                barMidway = CoinsBarOn(*coming);
            }
            game.Step();
        }
        // The one bar glides from the old screen's place to the new one's.
        const QPointF barAfter = CoinsBarOn(*coming);
        EXPECT_GT(Between(barBefore, barAfter), 10);
        EXPECT_GT(Between(barMidway, barAfter), 2);
        // The two legs add up to the whole way only if the midway point lies on the straight line
        // between the ends; a detour would make the sum larger.
        EXPECT_NEAR(Between(barBefore, barMidway) + Between(barMidway, barAfter), Between(barBefore, barAfter), 1);
        EXPECT_EQ(leastUnder, 1) << qPrintable(going->idMenu);
        EXPECT_GT(comingMidway, 0.2);
        EXPECT_LT(comingMidway, 1);
        EXPECT_FALSE(going->isVisible());
        EXPECT_EQ(test::CurrentMenuId(), coming->idMenu);
    }
}

TEST(ScreenChange, TheTableFadesOutOverTheMenusItLeavesFor) {
    test::SignedInGame game;
    test::TablePlayer(game).Open();
    const QImage table = game.Picture();
    engine::LoadScene("mainMenu");
    // One frame is enough to catch the start of the fade, when the picture must still be nearly
    // all table.
    game.Step();
    const QImage first = game.Picture();
    game.Wait(0.1);
    const QImage midway = game.Picture();
    game.Wait(0.5);
    const QImage menus = game.Picture();

    // The two ends have to look clearly different, or the comparisons below would prove nothing.
    EXPECT_GT(Distance(table, menus), 20);
    // If the first frame is 40 away from the menus, it must be less than 10 away from the table.
    EXPECT_LT(Distance(first, table), Distance(first, menus) / 4);
    EXPECT_GT(Distance(midway, table), Distance(first, table));
    // With the same 40, the midway picture must still be more than 5 away from the finished menus,
    // which rules out a sudden cut.
    EXPECT_GT(Distance(midway, menus), Distance(first, menus) / 8);
    EXPECT_FALSE(game.Shows("Curtain"));
}

TEST(ScreenChange, ATutorialThatIsClosedFadesAwayOverTheTable) {
    test::SignedInGame game;
    test::TablePlayer player(game);
    // Has to happen before the table is loaded, so that the game takes this for the player's first
    // time and shows the tutorial.
    engine::Prefs().DeleteKey(UserLocalData::KEY_SHUFFLE_FIRST_TIME);
    player.Load({});
    game.WaitFor("Tutorial");
    game.Wait(0.5);
    const QImage open = game.Picture();
    // Waits no time after the click, so the single Step that follows yields the first frame of the
    // fade.
    game.Click("Tutorial/btGotIt", 0);
    game.Step();
    const QImage first = game.Picture();
    game.Wait(0.5);
    const QImage table = game.Picture();

    EXPECT_FALSE(game.Shows("Tutorial"));
    EXPECT_GT(Distance(open, table), 10);
    EXPECT_LT(Distance(first, open), Distance(first, table) / 4);
}
