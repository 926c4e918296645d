// One match against another player, as the match lists show it.
#pragma once

#include <QString>

// Holds a match as plain public fields that callers may read and write directly. The full
// constructor fills the match and its result, while the opponent and the deal stay at their
// defaults until the two setters run. No field is checked against another, so whoever changes one
// must keep the rest in step.
struct DataChallenge {
    // Values of customState.
    static constexpr const char* ISSUED = "ISSUED";
    static constexpr const char* WAITING_OPPONENT = "WAITING_OPPONENT";
    static constexpr const char* PLAY = "PLAY";
    static constexpr const char* RECEIVED = "RECEIVED";
    static constexpr const char* COMPLETE = "COMPLETE";

    // Values of stateResult.
    static constexpr int kDrawn = 0;
    static constexpr int kWon = 1;
    static constexpr int kLost = 2;

    DataChallenge() = default;
    DataChallenge(QString challengeId, qint64 dateMatch, bool gameInProgress, bool coinsCollected, bool random,
                  QString customState, int scorePlayer, int scoreOpponent, bool gameStarted);

    // Replaces all six opponent fields together and leaves the scores and the result alone.
    void SetDataOpponent(const QString& id, const QString& name, const QString& country, const QString& avatar,
                         bool isOnline, int botNumber);
    void SetDataSequenceCards(const QString& deal, int level, const QString& id);

    QString challengeId;
    qint64 dateMatch = 0; ///< Milliseconds since 1970, UTC.
    QString idOpponent;
    QString displayName;
    QString idCountry;
    QString nameAvatar;
    bool opponentIsOnline = false;
    int botPlayerNum = 0; ///< -1 for a human opponent.
    // A draw is also the value of a default record, so on its own it does not prove that a match
    // was played.
    int stateResult = kDrawn;
    int scorePlayer = 0;
    int scoreOpponent = 0;
    bool coinsCollected = false;
    bool gameStarted = false;
    bool gameInProgress = false;
    bool random = false;
    // Empty in a default record, which matches none of the state constants.
    QString customState;
    QString cards;
    QString idSeq;
    int levelSeq = 0;
};
