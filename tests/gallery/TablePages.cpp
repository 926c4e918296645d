#include "foundation/CGlobals.h"
#include "gallery/Gallery.h"
#include "modes/daily/DayChallengeMenu.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"

#include <QJsonObject>

namespace {

using test::TablePlayer;

/// The table takes a moment longer than a menu to follow a turn of the screen.
void ShootBothWays(const test::Gallery& gallery, test::Game& game, const QString& name) {
    for (int turn = 0; turn < 2; ++turn) {
        gallery.ShootOnce(game, name);
        game.Turn(1.2);
    }
}

/// Wins the quick deal twice and hands each won table to `shoot`, which ends with the screen turned, so that the second
/// game is won the other way up.
template <class Shoot>
void ShootWinsBothWays(const test::Gallery& gallery, Shoot shoot) {
    test::SignedInGame game(gallery.setup);
    TablePlayer player(game);
    for (int turn = 0; turn < 2; ++turn) {
        player.Open({.deal = test::kQuickDeal});
        player.Win();
        shoot(game);
    }
}

void ShootGames(const test::Gallery& gallery, const QString& suffix) {
    test::SignedInGame game(gallery.setup);
    TablePlayer player(game);
    CGlobals::RIGHT_HAND = suffix.isEmpty();
    player.Open();
    ShootBothWays(gallery, game, "table-deal" + suffix);

    player.Open({.deal = test::kLongestPileDeal});
    player.BuildLongestPile();
    game.Wait(2);
    ShootBothWays(gallery, game, "table-longest" + suffix);

    player.Open({.drawThree = true});
    const solver::Line line = player.WinningLine();
    for (std::size_t move = 0; move < line.size() / 3 || TablePlayer::Cards("openCard").size() < 3; ++move)
        player.Play(line.at(move));
    game.Wait(2);
    ShootBothWays(gallery, game, "table-fan" + suffix);
}

} // namespace

GALLERY_PAGE(table_right_hand) {
    ShootGames(gallery, "");
}

GALLERY_PAGE(table_left_hand) {
    ShootGames(gallery, "-left");
}

GALLERY_PAGE(table_win) {
    ShootWinsBothWays(gallery, [&](test::Game& game) {
        game.Wait(1.74);
        gallery.ShootOnce(game, "table-win");
        game.Turn(5);
    });
}

// The screen turned while a card was carried: it lies at home again, and the hand that still holds on carries nothing.
GALLERY_PAGE(table_turn_in_drag) {
    test::SignedInGame game(gallery.setup);
    TablePlayer player(game);
    player.Open({.deal = test::kQuickDeal});
    for (int turn = 0; turn < 2; ++turn) {
        player.WaitUntilReady();
        const QPointF card = TablePlayer::PointOnCard(TablePlayer::Cards("stack3").last());
        game.Press(card);
        game.Wait(0.3);
        game.Move(card + QPointF(60, 120));
        game.Step(2);
        game.Turn(1.2);
        game.Move(card + QPointF(-60, 40));
        game.Step(2);
        gallery.ShootOnce(game, "table-turn-in-drag");
        game.Release(card);
        game.Step();
    }
}

// The screen turned during the celebration: the result opens over rings of the new shape.
GALLERY_PAGE(table_win_turned) {
    ShootWinsBothWays(gallery, [&](test::Game& game) {
        game.Wait(1.8);
        game.Turn(0.1);
        game.WaitFor("popUpEndGameSingle");
        game.Wait(0.1);
        gallery.ShootOnce(game, "table-win-turned");
    });
}

GALLERY_PAGE(table_modes) {
    test::SignedInGame game(gallery.setup);
    TablePlayer player(game);
    DayChallengeMenu::strDateFormat = "  10  MARCH 2026";
    const std::pair<ZR::TypeGame, const char*> modes[] = {{ZR::TypeGame::CHALLENGE_DAY, "table-day"},
                                                          {ZR::TypeGame::MULTIPLAYER, "table-match"}};
    for (const auto& [type, name] : modes) {
        player.Open({.type = type, .deal = test::kQuickDeal});
        ShootBothWays(gallery, game, name);
    }
}

GALLERY_PAGE(table_moments) {
    test::SignedInGame game(gallery.setup);
    TablePlayer player(game);
    player.Open({.deal = test::DealWith({{"stack0", {"cuori3"}},
                                         {"stack1", {"fiori5"}},
                                         {"stack2", {"cuori7"}},
                                         {"stack3", {"picche9"}},
                                         {"stack4", {"cuori11"}},
                                         {"stack5", {"fiori13"}},
                                         {"stack6", {"quadri3"}},
                                         {"deck", {"picche1"}}})});
    player.PressBar("Suggestion");
    game.Wait(0.4);
    gallery.ShootOnce(game, "table-moments");
    game.Turn(1.2);
    player.TapStock();
    player.TapCard("picche1");
    game.Tap(TablePlayer::PointOnPlace("deck"));
    game.Step(1);
    gallery.ShootOnce(game, "table-moments");
    game.Back();
    gallery.Shoot(game, "table-exit");
}

// An old player sees the banner: below the action bar in portrait, above the cards in landscape.
GALLERY_PAGE(table_banner) {
    gallery.setup.settings.insert("remoteConfig", QJsonObject{{"THRESHOLD_OLD_PLAYER", 0}});
    test::SignedInGame game(gallery.setup);
    TablePlayer player(game);
    player.Open({.deal = test::kLongestPileDeal});
    player.BuildLongestPile();
    game.Wait(2);
    ShootBothWays(gallery, game, "table-banner");
}

// The result of a won game in the shape it was won in, and after a turn while it is open: the rings lie behind it.
GALLERY_PAGE(table_win_result) {
    ShootWinsBothWays(gallery, [&](test::Game& game) {
        game.WaitFor("popUpEndGameSingle");
        game.Wait(1.5);
        gallery.ShootOnce(game, "table-win-result");
        game.Turn(1.2);
        gallery.ShootOnce(game, "table-win-result-turned");
    });
}
