#include "server/storage/Checkpointer.h"
#include "server/storage/Database.h"
#include "support/DiskFaults.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>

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

/// What is logged on any thread while it lives.
class Log {
public:
    Log() { previous = qInstallMessageHandler(Keep); }
    ~Log() { qInstallMessageHandler(previous); }
    Q_DISABLE_COPY_MOVE(Log)

    QStringList Lines() const {
        const std::scoped_lock lock(mutex);
        return lines;
    }

private:
    static void Keep(QtMsgType, const QMessageLogContext&, const QString& line) {
        const std::scoped_lock lock(mutex);
        lines << line;
    }

    static inline std::mutex mutex;
    static inline QStringList lines;
    QtMessageHandler previous = nullptr;
};

bool Eventually(const std::function<bool()>& condition) {
    for (const QDeadlineTimer deadline(10'000); !condition(); QThread::msleep(20)) {
        if (deadline.hasExpired())
            return false;
    }
    return true;
}

qint64 SizeOf(const QString& file) {
    return QFileInfo(file).size();
}

/// Copies the log while writes past the end of the database fail, and then once they succeed again. Returns what
/// went wrong, if anything.
std::string CheckpointAcrossAFullDisk() {
    const QTemporaryDir folder;
    const QString file = folder.filePath("server.sqlite");
    server::Database db(file);
    // So that only the checkpointer copies the log into the database.
    db.RunScript("PRAGMA wal_autocheckpoint = 0\n\nCREATE TABLE filler (text TEXT)");
    const server::Checkpointer checkpointer(file, db.Writing());
    const Log log;

    // A reader holds back what is written next until the file-size limit is in place.
    server::Database reader(file);
    reader.RunScript("BEGIN");
    reader.Value<int>("SELECT count(*) FROM filler");
    db.Transaction([&] {
        for (int row = 0; row < 1000; ++row)
            db.Run("INSERT INTO filler VALUES (?)", QString(1000, 'x'));
    });
    const qint64 before = SizeOf(file);
    {
        const FileSizeLimit limit(before);
        reader.RunScript("COMMIT");
        if (!Eventually([&] { return log.Lines().join('\n').contains("left to the calls"); }))
            return "the copy did not fail: " + log.Lines().join('\n').toStdString();
        // Long enough for two more tries, which say nothing more.
        QThread::msleep(2500);
        if (SizeOf(file) != before)
            return "the database grew past the limit";
    }
    if (!Eventually([&] { return SizeOf(file) > before + 1000 * 1000; }))
        return "the log was not copied once the disk took writes again";
    if (!Eventually([&] { return log.Lines().join('\n').contains("in the background again"); }))
        return "the checkpointer did not say that it copies again";
    QThread::msleep(300);
    if (log.Lines().size() != 2)
        return "the spell was not told in one line and its end in one more: " + log.Lines().join('\n').toStdString();
    return {};
}

// The file-size limit holds for a whole process, so the checkpoint runs in a child of its own.
TEST(Checkpointer, CopiesTheLogInTheBackgroundAgainOnceTheDiskTakesWrites) {
    EXPECT_EXIT(
        {
            const std::string fault = CheckpointAcrossAFullDisk();
            std::fputs(fault.c_str(), stderr);
            std::_Exit(fault.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
} // namespace test
