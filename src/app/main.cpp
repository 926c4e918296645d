#include "app/App.h"
#include "app/QmlModules.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Window.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <iostream>

namespace {

constexpr int kUsageExitCode = 2;
constexpr QSize kIconSize(128, 128);

QString PrepareDataDir(const QString& chosen) {
    const QDir folder(chosen.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : chosen);
    if (!folder.mkpath(folder.absolutePath()) || !QTemporaryFile(folder.filePath("probe")).open())
        throw app::UsageError(
            QString("Cannot write to the data folder %1; choose another with --data-dir.").arg(folder.path()));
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
        return Play(options);
    } catch (const app::UsageError& error) {
        std::cerr << "rendello: " << error.what() << '\n';
        return kUsageExitCode;
    } catch (const std::exception& error) {
        std::cerr << "rendello: " << error.what() << '\n';
        return 1;
    }
}
