// One player's device: a data folder on which the game is started again and again, each time in a new process, as in
// life. Runs of several installations can overlap. Do not make a Game in the test's own process as well.
#pragma once

#include "support/ChildProcess.h"
#include "support/Game.h"

#include <QTemporaryDir>

namespace test {

class Installation {
public:
    using Play = std::function<void(Game&)>;

    explicit Installation(Setup initial = {});

    /// Starts the game, plays, closes it, and waits for all that.
    void Run(const Play& play);

    /// The same without waiting.
    [[nodiscard]] ChildProcess Launch(const Play& play);

    /// Starts the game, plays, and then kills its process with SIGKILL, as a crash or a power cut would: nothing is
    /// closed, saved or sent after the play. A failure in the play ends the run without the kill, and fails the test.
    void RunAndKill(const Play& play);

    /// Carries a value out of a run: to a later one, to the test, or to another installation's.
    void Remember(const QString& name, const QString& value) const;
    QString Recall(const QString& name) const;

    /// For the next run. Its date moves on by an hour with each.
    Setup setup;

private:
    QTemporaryDir folder;
};

} // namespace test
