/*
 * Runs the server as a separate process and tests it over real sockets: its limits, its shutdown,
 * its recovery after a kill and its exit codes. Here time is real, so the tests wait on signals or
 * retry until a deadline instead of moving a clock. A status of 0 means that the connection ended
 * without an answer. Several tests depend on how many connections are open at once, which makes
 * the lifetime of each connection object part of the test.
 */
#include "server/ServerFixture.h"

#include "support/HttpConnection.h"
#include "support/ServerProcess.h"

#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <QWebSocket>

#include <atomic>
#include <csignal>
#include <deque>

namespace test {
namespace {

// An upper bound for failures only; the waits end as soon as the awaited thing happens.
constexpr int kPatienceMillis = 30'000;

class StandAloneServer : public WithCoreApplication {};

// The lambda holds `this` and the spies watch `socket`, so an object has to stay where it was
// built; lists of channels therefore hold pointers.
struct WebSocket {
    WebSocket(quint16 port, const QByteArray& greeting) {
        QObject::connect(&socket, &QWebSocket::connected, [this, greeting] { socket.sendTextMessage(greeting); });
        socket.open(QUrl(QString("ws://127.0.0.1:%1/v1/realtime").arg(port)));
    }

    // Frames that came earlier are queued in the spy and handed out in order. An empty string
    // means that none came in time.
    QString NextFrame() {
        return !frames.isEmpty() || frames.wait(kPatienceMillis) ? frames.takeFirst().at(0).toString() : "";
    }

    bool IsClosedSoon() { return !closings.isEmpty() || closings.wait(kPatienceMillis); }

