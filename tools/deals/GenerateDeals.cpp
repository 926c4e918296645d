// Writes the database of prepared deals and its four statistics files into the given resource folder.

#include "deals/DealPool.h"
#include "solver/Game.h"
#include "solver/SimulatedPlayer.h"
#include "solver/Solver.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <algorithm>
#include <random>
#include <stdexcept>

using solver::Draw;

namespace {

// With the seed fixed, std::mt19937 yields the same sequence on every platform, so each run draws
// the same decks in the same order.
constexpr std::uint32_t kSeed = 52;
constexpr int kGamesPerMode = 100;

/// The percentage of simulated games won, over both draw modes, that a deal needs for each level. Even the hardest
/// deals can be won without seeing the covered cards.
constexpr std::array<int, deals::kLevelCount> kLeastWonPercent{65, 42, 22, 4};

struct RatedDeal {
    deals::Deck deck;
    int wonPercentDrawOne = 0;
    int wonPercentDrawThree = 0;
};

using Level = std::vector<RatedDeal>;
using Levels = std::array<Level, deals::kLevelCount>;

void Require(bool succeeded, const QString& failure) {
    if (!succeeded)
        throw std::runtime_error(failure.toStdString());
}

// std::shuffle would give other deals with another standard library.
deals::Deck ShuffledDeck(std::mt19937& random) {
    deals::Deck deck = deals::OrderedDeck();
    // Swaps each place, from the last down, with a random one at or below it, itself included. For
    // 52 cards last runs from 51 to 1, which takes 51 draws.
    for (std::size_t last = deck.size() - 1; last > 0; --last)
        std::swap(deck[last], deck[random() % (last + 1)]);
    return deck;
}

RatedDeal Rate(const deals::Deck& deck) {
    const auto wonPercent = [&](Draw draw) {
        // Multiplying first keeps the integer division from cutting every count below 100 to 0: 37
        // wins give 3700 / 100 = 37.
        return solver::CountSimulatedWins(deck, draw, kGamesPerMode) * 100 / kGamesPerMode;
    };
    return {deck, wonPercent(Draw::One), wonPercent(Draw::Three)};
}

Level* LevelFor(const RatedDeal& deal, Levels& levels) {
    // The mean is rounded down: 50 and 35 percent give 85 / 2 = 42, which just reaches the second
    // level.
    const int wonPercent = (deal.wonPercentDrawOne + deal.wonPercentDrawThree) / 2;
    // The thresholds fall, so the first one reached marks the easiest level the deal qualifies
    // for. A mean below 4 reaches none and gives null.
    const auto least = std::ranges::find_if(kLeastWonPercent, [&](int needed) { return wonPercent >= needed; });
    return least == kLeastWonPercent.end() ? nullptr : &levels[least - kLeastWonPercent.begin()];
}

bool IsProvenWinnable(const deals::Deck& deck, Draw draw) {
    const std::optional<solver::Line> line = solver::Solve(deck, draw);
    // Without a line the deal is merely passed over, while a line that Game does not accept as a
    // win ends the whole run.
    if (line)
        Require(solver::LineWins(deck, draw, *line), "the solver's line does not win " + deals::FormatDeal(deck));
    return line.has_value();
}

Levels ChooseDeals() {
    const auto isFull = [](const Level& level) { return level.size() == deals::kDealsPerLevel; };
    std::mt19937 random(kSeed);
    Levels levels;
    while (!std::ranges::all_of(levels, isFull)) {
        const RatedDeal deal = Rate(ShuffledDeck(random));
        Level* level = LevelFor(deal, levels);
        // The order matters: the pointer is checked before it is used, and the two costly searches
        // run only for a deal whose level still has room.
        if (level && !isFull(*level) && IsProvenWinnable(deal.deck, Draw::Three) &&
            IsProvenWinnable(deal.deck, Draw::One))
            level->push_back(deal);
    }
    return levels;
}

// Runs one statement on the default connection, which WriteDatabase has to open first. The values
// fill the question marks in order.
void Execute(const QString& statement, const QVariantList& values = {}) {
    QSqlQuery query;
    const bool prepared = query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    const bool executed = prepared && query.exec();
    Require(executed, query.lastError().text());
}

void WriteDatabase(const Levels& levels, const QString& file) {
    // An old database has to go first, since CREATE TABLE fails when the table is already there.
    Require(!QFile::exists(file) || QFile::remove(file), "cannot replace " + file);
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE");
    database.setDatabaseName(file);
    Require(database.open(), "cannot create " + file);

    // One transaction spans all levels. Otherwise SQLite would commit after each INSERT, and a
    // failure halfway would leave some tables filled.
    Execute("BEGIN");
    for (int level = 1; level <= deals::kLevelCount; ++level) {
        const QString table = deals::TableName(level);
        Execute("CREATE TABLE " + table + " (ID TEXT NOT NULL UNIQUE, Cards TEXT NOT NULL)");
        // Ids start at 0 in each table and follow the order of the level, as in WriteStatistics,
        // so a row and its statistics share an id.
        for (int id = 0; const RatedDeal& deal : levels[level - 1])
            Execute("INSERT INTO " + table + " VALUES (?, ?)", {QString::number(id++), deals::FormatDeal(deal.deck)});
    }
    Execute("COMMIT");
}

void WriteStatistics(const Level& level, const QString& path) {
    QString text;
    for (int id = 0; const RatedDeal& deal : level) {
        // Each arg fills the lowest marker left, so the calls must keep this order; the last one
        // fills both places of %4.
        text += QStringLiteral("id:%1#won3#%2#won1#%3#played3#%4#played1#%4\n")
                    .arg(id++)
                    .arg(deal.wonPercentDrawThree)
                    .arg(deal.wonPercentDrawOne)
                    .arg(kGamesPerMode);
    }
    QSaveFile file(path);
    Require(file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit(), "cannot write " + path);
}

void Generate(const QDir& resources) {
    const QString statistics = resources.filePath("Sequences/stats");
    Require(QDir().mkpath(statistics), "cannot create " + statistics);

    // All deals are chosen before the old database is removed, so a failure during the choice
    // leaves it in place.
    const Levels levels = ChooseDeals();
    WriteDatabase(levels, resources.filePath(deals::kDatabaseFileName));
    for (int level = 1; level <= deals::kLevelCount; ++level)
        WriteStatistics(levels[level - 1], statistics + QStringLiteral("/statsSeqs%1.txt").arg(level));
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: rendello-deals RESOURCE-FOLDER\n";
        return 2;
    }
    try {
        Generate(QDir(arguments[1]));
    } catch (const std::runtime_error& error) {
        QTextStream(stderr) << "rendello-deals: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
