/*
 * Shows the menus that involve other players: matches, matchmaking, friends, the player card and
 * the chat. The matches and friends pages shoot the empty menus first, then let a crowd of made-up
 * players act through the test helpers and shoot the same menus filled. Matchmaking steers the
 * backend instead, and the player card is fed a record written by hand. Pages address the crowd by
 * index, so its order matters.
 */
#include "foundation/records/DataOtherPlayer.h"
#include "gallery/Gallery.h"
#include "social/chat/ChatMenu.h"
#include "support/Opponents.h"
#include "support/SignedInGame.h"

namespace {

using test::Player;

// Callers rely on the positions: 1 and 4 are offline, and 7 is the one that the friends page
// searches for. Append new people at the end.
std::vector<Player> Crowd(test::Game& game) {
    const QList<std::array<QString, 3>> people{
        {"Giulia", "newAvatar_04", "IT"},    {"Maximiliane von Hohenau", "newAvatar_21", "DE"},
        {"Kenji", "newAvatar_09", "JP"},     {"Amélie", "newAvatar_17", "FR"},
        {"Thiago_88", "newAvatar_30", "BR"}, {"Queen of Hearts", "newAvatar_38", "GB"},
        {"Mateo", "newAvatar_26", "ES"},     {"Marta", "newAvatar_44", "PL"}};
    std::vector<Player> crowd;
    for (const auto& [name, avatar, country] : people)
        crowd.push_back(test::Person(game, name, avatar, country));
    crowd[1].GoOffline();
    crowd[4].GoOffline();
    return crowd;
}

} // namespace

GALLERY_PAGE(matches) {
    test::SignedInGame game(gallery.setup);
    game.Open(game.Root().multiSelectionMenu);
    game.Wait(0.5);
    gallery.Shoot(game, "matches-lobby-empty");
    game.Click("btMatchComplete", 1);
    gallery.Shoot(game, "matches-finished-empty");
    game.Back(1);

    // The crowd comes only after the empty pictures, since its matches would fill both lists.
    const Player self = Player::Self(game);
    const std::vector<Player> crowd = Crowd(game);
    // The player's score stands first. Against crowd[0] to crowd[5] this gives a loss, a win, a
    // draw at 760, a win, a loss and a close win.
    const QList<std::pair<int, int>> scores{{980, 1420}, {4210, 3875}, {760, 760},
                                            {3310, 95},  {120, 2640},  {5125, 4980}};
    for (int index = 0; index < scores.size(); ++index)
        test::FinishMatch(self, scores[index].first, crowd[index], scores[index].second);
    // Five open matches in different states: one with the player's score of 2150 already in, a
    // challenge sent, a match just begun, a challenge received, and another match just begun.
    test::PostScore(self, test::StartMatch(self, crowd[4]), 2150);
    test::Challenge(self, crowd[3].Id());
    test::StartMatch(self, crowd[2]);
    test::Challenge(crowd[1], self.Id());
    test::StartMatch(self, crowd[0]);
    game.Wait(1);
    gallery.Shoot(game, "matches-lobby");

    game.Click("btMatchComplete", 1);
    gallery.Shoot(game, "matches-finished");
    // Rows are picked by position, so the list of scores above decides which result opens here and
    // at row 3. Changing that list can make the pictures belie their names.
    game.Click("MatchCompleteRow[2]/imgButton");
    gallery.Shoot(game, "matches-won");
    game.Click("btCollect", 4);
    gallery.Shoot(game, "matches-collected");
    game.Back();
    game.Click("MatchCompleteRow[3]/imgButton");
    gallery.Shoot(game, "matches-lost");
}

