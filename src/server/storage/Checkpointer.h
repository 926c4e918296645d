#pragma once

#include <QString>

#include <mutex>
#include <thread>

namespace server {

/// Copies the write-ahead log into the database on a thread and a connection of its own. SQLite would otherwise do all
/// of that, and wait for the disk, in the middle of some player's call.
///
/// The log can only start again from the top once all of it has been copied, and that needs a moment without writes.
/// So a first pass copies what it can while the server goes on, and once the log is long, a second pass copies what
/// came in meanwhile, while the server's connection waits for its `Writing()` lock. That wait is short, because little
/// is left to copy and to flush.
class Checkpointer {
public:
    Checkpointer(const QString& databaseFile, std::mutex& writing);

private:
    std::jthread thread;
};

} // namespace server
