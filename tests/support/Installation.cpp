/*
 * Runs the game in child processes that share one data folder, and moves the date and the seed on
 * between them. Values leave a run as files, since a child's memory is lost with it.
 */
#include "support/Installation.h"

#include "engine/Files.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

namespace test {
namespace {

constexpr int kSecondsBetweenRuns = 3600;

} // namespace

Installation::Installation(Setup initial) : setup(std::move(initial)) {
    // Replaces any folder that the caller named.
    setup.dataDir = folder.filePath("data");
    QDir().mkpath(setup.dataDir);
}

void Installation::Run(const Play& play) {
    if (!Launch(play).Join())
        throw std::runtime_error("a run of the game failed");
}

void Installation::RunAndKill(const Play& play) {
    ChildProcess run = Launch([&](Game& game) {
        play(game);
        if (!testing::Test::HasFailure()) {
            // SIGKILL leaves no time to write out buffered output, so it is flushed first.
            std::fflush(nullptr);
            raise(SIGKILL);
        }
    });
    if (!run.JoinKilled())
        throw std::runtime_error("a run of the game that was to be killed failed");
}

ChildProcess Installation::Launch(const Play& play) {
    // Copied before the changes: with the defaults, the first run starts at 12:00 with seed 1 and
    // the second at 13:00 with seed 2.
    const Setup thisRun = setup;
    setup.date = setup.date.addSecs(kSecondsBetweenRuns);
    ++setup.seed;
    return ChildProcess([&] {
        Game game(thisRun);
        play(game);
    });
}

void Installation::Remember(const QString& name, const QString& value) const {
    engine::WriteFile(folder.filePath(name + ".note"), value.toUtf8());
}

// A note that was never written reads as an empty string.
QString Installation::Recall(const QString& name) const {
    return QString::fromUtf8(engine::ReadFile(folder.filePath(name + ".note")).value_or(QByteArray()));
}

} // namespace test