    QWebSocket socket;
    // Declared after `socket`, which they need, and built before the constructor body opens it, so
    // that no early frame or closing is missed.
    QSignalSpy frames{&socket, &QWebSocket::textMessageReceived};
    QSignalSpy closings{&socket, &QWebSocket::disconnected};
};

TEST_F(StandAloneServer, ServesScriptsAndPushesAndStopsCleanlyOnSigterm) {
    ServerProcess process;
    const ServerPlayer ann(HttpConnection::Door(process.Port()), "ann");
    const ServerPlayer bob(HttpConnection::Door(process.Port()), "bob");
    // A player has one channel at a time: the second greeting from bob closes this one, and the
    // challenge then arrives on the newer.
    WebSocket replaced(process.Port(), bob.Greeting());
    EXPECT_TRUE(replaced.NextFrame().contains("CONNECT"));
    WebSocket socket(process.Port(), bob.Greeting());
    EXPECT_TRUE(socket.NextFrame().contains("CONNECT"));
    EXPECT_TRUE(replaced.IsClosedSoon());
    ann.Challenge(bob.id);
    EXPECT_TRUE(socket.NextFrame().contains(".ChallengeIssuedMessage"));

    EXPECT_EQ(process.Stop(SIGTERM), 0);
    EXPECT_TRUE(socket.IsClosedSoon());
    // SQLite removes its write-ahead log when the last connection closes properly, so a file left
    // behind shows that the shutdown skipped that.
    EXPECT_FALSE(QFile::exists(process.DataDir() + "/server.sqlite-wal")) << "the database was not closed";
    process.Start();
    // The challenge was pushed before the stop and must also have been stored.
    EXPECT_EQ(ServerPlayer(HttpConnection::Door(process.Port()), "bob").Challenges().size(), 1);
}

TEST_F(StandAloneServer, RefusesMalformedAndOversizedRequests) {
    const ServerProcess process;
    const QByteArray post = "POST /v1/authenticate HTTP/1.1\r\n";
    // The size limit has to hold for a length merely announced, for a body that arrives, for
    // chunks that announce no total (20 of 4096 bytes make 81920) and for headers. The last case
    // shows that the server still answers ordinary requests.
    const std::pair<QByteArray, int> cases[] = {
        {"\x01\x02 nonsense\r\n\r\n", 400},
        {post + "Content-Length: 99999999999\r\n\r\n{", 413},
        {post + "Content-Length: 70000\r\n\r\n" + QByteArray(70000, ' '), 413},
        {post + "Transfer-Encoding: chunked\r\n\r\n" + ("1000\r\n" + QByteArray(4096, ' ') + "\r\n").repeated(20), 413},
        {post + "Padding: " + QByteArray(70000, 'x') + "\r\n\r\n", 413},
        {"GET /v1/health HTTP/1.1\r\n\r\n", 200},
    };
    for (const auto& [bytes, status] : cases) {
        HttpConnection connection(process.Port());
        connection.Send(bytes);
        EXPECT_EQ(connection.Receive().status, status) << bytes.left(60).data();
    }
    EXPECT_TRUE(WebSocket(process.Port(), "{}").IsClosedSoon());
    const ServerPlayer ann(HttpConnection::Door(process.Port()), "ann");
    // Trailing spaces leave the greeting valid JSON, so its size is the only ground for refusing
    // it.
    WebSocket oversized(process.Port(), ann.Greeting() + QByteArray(70000, ' '));
    EXPECT_TRUE(oversized.IsClosedSoon());
    EXPECT_TRUE(oversized.frames.isEmpty());
}

TEST_F(StandAloneServer, AStalledConnectionHoldsUpNobodyAndIsDropped) {
    const ServerProcess process({{"requestTimeoutSeconds", 2}, {"maxConnections", 2}});
    const server::Request health{"GET", "/v1/health"};
    HttpConnection stalled(process.Port());
    // One byte of the ten promised: the request stays incomplete and occupies one of the two
    // places until the timeout of two seconds.
    stalled.Send("POST /v1/authenticate HTTP/1.1\r\nContent-Length: 10\r\n\r\n{");
    HttpConnection second(process.Port());
    // Opened last on purpose, since the places go to the first two connections.
    HttpConnection oneTooMany(process.Port());
    EXPECT_EQ(second.Exchange(health).status, 200);
    EXPECT_EQ(oneTooMany.Exchange(health).status, 0);
    // Blocks until the server gives up on the request; only then can the connection be seen as
    // closed.
    stalled.Receive();
    EXPECT_FALSE(stalled.IsOpen());
    second.Receive();
    EXPECT_EQ(HttpConnection(process.Port()).Exchange(health).status, 200);
}

TEST_F(StandAloneServer, OneAddressHoldsNoMoreThanItsShareOfTheConnections) {
    const ServerProcess process;
    const server::Request health{"GET", "/v1/health"};
    // Players behind one address, as in a household or a school: each holds a connection and a real-time channel.
    std::vector<ServerPlayer> players;
    std::vector<std::unique_ptr<WebSocket>> channels;
    // Two connections for each of 30 players make 60, and the four below bring the address to its
    // limit of 64.
    for (int count = 0; count < 30; ++count) {
        players.emplace_back(HttpConnection::Door(process.Port()), QString("player %1").arg(count));
        channels.push_back(std::make_unique<WebSocket>(process.Port(), players.back().Greeting()));
        ASSERT_TRUE(channels.back()->NextFrame().contains("CONNECT"));
    }
    std::deque<std::unique_ptr<HttpConnection>> more;
    for (int count = 0; count < 4; ++count)
        EXPECT_EQ(more.emplace_back(std::make_unique<HttpConnection>(process.Port()))->Exchange(health).status, 200);
    for (const ServerPlayer& player : players)
        EXPECT_EQ(player.Coins(), 250);

    // The 65th connection gets no answer, and neither does a further channel.
    EXPECT_EQ(HttpConnection(process.Port()).Exchange(health).status, 0);
    WebSocket refused(process.Port(), players[0].Greeting());
    EXPECT_TRUE(refused.IsClosedSoon());
    EXPECT_TRUE(refused.frames.isEmpty());
    // Another loopback address still gets in, so it was the share of the one address that ran out
    // and not the server's total.
    EXPECT_EQ(HttpConnection(process.Port(), QHostAddress("127.0.0.2")).Exchange(health).status, 200);

    more.pop_front();
    int status = 0;
    // The server notices the closed connection a little later, so the attempt is repeated. Each
    // attempt uses a temporary that is closed again before the next.
    for (const QDeadlineTimer deadline(kPatienceMillis); status != 200 && !deadline.hasExpired(); QThread::msleep(10))
        status = HttpConnection(process.Port()).Exchange(health).status;
    EXPECT_EQ(status, 200);
}

/// Whether `seats` connections from the one address are soon all answered at once.
bool AreSoonAdmitted(quint16 port, int seats) {
    for (const QDeadlineTimer deadline(kPatienceMillis); !deadline.hasExpired(); QThread::msleep(20)) {
        // Connections are kept open within a try, so that they count together, and are all closed
        // before the next one.
        std::vector<std::unique_ptr<HttpConnection>> connections;
        int answered = 0;
        // Stops at the first refusal. With three seats and one still taken, two are answered, the
        // third is not, and the whole try is repeated.
        while (
            std::ssize(connections) < seats &&
            connections.emplace_back(std::make_unique<HttpConnection>(port))->Exchange({"GET", "/v1/health"}).status ==
                200)
            ++answered;
        if (answered == seats)
            return true;
    }
    return false;
}

// Each way in which a connection ends gives its place back, or the address would soon be shut out for good.
TEST_F(StandAloneServer, EveryWayOfEndingAConnectionGivesItsPlaceBack) {
    constexpr int kSeats = 3;
    // The short timeouts keep the stalled cases to about a second each.
    const ServerProcess process(
        {{"maxConnectionsPerAddress", kSeats}, {"requestTimeoutSeconds", 1}, {"handshakeTimeoutSeconds", 1}});
    const quint16 port = process.Port();
    // Each call on a connection of its own, so that the player holds no place.
    const ServerPlayer ann([port](const server::Request& request) { return HttpConnection(port).Exchange(request); },
                           "ann");
    // Lacks the key that a WebSocket handshake requires, so as it stands it is refused with 400;
    // the case that adds a key gets 101.
    const QByteArray upgrade = "GET /v1/realtime HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\n"
                               "Connection: Upgrade\r\nSec-WebSocket-Version: 13\r\n";
    const auto exchange = [port](const QByteArray& bytes) {
        HttpConnection connection(port);
        connection.Send(bytes);
        const int status = connection.Receive().status;
        // Then read on until the server hangs up.
        for (int reads = 0; reads < 10 && connection.Receive().status != 0; ++reads) {
        }
        return status;
    };
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"closed before asking", [port] { const HttpConnection unused(port); }},
        {"not HTTP", [&] { EXPECT_EQ(exchange("\x01\x02 nonsense\r\n\r\n"), 400); }},
        {"too large",
         [&] { EXPECT_EQ(exchange("POST /v1/authenticate HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n"), 413); }},
        {"stalled", [&] { EXPECT_EQ(exchange("POST /v1/authenticate HTTP/1.1\r\nContent-Length: 10\r\n\r\n{"), 0); }},
        {"refused upgrade", [&] { EXPECT_EQ(exchange(upgrade + "\r\n"), 400); }},
        {"channel that never greets nor answers the close",
         [&] { EXPECT_EQ(exchange(upgrade + "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n"), 101); }},
        {"channel cut by its player",
         [&] {
             WebSocket channel(port, ann.Greeting());
             EXPECT_TRUE(channel.NextFrame().contains("CONNECT"));
             // Drops the connection without a closing handshake, unlike `close` in the next case.
             channel.socket.abort();
         }},
        {"channel replaced by a newer one",
         [&] {
             WebSocket replaced(port, ann.Greeting());
             EXPECT_TRUE(replaced.NextFrame().contains("CONNECT"));
             WebSocket newer(port, ann.Greeting());
             EXPECT_TRUE(newer.NextFrame().contains("CONNECT"));
             EXPECT_TRUE(replaced.IsClosedSoon());
             newer.socket.close();
             EXPECT_TRUE(newer.IsClosedSoon());
         }},
    };
    for (const auto& [ending, end] : endings) {
        // Ending as many connections as there are seats would use up the address if places leaked.
        // Even one lost place shows, because all three must then be granted at once, and waiting
        // for that gives the next case a clean start.
        for (int count = 0; count < kSeats; ++count)
            end();
        EXPECT_TRUE(AreSoonAdmitted(port, kSeats)) << ending;
    }
}

