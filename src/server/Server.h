#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace server {

/// Request bodies and real-time frames may not be longer than this.
inline constexpr int kMaxBodyBytes = 64 * 1024;

/// The path on which the network edge offers Server::Connect as a WebSocket.
inline constexpr char kRealtimePath[] = "/v1/realtime";

/// How often the owner of a server should call Server::Tick.
inline constexpr std::chrono::milliseconds kTickInterval{250};

struct Options {
    /// The folder of the database; created when missing.
    QString dataDirectory;
    /// The file of prepared deals. Empty means the one in the resources beside the program.
    QString dealDatabase;
    /// The members of a settings file (docs/server.md). Whatever is absent keeps its default.
    QJsonObject settings;
    /// True inside the game, where the simulated store may credit its products.
    bool embedded = false;
    /// Unix milliseconds. Empty means the system clock.
    std::function<qint64()> clock;
    /// Makes deals, names and bots repeatable. Ids and secrets never come from it.
    std::optional<quint32> seed;
};

/// One call, with the same parts as over HTTP.
struct Request {
    QByteArray method = "POST";
    QByteArray path;         ///< for example "/v1/scripts/events/SCORE"
    QByteArray sessionToken; ///< what follows "Bearer " in the Authorization header
    QByteArray body;
};

struct Response {
    int status = 0; ///< an HTTP status
    QByteArray body;
};

/// A response whose body is not written yet. Its members are implicitly shared values, which the server only ever
/// copies before it changes them, so another thread may write it.
struct PendingResponse {
    int status = 0;
    QJsonObject members;

    [[nodiscard]] Response Written() const;
};

/// The far end of a real-time connection. The server calls these from inside Handle, Tick and Connection::Receive, so
/// they must only queue their work and never call back into the server.
struct Peer {
    std::function<void(const QByteArray& frame)> send;
    /// The server has ended the connection; nothing more will be sent.
    std::function<void()> close;
};

/// The server's end of a real-time connection. Destroying it hangs up. It may outlive the server.
class Connection {
public:
    virtual ~Connection() = default;

    /// Hands over a frame from the client. The first must be {"sessionToken": ...}.
    virtual void Receive(const QByteArray& frame) = 0;
};

/// The whole game server behind one door, with no sockets of its own: the game calls it directly, and the stand-alone
/// program puts HTTP in front of it. Use it from one thread, while a QCoreApplication exists.
class Server {
public:
    /// Opens the database and brings it up to date. Throws std::runtime_error, with one clear line, for bad settings
    /// or a database that cannot be used. Inside the game, a disk without room for the database does not keep the
    /// game from starting: the server then answers every call as one that it cannot save, and tries to open the
    /// database again at each call, until the disk has room.
    explicit Server(const Options& options);
    ~Server();

    /// Answers one call. What it changes is committed before it returns. Never throws: a fault is status 500.
    Response Handle(const Request& request);
    /// The same, leaving the writing of the body to the caller.
    PendingResponse Prepare(const Request& request);

    [[nodiscard]] std::unique_ptr<Connection> Connect(Peer peer);

    /// Does whatever the clock has made due: lobbies, expiring challenges, the leaderboards' day and week.
    void Tick();

private:
    /// Whether the database is open, after one more try if it was not.
    bool IsOpen();

    class Core;
    std::unique_ptr<Core> core;
    /// Kept while the database waits for room, to open it with.
    std::optional<Options> unopened;
};

} // namespace server
