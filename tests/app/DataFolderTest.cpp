// The game as it starts on a data folder that it cannot use as it is: it says why, or falls back on its defaults, and
// it never writes over what it found.

#include "engine/Files.h"
#include "server/Server.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <gmock/gmock.h>

#include <csignal>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

using testing::HasSubstr;

constexpr int kSecondsToStart = 5;

QByteArray Junk(qsizetype size) {
    QByteArray bytes(size, '\0');
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

/// A file of the data folder, written before the game starts.
struct Planted {
    QString path;
    QByteArray content;

    bool IsUntouched() const { return engine::ReadFile(path) == content; }
};

Planted Plant(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    engine::WriteFile(path, content);
    return {path, content};
}

/// Takes away the right to write in a folder, from its owner and, where the system lets it, from an administrator.
class ReadOnly {
public:
    explicit ReadOnly(QString folder) : folder(std::move(folder)) {
        QFile::setPermissions(this->folder, QFile::ReadOwner | QFile::ExeOwner);
        if (!IsWritable())
            return;
        SetImmutable(true);
        isImmutable = !IsWritable();
    }

    ~ReadOnly() {
        if (isImmutable)
            SetImmutable(false);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    bool IsWritable() const {
        QFile probe(QDir(folder).filePath("probe"));
        return probe.open(QIODevice::WriteOnly) && probe.remove();
    }

private:
    void SetImmutable(bool on) const {
        const int descriptor = open(folder.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY);
        if (descriptor < 0)
            return;
        int flags = 0;
        if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
        }
        close(descriptor);
    }

    QString folder;
    bool isImmutable = false;
};

/// Every file and folder under `folder`, with when it last changed and what it holds.
QMap<QString, QString> Snapshot(const QString& folder) {
    QMap<QString, QString> entries;
    for (QDirIterator each(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
         each.hasNext();) {
        const QFileInfo entry(each.next());
        const QByteArray content = entry.isFile() ? engine::ReadFile(entry.filePath()).value_or("unreadable") : "";
        entries.insert(entry.filePath(), QString::number(entry.lastModified().toMSecsSinceEpoch()) + " " +
                                             QString::number(qHash(content)));
    }
    return entries;
}

class DataFolder : public testing::Test {
protected:
    /// Starts the real game on the folder, and leaves it running.
    void Launch(QProcess& game, const QStringList& options = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QT_QUICK_BACKEND", "software");
        environment.insert("XDG_RUNTIME_DIR", scratch.path());
        game.setProcessEnvironment(environment);
        game.start(QFileInfo(QFile::symLinkTarget("/proc/self/exe")).path() + "/rendello",
                   QStringList{"--data-dir", data, "--screen", "640x360"} + options);
    }

    /// Starts the real game on the folder, and ends it if it is still running after a few seconds.
    void Start(const QStringList& options = {}) {
        QProcess game;
        Launch(game, options);
        ASSERT_TRUE(game.waitForStarted());
        isStillRunning = !game.waitForFinished(kSecondsToStart * 1000);
        if (isStillRunning) {
            game.kill();
            game.waitForFinished();
        }
        exitCode = game.exitCode();
        errors = QString::fromLocal8Bit(game.readAllStandardError());
    }

    /// The one line that a refusal to start prints.
    QString Refusal() const {
        QStringList lines = errors.split('\n', Qt::SkipEmptyParts);
        lines.removeIf([](const QString& line) { return !line.startsWith("rendello: "); });
        return lines.join('\n');
    }

    int arguments = 1;
    char name[6] = "tests";
    char* argumentList[1] = {name};
    QCoreApplication application{arguments, argumentList};
    QTemporaryDir scratch;
    QString data = scratch.filePath("data");
    bool isStillRunning = false;
    int exitCode = 0;
    QString errors;
};

TEST_F(DataFolder, ThatIsReadOnlyIsNamedAndLeftAlone) {
    const Planted preferences = Plant(data + "/preferences.json", R"({"name": "Ann"})");
    const ReadOnly lock(data);
    if (lock.IsWritable())
        GTEST_SKIP() << "this system lets the tests write in any folder";
    Start();
    EXPECT_FALSE(isStillRunning);
    EXPECT_EQ(exitCode, 2);
    EXPECT_THAT(Refusal().toStdString(), HasSubstr("Cannot write to the data folder " + data.toStdString()));
    EXPECT_TRUE(preferences.IsUntouched());
}

TEST_F(DataFolder, WithADamagedServerDatabaseIsNamedAndLeftAlone) {
    const QString file = data + "/server/server.sqlite";
    for (const QByteArray& damage : {Junk(20000), QByteArray("SQLite format 3", 16) + Junk(8192)}) {
        const Planted database = Plant(file, damage);
        Start();
        EXPECT_FALSE(isStillRunning);
        EXPECT_NE(exitCode, 0);
        EXPECT_EQ(Refusal().count('\n'), 0) << "one line";
        EXPECT_THAT(Refusal().toStdString(),
                    HasSubstr("Cannot open " + file.toStdString() + ", which is left as it was"));
        EXPECT_TRUE(Refusal().endsWith('.')) << "a sentence, as the window shows it";
        EXPECT_TRUE(database.IsUntouched());
    }
}

TEST_F(DataFolder, WithAnotherServerTheEmbeddedServersFilesDoNotMatter) {
    const QString file = data + "/server/server.sqlite";
    const Planted database = Plant(file, Junk(20000));
    // Nothing listens on the discard port of this machine, and the game does not wait for it to start.
    const QStringList otherServer{"--server", "http://127.0.0.1:9"};
    Start(otherServer);
    EXPECT_TRUE(isStillRunning) << "with a damaged database: " << errors.toStdString();

    const ReadOnly lock(data + "/server");
    Start(otherServer);
    EXPECT_TRUE(isStillRunning) << "with a folder that cannot be written: " << errors.toStdString();
    EXPECT_TRUE(database.IsUntouched());
}

TEST_F(DataFolder, WithDamagedPreferencesStartsOnTheDefaultsAndKeepsTheOldFile) {
    const Planted preferences = Plant(data + "/preferences.json", R"({"coins": 2, "name": "Ann)");
    Start();
    EXPECT_TRUE(isStillRunning) << errors.toStdString();
    EXPECT_THAT(errors.toStdString(), HasSubstr("The preferences are damaged, so the defaults apply"));
    EXPECT_EQ(engine::ReadFile(preferences.path + ".damaged"), preferences.content);
}

TEST_F(DataFolder, ServesOneGameAtATimeAndAGameKilledOnItDoesNotKeepTheNextOut) {
    QProcess first;
    const auto end = qScopeGuard([&] {
        first.kill();
        first.waitForFinished();
    });
    Launch(first);
    ASSERT_TRUE(first.waitForStarted());
    // Until the first game has made its files, so that there is something for the second one to spoil.
    const QString made = data + "/device-id";
    for (int tries = 0; tries < kSecondsToStart * 10 && !QFile::exists(made); ++tries)
        QThread::msleep(100);
    ASSERT_TRUE(QFile::exists(made)) << first.readAllStandardError().toStdString();
    // Held still, so that whatever changes in the folder from now on is the second game's doing.
    ASSERT_EQ(kill(static_cast<pid_t>(first.processId()), SIGSTOP), 0);
    const QMap<QString, QString> before = Snapshot(data);

    Start();
    EXPECT_FALSE(isStillRunning);
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(Refusal().count('\n'), 0) << "one line";
    EXPECT_THAT(Refusal().toStdString(), HasSubstr("already running with the data folder " + data.toStdString()));
    EXPECT_EQ(Snapshot(data), before) << "the second game wrote in the folder";

    // Through another name for the same folder too.
    const QString otherName = scratch.filePath("link");
    ASSERT_TRUE(QFile::link(data, otherName));
    Start({"--data-dir", otherName});
    EXPECT_FALSE(isStillRunning);
    EXPECT_THAT(Refusal().toStdString(), HasSubstr("already running"));

    ASSERT_EQ(kill(static_cast<pid_t>(first.processId()), SIGKILL), 0);
    first.waitForFinished();
    Start();
    EXPECT_TRUE(isStillRunning) << "after the first game was killed: " << errors.toStdString();
}

TEST(DamagedDeals, StopTheServerWithTheFilesNameAndAreLeftAsTheyWere) {
    const QTemporaryDir folder;
    const Planted deals = Plant(folder.filePath("deals.sqlite"), Junk(4096));
    try {
        const server::Server server({.dataDirectory = folder.filePath("server"), .dealDatabase = deals.path});
        ADD_FAILURE() << "the server started";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("cannot read the prepared deals: " + deals.path.toStdString()));
    }
    EXPECT_TRUE(deals.IsUntouched());
}

} // namespace
