// Steps and readings for tests in which coins or money change hands.
#pragma once

#include "support/SignedInGame.h"

namespace test {

struct Balance {
    int coins = 0;
    int piggy = 0;

    bool operator==(const Balance&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Balance& balance);

/// Gives the player that balance on the server, and lets the game hear of it.
void SetBalance(Game& game, Balance balance);

/// Expects the server, the game and every coins bar on screen to agree on that balance.
void ExpectBalance(Game& game, Balance balance);

/// Opens the store, and then the section behind one of its buttons, such as "btCoins".
void OpenStoreSection(Game& game, const QString& button);

/// Presses a button twice within one frame, as a quick double tap does. The second press has to do nothing.
void DoubleTap(Game& game, const QString& button);

/// Answers the store's sheet, and waits for the purchase to end.
void Pay(Game& game);
void CancelPayment(Game& game);

/// Waits for a rewarded video, and watches it to its end.
void WatchVideo(Game& game);

/// Waits for the dialog with that id, checks that no spinner is left, presses `button`, and gives the message.
QString Dismiss(Game& game, const QString& id, const QString& button = "btOk");

bool ShowsSpinner(const Game& game);

/// Each event as its name and, if it has any, its parameters: `BreakPiggy {"result":"Yes"}`. Oldest first.
QStringList EngineAnalytics();
QStringList AppAnalytics();

} // namespace test
