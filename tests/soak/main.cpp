// Long random play, as many separate stories side by side; see support/Soak.h.

#include "support/ChildProcess.h"
#include "support/Soak.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

#include <deque>
#include <iostream>

namespace {

constexpr int kActionsPerStory = 2000;

// Runs one seed in its own child process, so stories share no state. The lambda copies the
// constructor's arguments and does not depend on where the Story lives.
struct Story {
    Story(quint32 seed, bool narrate) : seed(seed), process([=] { test::Soak(seed, kActionsPerStory, narrate); }) {}

    bool Finish() {
        const bool hasPassed = process.Join();
        std::cout << "seed " << seed << (hasPassed ? " passed" : " FAILED; replay it with --replay") << std::endl;
        return hasPassed;
    }

    quint32 seed;
    test::ChildProcess process;
};

// Keeps up to `jobs` stories running and waits for the oldest when full, so results appear in seed
// order. With 5 stories and 2 jobs, the third starts once the first has been joined. `jobs` must
// be at least 1, or front() would be called on an empty queue.
int CountFailures(quint32 firstSeed, int stories, std::size_t jobs) {
    std::deque<Story> running;
    int failures = 0;
    for (int started = 0; started < stories || !running.empty();) {
        if (started < stories && running.size() < jobs) {
            running.emplace_back(firstSeed + started++, false);
        } else {
            failures += running.front().Finish() ? 0 : 1;
            running.pop_front();
        }
    }
    return failures;
}

} // namespace

int main(int argc, char* argv[]) {
    QCommandLineParser parser;
    // The random first seed is printed before the run, so the same stories can be repeated with
    // --seed.
    parser.addOptions({{"actions", {}, "count", "200000"},
                       {"seed", {}, "first", QString::number(QRandomGenerator::system()->bounded(1'000'000))},
                       {"jobs", {}, "count", QString::number(QThread::idealThreadCount())},
                       {"replay", {}, "seed"}});
    if (!parser.parse(QStringList(argv, argv + argc))) {
        std::cerr << "Usage: rendello-soak [--actions N] [--seed FIRST] [--jobs N] | --replay SEED\n";
        return 2;
    }
    // A replay ignores the other options and runs a single narrated story.
    if (parser.isSet("replay"))
        return Story(parser.value("replay").toUInt(), true).Finish() ? 0 : 1;

    // Rounds down to whole stories: 5000 actions give 2 stories, and 1999 still give one.
    const int stories = std::max(1, parser.value("actions").toInt() / kActionsPerStory);
    const quint32 seed = parser.value("seed").toUInt();
    std::cout << stories << " stories of " << kActionsPerStory << " actions, from seed " << seed << std::endl;
    QElapsedTimer clock;
    clock.start();
    const int failures = CountFailures(seed, stories, std::max(1, parser.value("jobs").toInt()));
    std::cout << stories - failures << " passed, " << failures << " failed, in " << clock.elapsed() / 60'000
              << " min\n";
    return failures == 0 ? 0 : 1;
}
