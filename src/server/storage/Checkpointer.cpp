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
/// How soon to try again after a write failed.
constexpr std::chrono::milliseconds kRetryInterval{1000};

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

/// Returns true when asked to stop.
bool Sleep(const std::stop_token& stop, std::chrono::milliseconds period) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    return std::condition_variable_any().wait_for(lock, stop, period, [&] { return stop.stop_requested(); });
}

/// A write that fails, as on a full disk, leaves the checkpoints to the server's own connection while it lasts. The
/// connection here is opened again, since SQLite may have given up on its files.
void KeepCheckpointing(const std::stop_token& stop, const QString& databaseFile, std::mutex& writing) {
    bool isFailing = false;
    do {
        try {
            Database db(databaseFile);
            for (int pages = 0; !Sleep(stop, kInterval);) {
                pages = Checkpoint(db, writing, pages);
                if (std::exchange(isFailing, false))
                    qWarning("Checkpoints are made in the background again.");
            }
            return;
        } catch (const std::exception& error) {
            if (!std::exchange(isFailing, true))
                qWarning("Checkpoints are left to the calls until the database can be written again: %s", error.what());
        }
    } while (!Sleep(stop, kRetryInterval));
}

} // namespace

Checkpointer::Checkpointer(const QString& databaseFile, std::mutex& writing)
    : thread(KeepCheckpointing, databaseFile, std::ref(writing)) {}

} // namespace server
