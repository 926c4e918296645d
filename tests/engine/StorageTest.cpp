/*
 * Checks that stored data survives restarts, damage, refused writes and killed writers, and that
 * loaders answer bad input with nothing instead of a wrong value. Disk trouble is made for real,
 * with file size limits, a small mounted disk, folder rights and child processes that are killed.
 * The pattern is to write good content, make the next write fail, and look at what the folder
 * holds. The download test runs a local server whose answer is chosen before each request.
 */
#include "engine/Download.h"
#include "engine/Files.h"
#include "engine/HtmlColor.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "support/ChildProcess.h"
#include "support/DiskFaults.h"
#include "support/Driver.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(Preferences, KeepTypedValuesBetweenStarts) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("preferences.json");
    {
        engine::Preferences first(path);
        first.SetString("name", "Zoë");
        first.SetInt("coins", 250);
        first.SetInt("gone", 1);
        first.DeleteKey("gone");
    }
    const engine::Preferences second(path);
    EXPECT_EQ(second.GetString("name"), "Zoë");
    EXPECT_EQ(second.GetInt("coins"), 250);
    // The key exists but holds a string, so the number asked for falls back to the given default.
    EXPECT_EQ(second.GetInt("name", -1), -1);
    EXPECT_FALSE(second.HasKey("gone"));
}

TEST(Preferences, SetEachDamagedFileAside) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("preferences.json");
    // The first is cut off in the middle. The second is valid JSON but an array where an object is
    // needed. Both count as damage.
    for (const char* damage : {"{\"coins\": 2", "[]"}) {
        engine::WriteFile(path, damage);
        engine::Preferences preferences(path);
        EXPECT_FALSE(preferences.HasKey("coins"));
        preferences.SetInt("coins", 5);
    }
    EXPECT_EQ(engine::ReadFile(path + ".damaged"), "{\"coins\": 2");
    // The second damaged file takes a new name, so the one set aside earlier is not overwritten.
    EXPECT_EQ(engine::ReadFile(path + ".damaged-2"), "[]");
}

/// A file with its last good content, in a folder that holds nothing else.
class SavedFile {
public:
    explicit SavedFile(const QString& folder) : path(QDir(folder).filePath("preferences.json")) {
        EXPECT_TRUE(engine::WriteFile(path, kGood));
    }

    /// Whether the file still holds its good content, and nothing was left beside it.
    void ExpectIntact() const {
        EXPECT_EQ(engine::ReadFile(path), kGood);
        // Hidden files are counted too, so a leftover temporary file fails the check even if its
        // name begins with a dot.
        EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    static constexpr char kGood[] = "{\"coins\": 250}\n";
    const QString path;
};

TEST(WriteFile, KeepsTheLastGoodContentWhenTheSystemRefusesAnyPartOfANewOne) {
    const QTemporaryDir folder;
    const SavedFile file(folder.path());
    constexpr qint64 kLimit = 4096;
    // Below the size of a write buffer, where only the flush finds the limit, and far beyond it.
    for (const qint64 size : {kLimit + 1, 2 * kLimit, 20 * kLimit}) {
        // The limit holds for one round and is lifted at its end. The good file was written before
        // it, and the write after the loop shows that the same large size passes without it.
        const test::FileSizeLimit limit(kLimit);
        EXPECT_FALSE(engine::WriteFile(file.path, QByteArray(size, 'x'))) << size;
        file.ExpectIntact();
    }
    EXPECT_TRUE(engine::WriteFile(file.path, QByteArray(20 * kLimit, 'x')));
    EXPECT_EQ(QFileInfo(file.path).size(), 20 * kLimit);
}

TEST(WriteFile, KeepsTheLastGoodContentOnAFullDisk) {
    const test::SmallDisk disk;
    if (!disk.IsMounted())
        GTEST_SKIP() << "mounting a file system takes an administrator";
    // Must be written before the disk is filled, as it is the content that has to survive.
    const SavedFile file(disk.Path());
    disk.Fill();
    EXPECT_FALSE(engine::WriteFile(file.path, "{\"coins\": 300}\n"));
    disk.Empty();
    EXPECT_EQ(engine::ReadFile(file.path), SavedFile::kGood);
    EXPECT_TRUE(engine::WriteFile(file.path, "{\"coins\": 300}\n"));
    EXPECT_EQ(engine::ReadFile(file.path), "{\"coins\": 300}\n");
}

TEST(WriteFile, SaysOnceThatAFolderCannotBeFlushedAndKeepsTheNewContent) {
    // Runs in a child, since rights given up here could not be taken back for the tests that
    // follow.
    const test::ChildProcess unprivileged([] {
        // An administrator may open any folder, so the child takes the place of a plain user.
        constexpr uid_t kNobody = 65534;
        // The group goes first: once the user is changed, the process has no right left to change
        // its group.
        if (geteuid() == 0 && (setresgid(kNobody, kNobody, kNobody) != 0 || setresuid(kNobody, kNobody, kNobody) != 0))
            throw std::runtime_error("cannot give up the administrator's rights");
        // Static, because a Qt message handler is a plain function pointer and its lambda cannot
        // capture a local list.
        static QStringList lines;
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { lines << line; });
        // Made after the rights are given up, so that the folder belongs to the plain user, who
        // may then change its mode.
        const QTemporaryDir folder;
        const QByteArray folderName = QFile::encodeName(folder.path());
        const QString path = folder.filePath("preferences.json");
        ASSERT_TRUE(engine::WriteFile(path, "{}"));
        // Files can still be made and renamed in it, but it cannot be opened to be flushed.
        ASSERT_EQ(chmod(folderName.constData(), S_IWUSR | S_IXUSR), 0);
        for (const char* content : {"{\"coins\": 1}", "{\"coins\": 2}"})
            EXPECT_TRUE(engine::WriteFile(path, content));
        EXPECT_EQ(engine::ReadFile(path), "{\"coins\": 2}");
        // Gives back the right to read the folder, which is needed to list and remove it at the
        // end.
        chmod(folderName.constData(), S_IRWXU);
        // Two writes met the same trouble, but only one line may tell of it.
        EXPECT_EQ(lines.filter("a power cut may undo it").size(), 1) << lines.join('\n').toStdString();
    });
}

