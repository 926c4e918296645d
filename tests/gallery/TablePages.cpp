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
    test::SignedInGame game(gallery.setup);
    TablePlayer player(game);
    for (int turn = 0; turn < 2; ++turn) {
        player.Open({.deal = test::kQuickDeal});
        player.Win();
        game.Wait(1.74);
        gallery.ShootOnce(game, "table-win");
        game.Turn(5);
    }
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
