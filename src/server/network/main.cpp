// The stand-alone server: the same Server that the game embeds, behind HTTP and a WebSocket.

#include "server/Server.h"
#include "server/Settings.h"
#include "server/network/Edge.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QUrl>

#include <sys/resource.h>

#include <iostream>
#include <stdexcept>

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitBadUsage = 2;

struct Launch {
    QUrl address;
    server::Options options;
    server::Settings settings;
};

// Thrown while the command line is parsed, so main prints the complaint and exits with
// kExitBadUsage.
[[noreturn]] void Reject(const QString& complaint) {
    throw std::runtime_error(complaint.toStdString());
}

// QUrl reports a missing port as -1, so "localhost" is refused while "localhost:0" passes. Run
// relies on both host and port being present.
QUrl ParseAddress(const QString& text) {
    QUrl address;
    address.setAuthority(text, QUrl::StrictMode);
    if (!address.isValid() || address.host().isEmpty() || address.port() < 0)
        Reject(QString("--listen takes HOST:PORT, not \"%1\"").arg(text));
    return address;
}

QJsonObject ReadSettingsFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Reject(QString("cannot read %1: %2").arg(path, file.errorString()));
    // Text that does not parse yields a null document, so broken JSON and a valid array both end
    // in the complaint below.
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        Reject(path + " does not hold a JSON object");
    return document.object();
}

Launch ParseCommandLine() {
    const QCommandLineOption listen("listen", "Listen on this address; port 0 picks a free one.", "HOST:PORT",
                                    "127.0.0.1:7420");
    const QCommandLineOption dataDir("data-dir", "Keep the database in this folder.", "DIR",
                                     QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption settingsFile("settings", "Read amounts, periods and limits from this JSON file.", "FILE");
    QCommandLineParser parser;
    parser.setApplicationDescription("The Rendello game server.");
    parser.addOptions({listen, dataDir, settingsFile});
    const QCommandLineOption help = parser.addHelpOption();
    // parse() only reports an error, where process() would end the program itself; this way a bad
    // option reaches main as an exception, like the other complaints.
    if (!parser.parse(QCoreApplication::arguments()))
        Reject(parser.errorText());
    // showHelp prints the text and exits the process with code 0, so nothing after it runs.
    if (parser.isSet(help))
        parser.showHelp();
    if (!parser.positionalArguments().isEmpty())
        Reject(QString("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));

    // Without --settings this is an empty object. The same object goes into the server's options
    // and into Settings::FromJson, so that Server and Serve start from the same values.
    const QJsonObject settings =
        parser.isSet(settingsFile) ? ReadSettingsFile(parser.value(settingsFile)) : QJsonObject();
    return {.address = ParseAddress(parser.value(listen)),
            .options = {.dataDirectory = parser.value(dataDir), .settings = settings},
            .settings = server::Settings::FromJson(settings)};
}

/// Each player holds two sockets, and the usual soft limit is only 1024.
void AllowManySockets() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        // A process may raise its soft limit up to the hard one without privileges. Failure is
        // ignored, and the server then runs with the limit it has; at two sockets each, 1024 would
        // hold fewer than 512 players.
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// The limit is raised before any socket opens. Serve blocks until a stop signal and uses the
// server by reference, so the server is declared first and destroyed after Serve returns. The
// printed address is the bound one, which is how the real port becomes known when port 0 was asked
// for; endl flushes it at once.
void Run(const Launch& launch) {
    AllowManySockets();
    server::Server server(launch.options);
    server::Serve(server, launch.settings, launch.address.host().toStdString(), std::to_string(launch.address.port()),
                  [](const std::string& address) { std::cout << "Listening on " << address << std::endl; });
}

int Fail(const std::exception& error, int exitCode) {
    std::cerr << "rendello-server: " << error.what() << '\n';
    return exitCode;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    // Must precede ParseCommandLine: the default data folder comes from AppDataLocation, whose
    // path contains the application name.
    QCoreApplication::setApplicationName("rendello-server");
    // Declared outside the two try blocks because the second needs what the first fills in. They
    // are separate to give different exit codes: 2 for a bad option or settings file, 1 for a
    // failure while starting or serving, such as an address in use.
    Launch launch;
    try {
        launch = ParseCommandLine();
    } catch (const std::exception& error) {
        return Fail(error, kExitBadUsage);
    }
    try {
        Run(launch);
    } catch (const std::exception& error) {
        return Fail(error, kExitFailure);
    }
}
