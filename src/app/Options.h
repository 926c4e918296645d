// The game's command line.
#pragma once

#include <QSize>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <stdexcept>

namespace app {

/// A mistake in how the game was started, worded as one line for the person who started it.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct Options {
    /// Empty means the user's data folder.
    QString dataDir;
    /// Empty means the embedded server.
    QUrl server;
    std::optional<QSize> screen;
    QString settingsFile;
    bool developer = false;
    /// A rendello:// link.
    QString link;

    /// Set by --help and --version: what to print instead of playing.
    QString answer;
};

/// Reads `arguments`, the program's name first. Throws UsageError.
Options ParseOptions(const QStringList& arguments);

/// The logical screen for a monitor: its shape, kept between 4:3 and 2.4:1, and a size that fits on it.
QSize ScreenForMonitor(QSize monitor);

} // namespace app
