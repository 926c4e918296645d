#include "server/storage/Checkpointer.h"

#include "server/storage/Database.h"

#include <condition_variable>
#include <stdexcept>

namespace server {
namespace {

constexpr std::chrono::milliseconds kInterval{100};
/// About a fifth of a second of writes under load, and well below the point where the server's own connection would
/// copy the log itself.
constexpr int kRestartPages = 2000;
/// What the server waits for at most is copying and flushing this much, and the disk flushes it in about a
/// millisecond.
constexpr int kFewPages = 64;
constexpr int kMostCatchUpPasses = 4;

/// Copies what it can without waiting for anybody, and returns how many pages the log holds.
int CopyLog(Database& db) {
    return std::get<1>(db.Row<int, int, int>("PRAGMA wal_checkpoint(PASSIVE)"));
}

/// Returns how many pages the log holds afterwards, which the next call takes as `before`.
int Checkpoint(Database& db, std::mutex& writing, int before) {
    int pages = CopyLog(db);
    // A log that has not grown since then was copied whole, and the next write starts it again from the top.
    if (pages < kRestartPages || pages == before)
        return pages;
    // Each pass copies what came in during the one before, which takes less time, so that less comes in meanwhile.
    for (int pass = 0; pass < kMostCatchUpPasses; ++pass) {
        const int passed = std::exchange(pages, CopyLog(db));
        if (pages - passed < kFewPages)
            break;
    }
    // A pass flushes the database file only when it has copied the whole log, which none does while the server
    // writes; flushing most of it here leaves little for the pass below.
    db.FlushFile();
    const std::scoped_lock pause(writing);
    return CopyLog(db);
}

void KeepCheckpointing(const std::stop_token& stop, const QString& databaseFile, std::mutex& writing) {
    try {
        Database db(databaseFile);
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any sleep;
        int pages = 0;
        while (!sleep.wait_for(lock, stop, kInterval, [&] { return stop.stop_requested(); }))
            pages = Checkpoint(db, writing, pages);
    } catch (const std::exception& error) {
        qWarning("Checkpoints are left to the main thread from now on: %s", error.what());
    }
}

} // namespace

Checkpointer::Checkpointer(const QString& databaseFile, std::mutex& writing)
    : thread(KeepCheckpointing, databaseFile, std::ref(writing)) {}

} // namespace server