/// Wins games until the server goes away.
struct Winner {
    void Play(quint16 port, std::atomic<int>& allWins) {
        try {
            // `allWins` goes up after the body, hence only for wins whose answer arrived.
            for (const ServerPlayer player(HttpConnection::Door(port), device);; ++allWins) {
                // Noted before it is sent and cleared after the answer, so whatever remains after
                // an exception is a win of unknown outcome. If the deal itself fails, nothing has
                // been assigned and it stays empty.
                unanswered = With(player.DealSingle(), {{"TIME_MATCH", 0}});
                player.Do("SCORE", unanswered);
                unanswered = {};
                ++wins;
            }
        } catch (const std::runtime_error& error) {
            // Losing the server is the one expected way out; a refusal with another status fails
            // the test.
            EXPECT_THAT(error.what(), testing::EndsWith("answered 0"));
        }
    }

    /// A win whose answer was lost may or may not have counted; after sending it again it has, exactly once.
    void Reconcile(quint16 port) {
        const ServerPlayer player(HttpConnection::Door(port), device);
        if (!unanswered.isEmpty()) {
            player.Call("SCORE", std::exchange(unanswered, {}));
            ++wins;
        }
        // `wins` runs on through all rounds, so a win lost or paid twice in an earlier round still
        // shows. With 40 acknowledged and one sent again, the piggy bank must hold 20 * 41 = 820.
        EXPECT_EQ(player.Piggy(), 20 * wins);
        EXPECT_THAT(player.Do("GET_STATS"), Holds(QString("{'stats':{'playerStats':{'1':{'games':%1}}}}").arg(wins)));
    }

