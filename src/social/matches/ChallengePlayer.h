// Challenges a player whom a screen shows, with the spinner and the dialogs for each refusal.
#pragma once

#include <QString>

#include <functional>

class QObject;

struct ChallengePlayer {
    static constexpr int kNoBot = -1;

    /// Once the challenge is made, says so and calls `onIssued`, unless `owner` is gone by then.
    void Send(QObject* owner, const std::function<void()>& onIssued) const;

    QString idOpponent;
    QString displayName;
    int botPlayerNum = kNoBot;
    /// A match with this player is known to be running, so the server need not be asked.
    bool gameInProgress = false;
};