TEST(WriteFile, AWriterKilledInMidWriteLeavesTheOldOrTheNewContentAndTheNextRunClearsWhatElseItLeft) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("avatar.jpg");
    // Each content is a mebibyte of one letter, so a file that is cut short or mixes the two
    // equals neither.
    const QByteArray contents[] = {QByteArray(1 << 20, 'a'), QByteArray(1 << 20, 'b')};
    // The first write happens in a child too, so this process itself writes to the path only once,
    // at the end.
    test::ChildProcess([&] { engine::WriteFile(path, contents[0]); }).Join();
    // Each writer is a run of its own, which clears what the one before it left.
    for (int round = 0; round < 10; ++round) {
        const pid_t writer = fork();
        // The child writes in an endless loop until it is killed, so it never goes on into the
        // rest of the test.
        if (writer == 0)
            for (int count = 0;; ++count)
                engine::WriteFile(path, contents[count % 2]);
        // Waits from 10 to 37 ms, so that the kills land at different points of a write.
        QThread::msleep(10 + 3 * round);
        kill(writer, SIGKILL);
        // Waits until the writer is really gone, so that nothing changes the file while it is
        // read.
        waitpid(writer, nullptr, 0);
        const QByteArray found = engine::ReadFile(path).value_or("");
        EXPECT_TRUE(found == contents[0] || found == contents[1]) << found.size() << " bytes after a kill";
    }
    // The new file of a write that another run of the game is making right now.
    const QString live = path + ".new-inUse1";
    const int writing = open(QFile::encodeName(live).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    // The lock marks the file as in use. flock belongs to the open file, not to the process, so
    // even a second open within this process is refused the lock.
    ASSERT_EQ(flock(writing, LOCK_EX), 0);
    // This write has to clear what the last killed writer left, but spare the locked file, so
    // exactly two names remain.
    EXPECT_TRUE(engine::WriteFile(path, contents[0]));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"avatar.jpg", QFileInfo(live).fileName()}));
    close(writing);
}

TEST(AppendToFile, AddsAWholeLineOrNothing) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("analytics.jsonl");
    const QByteArray first = "{\"name\":\"first\"}\n";
    ASSERT_TRUE(engine::AppendToFile(path, first));
    {
        // The first line has 17 bytes, so the limit is 25 and just 8 bytes of the second line
        // would fit. Those must be taken back, or the third line would follow a fragment.
        const test::FileSizeLimit limit(first.size() + 8);
        EXPECT_FALSE(engine::AppendToFile(path, "{\"name\":\"second, cut off\"}\n"));
    }
    EXPECT_EQ(engine::ReadFile(path), first);
    EXPECT_TRUE(engine::AppendToFile(path, "{\"name\":\"third\"}\n"));
    EXPECT_EQ(engine::ReadFile(path), first + "{\"name\":\"third\"}\n");
    // The file must not be readable by the group or by others.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
}

