// Runs the login without the main menu, and works the sign-in sheets.
#pragma once

#include "support/Game.h"

namespace test {

/// One login phase, on a Game that still shows its first scene.
class Login : public QObject {
public:
    /// Starts it.
    explicit Login(Game& game);

    /// Waits for its end and gives "" after a success, else the network error.
    QString Outcome();

    /// Neither a success nor a network error has come yet.
    bool IsPending() const { return outcomes.isEmpty(); }

    bool isNewPlayer = false;

private:
    Game& game;
    QStringList outcomes;
};

/// Logs in, expecting success, and gives the user id.
QString LogIn(Game& game);

/// Waits for a sign-in sheet, then signs in on it.
void FillSignInSheet(Driver& game, const QString& name, const QString& passphrase = "correct horse");

} // namespace test
