#pragma once

#include <QString>

#include <thread>

namespace server {

/// Copies the write-ahead log into the database on a thread and a connection of its own. SQLite would otherwise do all
/// of that, and wait for the disk, in the middle of some player's call.
class Checkpointer {
public:
    explicit Checkpointer(const QString& databaseFile);

private:
    std::jthread thread;
};

} // namespace server