TEST(Preferences, ThatTheDiskRefusedAreSavedOnceItTakesThemAgain) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("preferences.json");
    {
        engine::Preferences preferences(path);
        preferences.SetString("name", "Zoë");
        preferences.Save();
        {
            const test::FileSizeLimit fullDisk(8);
            preferences.SetInt("coins", 250);
            preferences.Save();
        }
        // The limit is gone by now, yet this call writes nothing, because no value has changed
        // since the refused attempt. The value is still held as unsaved, and the end of the block
        // writes it.
        preferences.Save();
        EXPECT_FALSE(engine::ReadFile(path).value_or("").contains("coins")) << "nothing has changed since the refusal";
    }
    const engine::Preferences after(path);
    EXPECT_EQ(after.GetString("name"), "Zoë");
    EXPECT_EQ(after.GetInt("coins"), 250);
}

TEST(Resources, AMissingOrEscapingPathGivesNone) {
    EXPECT_TRUE(engine::LoadText("Languages/lang_en"));
    EXPECT_FALSE(engine::LoadText("Languages/lang_xx"));
    EXPECT_FALSE(engine::LoadText("../packages"));
    // The path exists but holds text, so loading it as a picture gives none.
    EXPECT_FALSE(engine::LoadSprite("Languages/lang_en"));
    EXPECT_FALSE(engine::LoadClip(""));
}

TEST(HtmlColor, AlphaComesLast) {
    // Qt reads eight digits with alpha first, while here it comes last: "#11223380" has alpha
    // 0x80. In the short form each digit is doubled, so the 8 of "#f008" becomes 0x88. Five digits
    // fit no form.
    const std::pair<const char*, std::optional<QColor>> cases[] = {{"#15A975", QColor(0x15, 0xA9, 0x75)},
                                                                   {"#11223380", QColor(0x11, 0x22, 0x33, 0x80)},
                                                                   {"#f008", QColor(255, 0, 0, 0x88)},
                                                                   {"white", QColor(Qt::white)},
                                                                   {"#12345", std::nullopt},
                                                                   {"#GG0000", std::nullopt},
                                                                   {"", std::nullopt}};
    for (const auto& [text, color] : cases)
        EXPECT_EQ(engine::ParseHtmlColor(text), color) << text;
}

QByteArray SmallPng() {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data();
}

TEST(Download, GivesAPictureOnlyForAWebAddressThatServesAReasonableOne) {
    test::Driver driver;
    driver.SetFramePause(1);
    QByteArray body;
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&body, socket] {
            // Sends no length, so closing the connection is what marks the end of the body.
            socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    });
    const auto download = [&](const QUrl& url, const QByteArray& served) {
        body = served;
        std::optional<engine::Sprite> result;
        engine::DownloadImage(url, {&server, [&](const engine::Sprite& sprite) { result = sprite; }});
        // Tests whether the callback has run, not whether it gave a picture: it must not be called
        // from within DownloadImage. A failed download calls it too, with an empty sprite, which
        // is what ends the wait below.
        EXPECT_FALSE(result) << "answered at once";
        driver.WaitUntil(
            "the download", [&] { return result.has_value(); }, 300);
        return result.value();
    };

    const QUrl address(QString("http://127.0.0.1:%1/picture").arg(server.serverPort()));
    EXPECT_EQ(download(address, SmallPng()).Size(), QSizeF(3, 2));
    EXPECT_FALSE(download(address, "<html>"));
    // A valid picture with five million bytes behind it, so the size must be the reason for
    // refusing it.
    EXPECT_FALSE(download(address, SmallPng() + QByteArray(5'000'000, 'x')));

    engine::WriteFile(engine::DataPath("local.png"), SmallPng());
    // The file exists and holds a good picture, so the refusal comes from the kind of address
    // alone.
    EXPECT_FALSE(download(QUrl::fromLocalFile(engine::DataPath("local.png")), {}));
}

} // namespace
