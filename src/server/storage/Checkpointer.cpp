#include "server/storage/Checkpointer.h"

#include "server/storage/Database.h"

#include <condition_variable>

namespace server {
namespace {

constexpr std::chrono::milliseconds kInterval{100};

void KeepCheckpointing(const std::stop_token& stop, const QString& databaseFile) {
    try {
        Database db(databaseFile);
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any sleep;
        while (!sleep.wait_for(lock, stop, kInterval, [&] { return stop.stop_requested(); }))
            db.Run("PRAGMA wal_checkpoint(PASSIVE)");
    } catch (const std::exception& error) {
        qWarning("Checkpoints are left to the main thread from now on: %s", error.what());
    }
}

} // namespace

Checkpointer::Checkpointer(const QString& databaseFile) : thread(KeepCheckpointing, databaseFile) {}

} // namespace server
