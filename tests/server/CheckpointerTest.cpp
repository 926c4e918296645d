#include "server/storage/Checkpointer.h"
#include "server/storage/Database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {
namespace {

/// Whether another process finds a lock on the bytes where SQLite marks that a process reads `file`.
bool OthersSeeAReader(const QString& file) {
    constexpr off_t kSharedBytes = 0x40000000 + 2;
    const QByteArray path = file.toLocal8Bit();
    const pid_t child = fork();
    if (child == 0) {
        const int descriptor = open(path.constData(), O_RDWR);
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = kSharedBytes;
        lock.l_len = 510;
        _exit(descriptor >= 0 && fcntl(descriptor, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Another program that found no reader would take the database for its own when it closes it, and delete the
// write-ahead log that the server goes on writing to.
TEST(Checkpointer, LeavesTheServersLocksOnTheDatabaseWhenItStops) {
    const QTemporaryDir folder;
    const QString file = folder.filePath("server.sqlite");
    server::Database db(file);
    db.RunScript("CREATE TABLE players (id INTEGER PRIMARY KEY)");
    ASSERT_TRUE(OthersSeeAReader(file));
    { const server::Checkpointer checkpointer(file, db.Writing()); }
    EXPECT_TRUE(OthersSeeAReader(file));
}

} // namespace
} // namespace test
