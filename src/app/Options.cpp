/*
 * Turns the command line into checked Options, and works out a screen size that suits a monitor.
 * Each value has a parser of its own that throws UsageError with a text for the player. Nothing is
 * printed here: the reply to --help or --version travels back in the options' answer.
 */
#include "app/Options.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <algorithm>

namespace app {
namespace {

constexpr double kNarrowestAspect = 4.0 / 3;
constexpr double kWidestAspect = 2.4;
constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;
constexpr double kShareOfMonitor = 0.75;

constexpr auto kHelp = R"(Usage: rendello [options] [rendello://link]

  --data-dir DIR    where progress and preferences are kept (default: the user's data folder)
  --server URL      play on this server (http or https) instead of the built-in one
  --screen WxH      the screen's size and shape, such as 1280x720 or 540x960
  --settings FILE   a JSON file of settings
  --developer       switch the developer's tools on
  --help            show this text
  --version         show the version

Escape goes back, and Ctrl+R turns the screen.)";

QSize ParseScreen(const QString& text) {
    // Text that does not match leaves both captures empty, which read as 0 and fail the check for
    // the smallest side, so one error covers bad syntax and bad sizes. Five digits at most keep
    // toInt from overflowing.
    const auto match = QRegularExpression(R"(^(\d{1,5})x(\d{1,5})$)").match(text);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (std::min(size.width(), size.height()) < kSmallestSide || std::max(size.width(), size.height()) > kLargestSide)
        throw UsageError(QString("--screen takes WxH with sides from %1 to %2, such as 1280x720.")
                             .arg(kSmallestSide)
                             .arg(kLargestSide));
    return size;
}

QUrl ParseServer(const QString& text) {
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
        throw UsageError("--server takes an http or https address, such as http://127.0.0.1:7420.");
    return url;
}

QString ParseLink(const QStringList& positional) {
    // Accepts a single link or nothing. With two arguments the first is reported, even if both are
    // links; with none, value(0) gives an empty string.
    for (const QString& argument : positional)
        if (!argument.startsWith("rendello://") || positional.size() > 1)
            throw UsageError(QString("Unexpected argument '%1'; see --help.").arg(argument));
    return positional.value(0);
}

} // namespace

Options ParseOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    for (const char* name : {"data-dir", "server", "screen", "settings"})
        parser.addOption({name, {}, "value"});
    for (const char* name : {"developer", "help", "version"})
        parser.addOption(QCommandLineOption(name));
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText());

    Options options{.dataDir = parser.value("data-dir"),
                    .settingsFile = parser.value("settings"),
                    .developer = parser.isSet("developer"),
                    .link = ParseLink(parser.positionalArguments())};
    if (parser.isSet("server"))
        options.server = ParseServer(parser.value("server"));
    if (parser.isSet("screen"))
        options.screen = ParseScreen(parser.value("screen"));
    // Reached only once the other values have passed, so --help beside a malformed --screen still
    // throws. Help wins over version when both are given.
    if (parser.isSet("help"))
        options.answer = kHelp;
    else if (parser.isSet("version"))
        options.answer = "Rendello " RENDELLO_VERSION;
    return options;
}

// Works in landscape and turns the result back for an upright monitor. The clamped shape is fitted
// into three quarters of each side: 1920x1080 gives 1440x810, while 3840x1080 is held to 2.4 and
// gives 1944x810 within 2880x810.
QSize ScreenForMonitor(QSize monitor) {
    const bool isWide = monitor.width() >= monitor.height();
    const QSizeF wide = isWide ? monitor : monitor.transposed();
    const double aspect = std::clamp(wide.width() / wide.height(), kNarrowestAspect, kWidestAspect);
    const QSize size = QSizeF(aspect, 1).scaled(wide * kShareOfMonitor, Qt::KeepAspectRatio).toSize();
    return isWide ? size : size.transposed();
}

} // namespace app