    QString device;
    int wins = 0;
    QJsonObject unanswered;
};

TEST_F(StandAloneServer, AfterAKillUnderLoadEveryAcknowledgedWinIsPaidExactlyOnce) {
    // With one deal remembered, a deal whose answer was lost cannot stand in for a later one with the same id. The
    // wins take no time and come by the hundred, which only a server that allows them counts.
    ServerProcess process({{"rememberedDeals", 1}, {"minWinSeconds", 0}, {"paidGamesPerDay", 100000000}});
    std::vector<Winner> winners{{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}};
    for (int round = 0; round < 3; ++round) {
        std::atomic<int> allWins = 0;
        std::vector<std::unique_ptr<QThread>> threads;
        for (Winner& winner : winners)
            threads.emplace_back(QThread::create([&] { winner.Play(process.Port(), allWins); }))->start();
        // Waits until the six players are well under way, so that the kill falls among running
        // requests.
        for (const QDeadlineTimer deadline(kPatienceMillis); allWins < 150 && !deadline.hasExpired();)
            QThread::msleep(1);
        // SIGKILL cannot be handled, so the server gets no chance to finish a write or close its
        // database.
        process.Stop(SIGKILL);
        // Each thread ends when its next call goes unanswered. All must be done before `Reconcile`
        // touches the winners, and before the assertion below, which may leave the function and
        // destroy the threads.
        for (const auto& thread : threads)
            thread->wait();
        ASSERT_GE(allWins, 150);

        // The server has to recover from what the kill left in the folder, and the port is asked
        // for again afterwards.
        process.Start();
        for (Winner& winner : winners)
            winner.Reconcile(process.Port());
    }
    EXPECT_EQ(ServerProbe(process.DataDir()).db.Value<QString>("PRAGMA integrity_check"), "ok");
}

TEST_F(StandAloneServer, ABadStartGivesOneLineAndAnExitCode) {
    const ServerProcess running;
    // Code 2 stands for arguments or settings that cannot be used, code 1 for valid arguments that
    // fail at the start, here because the running server already has the folder and the port.
    const std::pair<QStringList, int> cases[] = {
        {{"--nonsense"}, 2},
        {{"--listen", "7420"}, 2},
        {{"--settings", "/no/such/file"}, 2},
        {{"--data-dir", running.DataDir(), "--listen", QString("127.0.0.1:%1").arg(running.Port())}, 1},
    };
    for (const auto& [arguments, exitCode] : cases) {
        QProcess program;
        program.start(ServerProcess::Program(), arguments);
        // Fails if the program starts serving instead of giving up.
        ASSERT_TRUE(program.waitForFinished());
        EXPECT_EQ(program.exitCode(), exitCode);
        EXPECT_EQ(program.readAllStandardError().count('\n'), 1);
    }
}

} // namespace
} // namespace test
