#include "app/App.h"
#include "app/QmlModules.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Window.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <iostream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int kUsageExitCode = 2;
constexpr QSize kIconSize(128, 128);

// Before the game's own look is loaded, so in the toolkit's plain one.
constexpr char kReasonWindow[] = R"(
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

ApplicationWindow {
    required property string reason
    title: "Rendello"
    font.family: "Inter"
    width: 560
    height: Math.max(200, lines.implicitHeight + 48)
    visible: true

    ColumnLayout {
        id: lines
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        Label { text: reason; textFormat: Text.PlainText; wrapMode: Text.Wrap; font.pixelSize: 16; Layout.fillWidth: true }
        Item { Layout.fillHeight: true }
        Button { text: "OK"; Layout.alignment: Qt.AlignRight; onClicked: Qt.quit() }
    }
}
)";

/// Another game plays on the data folder, and would lose what this one wrote over its files.
class AlreadyRunning : public std::runtime_error {
public:
    explicit AlreadyRunning(const QString& folder)
        : std::runtime_error(QString("Rendello is already running with the data folder %1; switch to that game, or "
                                     "start this one with another --data-dir.")
                                 .arg(folder)
                                 .toStdString()),
          folder(folder) {}

    /// The same for the window, with the folder on a line of its own: within the sentence, a narrow window broke
    /// the path at one of its slashes.
    [[nodiscard]] QString ForWindow() const {
        return QString("Rendello is already running with the data folder\n%1\n\nSwitch to that game, or start this one "
                       "with another --data-dir.")
            .arg(folder);
    }

private:
    QString folder;
};

/// Started from a desktop menu, nobody reads the terminal, so why the game cannot start is shown in a window too.
/// `always` shows it to a player at a terminal as well.
void ShowOnDesktop(const QString& reason, bool always = false) {
    if (QGuiApplication::platformName() == "offscreen" || (isatty(STDERR_FILENO) && !always))
        return;
    QQmlApplicationEngine window;
    window.setInitialProperties({{"reason", reason}});
    window.loadData(kReasonWindow);
    if (!window.rootObjects().isEmpty())
        QGuiApplication::exec();
}

/// Holds the folder for this process alone until it ends, however it ends. The kernel's lock on the folder itself
/// writes nothing in it and dies with the process, so a game that was killed never keeps the next one out. Programs
/// that the game starts do not inherit it.
void LockDataDir(const QDir& folder) {
    const int descriptor =
        open(QFile::encodeName(folder.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return; // Then the probe below says what is wrong with the folder.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const bool isTaken = errno == EWOULDBLOCK;
        close(descriptor);
        if (isTaken)
            throw AlreadyRunning(folder.absolutePath());
        // A file system without locks cannot tell, and refusing to start there would help nobody.
        return;
    }
    // Kept open for the rest of the process.
}

QString PrepareDataDir(const QString& chosen) {
    const QDir folder(chosen.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : chosen);
    const app::UsageError cannotWrite(
        QString("Cannot write to the data folder %1; choose another with --data-dir.").arg(folder.path()));
    if (!folder.mkpath(folder.absolutePath()))
        throw cannotWrite;
    // Before anything is written there.
    LockDataDir(folder);
    if (!QTemporaryFile(folder.filePath("probe")).open())
        throw cannotWrite;
    return folder.absolutePath();
}

int Play(const app::Options& options) {
    const QSize screen = options.screen.value_or(app::ScreenForMonitor(QGuiApplication::primaryScreen()->size()));
    engine::Runtime runtime({.dataDir = PrepareDataDir(options.dataDir), .screen = screen});
    runtime.OnQuitRequested.Add(qGuiApp, &QGuiApplication::quit);
    const app::App game(runtime, options, {.usesDesktop = true});

    runtime.Step(0);
    engine::Window& window = runtime.MainWindow();
    window.setTitle("Rendello");
    window.setIcon(QPixmap::fromImage(engine::LoadSprite("Icons/app").Render(kIconSize)));
    window.show();
    runtime.RunInRealTime();
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    try {
        const app::Options options = app::ParseOptions(QStringList(argv, argv + argc));
        if (!options.answer.isEmpty()) {
            std::cout << options.answer.toStdString() << '\n';
            return 0;
        }
        engine::Runtime::ConfigureGraphics();
        const QGuiApplication application(argc, argv);
        QGuiApplication::setApplicationName("rendello");
        QGuiApplication::setDesktopFileName("rendello");
        try {
            return Play(options);
        } catch (const AlreadyRunning& error) {
            // The line first, since the window waits for the player.
            std::cerr << "rendello: " << error.what() << std::endl;
            ShowOnDesktop(error.ForWindow(), /*always=*/true);
            return 1;
        } catch (const std::exception& error) {
            ShowOnDesktop(error.what());
            throw;
        }
    } catch (const app::UsageError& error) {
        std::cerr << "rendello: " << error.what() << '\n';
        return kUsageExitCode;
    } catch (const std::exception& error) {
        std::cerr << "rendello: " << error.what() << '\n';
        return 1;
    }
}