GALLERY_PAGE(matchmaking) {
    test::SignedInGame game(gallery.setup);
    game.Open(game.Root().multiSelectionMenu);
    game.Wait(0.5);
    // Silenced before the click, so that the search finds nobody and runs on until the close
    // button appears.
    game.Backend().Silent("MatchmakingRequest");
    game.Click("btRandom", 1);
    gallery.Shoot(game, "matchmaking-search");
    game.WaitFor("closeButton", 60);
    game.Wait(0.5);
    gallery.Shoot(game, "matchmaking-failed");

    // The backend must answer again before the second search, which is meant to find an opponent.
    game.Backend().Restore();
    game.Click("closeButton");
    game.Click("btRandom");
    // Both ways up before the versus, which comes a second after the opponent shows.
    game.WaitUntil(
        "the opponent", [&] { return game.Shows("imgOpponent"); }, 60);
    // Shoot would take a second for each turn and miss the moment. Here the two waits come to 0.6
    // seconds, and two turns of no length bring the screen back to portrait.
    for (int side = 0; side < 2; ++side) {
        game.Wait(0.3);
        gallery.ShootOnce(game, "matchmaking-announced");
        game.Turn(0);
    }
    game.WaitFor("imgFlagOpponent");
    game.Wait(1);
    gallery.Shoot(game, "matchmaking-found");
}

GALLERY_PAGE(friends) {
    test::SignedInGame game(gallery.setup);
    game.Open(game.Root().friendsPlayerMenu);
    game.Wait(0.5);
    gallery.Shoot(game, "friends-empty");
    game.Click("btRequests", 1);
    gallery.Shoot(game, "friends-requests-empty");

    const Player self = Player::Self(game);
    const std::vector<Player> crowd = Crowd(game);
    // Friendships are made with crowd[2] to crowd[5] and crowd[0]. Players 1 and 6 only ask, so
    // they fill the list of requests instead.
    for (int index = 5; index >= 2; --index)
        test::Befriend(crowd[index], self);
    test::Befriend(self, crowd[0]);
    test::AskFriendship(crowd[1], self.Id());
    test::AskFriendship(crowd[6], self.Id());
    game.Wait(0.5);
    game.Click("FriendsPlayerMenu/btFriends", 1);
    gallery.Shoot(game, "friends-list");
    game.Click("btRequests", 1);
    gallery.Shoot(game, "friends-requests");

    game.Click("FriendsPlayerMenu/btFriends", 1);
    // The name of crowd[7] begins with the search text, so the search can turn up somebody whom
    // the player has already asked.
    test::AskFriendship(self, crowd[7].Id());
    game.Type("ifSearch", "Mar");
    game.Click("btSearch", 1);
    gallery.Shoot(game, "friends-search");
}

GALLERY_PAGE(playerCard) {
    test::SignedInGame game(gallery.setup);
    // Filled in by hand, so the card needs no matches played. The two head-to-head shares should
    // add up to 100, here 63 and 37.
    DataOtherPlayer player;
    player.displayName = "Maximiliane von Hohenau";
    player.idCountry = "DE";
    player.nameAvatar = "newAvatar_21";
    player.playerCoins = 12480;
    player.gamePlayed_1 = 1342;
    player.gamesCompleted_1 = 64;
    player.gamePlayed_3 = 217;
    player.gamesCompleted_3 = 38;
    player.gamePlayed_Multi = 156;
    player.playersChallenged_Multi = 43;
    player.percOpponentMulti = 57;
    player.gamesPlayedVs = 8;
    player.percPlayer = 63;
    player.percOpponentVS = 37;
    game.Root().CreatePopUp(UI_Root::TemplatePopUpOtherStatsPlayer, "PopUpOtherPlayerStats", player);
    game.Wait(0.5);
    // The same word names the tab's button and the picture: "Single" clicks btSingle and saves
    // playerCard-Single.
    for (const QString tab : {"HeadToHead", "Single", "Multiplayer"}) {
        game.Click("bt" + tab);
        gallery.Shoot(game, "playerCard-" + tab);
    }
}

GALLERY_PAGE(chat) {
    test::SignedInGame game(gallery.setup);
    // The cast is not checked at run time, so the layout named here must create a ChatMenu. The
    // reference is kept because the loop calls RecevedMessage on it after each line.
    auto& chat =
        static_cast<ChatMenu&>(*game.Root().InstantiateMenu("ChatMenuLayout", "CanvasChatMenu", {}, true, false));
    game.Wait(0.5);
    for (const QString line : {"Hi!", "That last king was buried under everything. One more round?"}) {
        game.Type("inputText", line);
        game.Click("btSend");
        chat.RecevedMessage();
        game.Wait(0.5);
    }
    gallery.Shoot(game, "chat");
}
