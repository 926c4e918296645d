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

struct LogState {
    int pages = 0;
    int copied = 0;
};

/// Copies what it can without waiting for anybody. Pages count -1 while another connection is checkpointing.
LogState CopyLog(Database& db) {
    const auto [busy, pages, copied] = db.Row<int, int, int>("PRAGMA wal_checkpoint(PASSIVE)");
    return {pages, copied};
}

void Checkpoint(Database& db, std::mutex& writing) {
    LogState log = CopyLog(db);
    // Once all of a long log is copied, the next write starts it again from the top by itself.
    if (log.pages < kRestartPages || log.copied == log.pages)
        return;
    // Each pass copies what came in during the one before, which takes less time, so that less comes in meanwhile.
    for (int pass = 0; pass < kMostCatchUpPasses; ++pass) {
        const int before = std::exchange(log, CopyLog(db)).pages;
        if (log.pages - before < kFewPages)
            break;
    }
    // A pass flushes the database file only when it has copied the whole log, which none does while the server
    // writes; flushing most of it here leaves little for the pass below.
    db.FlushFile();
    const std::scoped_lock pause(writing);
    CopyLog(db);
}

void KeepCheckpointing(const std::stop_token& stop, const QString& databaseFile, std::mutex& writing) {
    try {
        Database db(databaseFile);
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any sleep;
        while (!sleep.wait_for(lock, stop, kInterval, [&] { return stop.stop_requested(); }))
            Checkpoint(db, writing);
    } catch (const std::exception& error) {
        qWarning("Checkpoints are left to the main thread from now on: %s", error.what());
    }
}

} // namespace

Checkpointer::Checkpointer(const QString& databaseFile, std::mutex& writing)
    : thread(KeepCheckpointing, databaseFile, std::ref(writing)) {}

} // namespace server
