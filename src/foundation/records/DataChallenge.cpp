/*
 * Builds a match record in steps: the constructor takes the match and works out its result from
 * the scores, and two setters add the opponent and the deal afterwards.
 */
#include "foundation/records/DataChallenge.h"

namespace {

// Judged from the player's side: 120 to 90 gives kWon, 90 to 120 gives kLost, and equal scores
// give kDrawn, 0 to 0 included.
int ResultOf(int scorePlayer, int scoreOpponent) {
    if (scorePlayer == scoreOpponent)
        return DataChallenge::kDrawn;
    return scorePlayer > scoreOpponent ? DataChallenge::kWon : DataChallenge::kLost;
}

} // namespace

// The result is worked out once, here; assigning a score later does not change it.
DataChallenge::DataChallenge(QString challengeId, qint64 dateMatch, bool gameInProgress, bool coinsCollected,
                             bool random, QString customState, int scorePlayer, int scoreOpponent, bool gameStarted)
    : challengeId(std::move(challengeId)), dateMatch(dateMatch), stateResult(ResultOf(scorePlayer, scoreOpponent)),
      scorePlayer(scorePlayer), scoreOpponent(scoreOpponent), coinsCollected(coinsCollected), gameStarted(gameStarted),
      gameInProgress(gameInProgress), random(random), customState(std::move(customState)) {}

void DataChallenge::SetDataOpponent(const QString& id, const QString& name, const QString& country,
                                    const QString& avatar, bool isOnline, int botNumber) {
    idOpponent = id;
    displayName = name;
    idCountry = country;
    nameAvatar = avatar;
    opponentIsOnline = isOnline;
    botPlayerNum = botNumber;
}

void DataChallenge::SetDataSequenceCards(const QString& deal, int level, const QString& id) {
    cards = deal;
    levelSeq = level;
    idSeq = id;
}
