/*
 * Plays whole games and delivers messages through the server calls, so that the game finds them
 * when it next fetches its account.
 */
#include "support/Community.h"

#include "support/ServerPlayer.h"
#include "support/ServerProbe.h"

namespace test {

void WinSingle(const Player& player, int points, const QString& drawMode) {
    const QJsonObject deal = player.Data("SEND_SEQUENCE_TO_CLIENT", {{"level", 1}, {"OPTION_CARDS", drawMode}});
    // The score is built from the deal that the server has just handed out, so the deal must be
    // asked for first. The match time it claims is spent before it is sent.
    const QJsonObject win = ServerPlayer::WinningScore(deal, points, drawMode);
    Player::SpendPlaying(win["TIME_MATCH"].toInt());
    player.Call("SCORE", win);
}

void WinGames(const Player& player, int points, const QString& drawMode) {
    constexpr int kMostPerGame = 2000;
    // For example, 4,500 points become games of 2,000, 2,000 and 500. As the comparison is strict,
    // exactly 2,000 stays one game and no empty game follows; 0 points still play one.
    for (; points > kMostPerGame; points -= kMostPerGame)
        WinSingle(player, kMostPerGame, drawMode);
    WinSingle(player, points, drawMode);
}

Player AddWinner(Game& game, const QString& name, const QString& country, int points, const QString& drawMode) {
    Player player(game, name);
    player.Call("ChangeUserDetailsRequest", {{"scriptData", QJsonObject{{"changeCountry", country}}}});
    WinGames(player, points, drawMode);
    return player;
}

void FetchAccount(Game& game) {
    UI_Root::Current()->UpdateAndParseUserDetails(/*checkMessages=*/true);
    game.Wait(0.7);
}

QString DeliverMessage(Game& game, const QJsonObject& data) {
    const QString id = ServerProbe::InGame().AddMessage(data);
    FetchAccount(game);
    return id;
}

void ShowPopUpMessage(Game& game) {
    UI_Root::Current()->CheckShowPopUpMessage();
    game.Wait(Driver::kSettleSeconds);
}

} // namespace test
