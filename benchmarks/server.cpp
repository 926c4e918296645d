// The stand-alone server under load on loopback: 100,000 stored accounts, all of them ranked, and 1,000 connected
// players who send a mix of scripts, first at a steady rate and then as fast as the server answers.

#include "languages/Languages.h"
#include "support/HttpConnection.h"
#include "support/ServerProcess.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>
#include <QWebSocket>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <deque>
#include <iostream>
#include <latch>
#include <map>
#include <thread>

namespace {

using test::ServerPlayer;
using Clock = std::chrono::steady_clock;

constexpr int kAccounts = 100'000;
constexpr int kConnectedPlayers = 1000;
constexpr int kFriendsEach = 10;
constexpr int kThreads = 20;
constexpr int kSteadyRate = 3000;
constexpr int kUnlimitedRate = 0;
constexpr std::chrono::seconds kDuration{8};
/// Deals that each connected player was handed out hours before and wins during the run: more than any wins then.
constexpr int kDealsAhead = 40;
constexpr qint64 kHoursAhead = 3;

/// The server's settings: every player comes from the one loopback address, and the deals handed out ahead are
/// remembered.
const QJsonObject kSettings{{"maxConnectionsPerAddress", 10000}, {"rememberedDeals", kDealsAhead + 10}};

/// Each connected player's wins of the deals that were handed out to them, oldest first. Only the thread that plays
/// the player touches its queue.
std::map<QString, std::deque<QJsonObject>> dealtAhead;

QString Device(int number) {
    return "device" + QString::number(number);
}

/// Fills the database through the protocol, so that it holds just what real play would have left. The deals are handed
/// out hours before they are won, as the server's clock goes, so that the games fit.
void Populate(const QString& dataDirectory) {
    qint64 clockShift = kHoursAhead * 3600 * 1000;
    server::Server host({.dataDirectory = dataDirectory,
                         .settings = kSettings,
                         .clock = [&] { return QDateTime::currentMSecsSinceEpoch() - clockShift; },
                         .seed = 1});
    const test::ServerDoor door = std::bind_front(&server::Server::Handle, &host);
    QRandomGenerator random(1);
    std::vector<ServerPlayer> players;
    std::vector<QJsonObject> firstWins;
    for (int number = 0; number < kAccounts; ++number) {
        const ServerPlayer& player = players.emplace_back(
            door, Device(number), QJsonObject{{"lang", languages::kCodes.at(number % languages::kCodes.size())}});
        firstWins.push_back(player.DealSingle(random.bounded(500, 8000), number % 4 == 0 ? "3" : "1"));
        if (number >= kConnectedPlayers)
            continue;
        for (int deal = 0; deal < kDealsAhead; ++deal)
            dealtAhead[player.id].push_back(player.DealSingle(random.bounded(500, 3000)));
    }
    clockShift = 0;
    for (int number = 0; number < kAccounts; ++number) {
        players[number].Do("SCORE", firstWins[number]);
        for (int other = std::max(number - kFriendsEach / 2, 0); number < kConnectedPlayers && other < number; ++other)
            players[number].Befriend(players[other]);
    }
}

/// The members of a call that the game keeps until it is answered, as the game sends them: with an id of its own.
QJsonObject Durable(QJsonObject members, QRandomGenerator& random) {
    members["durableId"] = QString::number(random.generate64(), 16) + QString::number(random.generate64(), 16);
    return members;
}

/// What a player does in one turn, with one or more scripts.
struct Action {
    int weight;
    void (*perform)(const ServerPlayer& player, QRandomGenerator& random);
};

void Search(const ServerPlayer& player, QRandomGenerator& random) {
    // From texts that match almost everybody to texts that match nobody.
    const QString text = QString("r%1").arg(random.generate()).left(random.bounded(1, 9));
    player.Do("GET_PLAYER_LIST", {{"limit", 25}, {"searchString", text}, {"searchAll", 1}, {"lastDisplayName", ""}});
}

void PlayAFriend(const ServerPlayer& player, QRandomGenerator& random) {
    const QJsonArray friends = player.Do("GET_PLAYER_LIST", {{"limit", 25}}).value("playerList").toArray();
    // Refused when the two already have a challenge.
    player.Call("CREATE_CHALLENGE_EVENT_1VS1", {{"idOpponent", friends[random.bounded(friends.size())]["id"]}});
    for (const QJsonValue challenge : player.Challenges()) {
        if (challenge["customState"] == "RECEIVED")
            return player.Accept(challenge["challengeInstanceId"].toString());
        // Only a game left at once fits in the moments since the challenge was made.
        if (challenge["customState"] == "PLAY") {
            player.Do("ootb/LogChallengeEventRequest",
                      Durable({{"eventKey", "CHALLENGE_SCORE"},
                               {"challengeInstanceId", challenge["challengeInstanceId"]},
                               {"POINTS", random.bounded(50)},
                               {"TIME_MATCH", 0},
                               {"COMPLETE", "false"}},
                              random));
            return;
        }
    }
}

/// Wins the oldest deal that the player holds, and takes the next, as a player does between two games.
void WinAndDealAgain(const ServerPlayer& player, QRandomGenerator& random) {
    std::deque<QJsonObject>& dealt = dealtAhead.at(player.id);
    player.Do("SCORE", Durable(dealt.front(), random));
    dealt.pop_front();
    dealt.push_back(player.DealSingle());
}

constexpr Action kActions[] = {
    {20, [](const ServerPlayer& player, QRandomGenerator&) { player.Account(); }},
    {18, WinAndDealAgain},
    {6, PlayAFriend},
    {5, Search},
    {5, [](const ServerPlayer& player, QRandomGenerator&) { player.Do("GET_ALL_LDRBRD"); }},
    {4, [](const ServerPlayer& player, QRandomGenerator&) { player.Do("GET_STATS"); }},
    {4, [](const ServerPlayer& player, QRandomGenerator&) { player.Do("CONNECT_CHALLENGE_DAYS"); }},
    {3,
     [](const ServerPlayer& player, QRandomGenerator&) {
         player.Do("GET_NOTIF_LIST", {{"limit", 25}});
     }},
    {3, [](const ServerPlayer& player, QRandomGenerator& random) { player.Do("GET_LIST_COINS", Durable({}, random)); }},
    {2, [](const ServerPlayer& player,
           QRandomGenerator& random) { player.Do("TRANSFER_COINS_FROM_PIGGY", Durable({}, random)); }},
};

/// One thread's share of the players. Each has an HTTP connection, and their calls take turns.
class Crowd {
public:
    Crowd(quint16 port, int index) : random(index) {
        for (int number = index; number < kConnectedPlayers; number += kThreads)
            players.emplace_back(test::HttpConnection::Door(port), Device(number));
    }

    /// Returns each call's milliseconds. At a steady rate they count from when the call was due, not from when it was
    /// sent, so that a stall shows in every call that it delays.
    std::vector<double> Play(int rate) {
        std::vector<double> latencies;
        const Clock::duration gap =
            rate == kUnlimitedRate ? Clock::duration() : Clock::duration(std::chrono::seconds(kThreads)) / rate;
        const Clock::time_point start = Clock::now();
        Clock::time_point due = start + gap * random.bounded(kThreads) / kThreads;
        for (ServerPlayer& player : players) {
            player.door = [&, door = player.door](const server::Request& request) {
                due = rate == kUnlimitedRate ? Clock::now() : due + gap;
                std::this_thread::sleep_until(due);
                const server::Response response = door(request);
                latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - due).count());
                return response;
            };
        }
        std::vector<int> weights;
        std::ranges::transform(kActions, std::back_inserter(weights), &Action::weight);
        std::discrete_distribution<int> pick(weights.begin(), weights.end());
        while (Clock::now() < start + kDuration)
            kActions[pick(random)].perform(players[random.bounded(int(players.size()))], random);
        return latencies;
    }

private:
    QRandomGenerator random;
    std::vector<ServerPlayer> players;
};

/// A populated server with every player's real-time connection open.
class Site {
public:
    Site() {
        Populate(process.DataDir());
        process.Start();
        const test::ServerDoor door = test::HttpConnection::Door(process.Port());
        for (int number = 0; number < kConnectedPlayers; ++number)
            Connect(ServerPlayer(door, Device(number)));
    }

    double PeakMebibytes() const {
        return ProcessFile("status").section("VmHWM:", 1).section("kB", 0, 0).toDouble() / 1024;
    }

    /// How long the server's main thread has run. Unlike the latencies, this says something on a busy machine too.
    double CpuMillis() const { return ProcessFile("schedstat").section(' ', 0, 0).toDouble() / 1e6; }

    qsizetype OpenSockets() const {
        return std::ranges::count(sockets, QAbstractSocket::ConnectedState,
                                  [](const auto& each) { return each->state(); });
    }

    test::ServerProcess process{kSettings, false};
    int frames = 0;

private:
    QString ProcessFile(const QString& name) const {
        QFile file(QString("/proc/%1/%2").arg(process.ProcessId()).arg(name));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + file.fileName().toStdString());
        return file.readAll();
    }

    void Connect(const ServerPlayer& player) {
        QWebSocket* socket = sockets.emplace_back(std::make_unique<QWebSocket>()).get();
        QObject::connect(socket, &QWebSocket::connected,
                         [socket, greeting = player.Greeting()] { socket->sendTextMessage(greeting); });
        QObject::connect(socket, &QWebSocket::textMessageReceived, [this] { ++frames; });
        socket->open(QUrl(process.Url().replace("http", "ws") + server::kRealtimePath));
        for (const QDeadlineTimer deadline(kDuration); frames < std::ssize(sockets);
             QCoreApplication::processEvents()) {
            if (deadline.hasExpired())
                throw std::runtime_error("a real-time connection was not admitted");
        }
    }

    std::vector<std::unique_ptr<QWebSocket>> sockets;
};

std::vector<double> PlayAllCrowds(quint16 port, int rate) {
    std::vector<std::vector<double>> results(kThreads);
    std::vector<std::unique_ptr<QThread>> threads;
    std::latch signedIn(kThreads);
    for (int index = 0; index < kThreads; ++index) {
        threads.emplace_back(QThread::create([&, index] {
            Crowd crowd(port, index);
            signedIn.arrive_and_wait();
            results[index] = crowd.Play(rate);
        }));
        threads.back()->start();
    }
    std::vector<double> latencies;
    for (int index = 0; index < kThreads; ++index) {
        // Meanwhile this thread reads the pushes.
        while (!threads[index]->wait(50))
            QCoreApplication::processEvents();
        latencies.insert(latencies.end(), results[index].begin(), results[index].end());
    }
    std::ranges::sort(latencies);
    return latencies;
}

void MeasureLoad(benchmark::State& state, Site& site, int rate) {
    const int framesBefore = site.frames;
    const double cpuBefore = site.CpuMillis();
    std::vector<double> latencies;
    for (auto _ : state)
        latencies = PlayAllCrowds(site.process.Port(), rate);
    state.counters = {{"scripts_per_s", double(latencies.size()) / kDuration.count()},
                      {"p50_ms", latencies[latencies.size() / 2]},
                      {"p99_ms", latencies[latencies.size() * 99 / 100]},
                      {"max_ms", latencies.back()},
                      {"cpu_ms_per_script", (site.CpuMillis() - cpuBefore) / double(latencies.size())},
                      {"connected", double(site.OpenSockets())},
                      {"pushes", double(site.frames - framesBefore)},
                      {"server_peak_MiB", site.PeakMebibytes()}};
}

} // namespace

namespace {

void Run(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    benchmark::Initialize(&argc, argv);
    Site site;
    for (const auto& [name, rate] : {std::pair{"Server/Steady", kSteadyRate}, {"Server/FlatOut", kUnlimitedRate}}) {
        benchmark::RegisterBenchmark(name,
                                     [&site, rate = rate](benchmark::State& state) { MeasureLoad(state, site, rate); })
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    benchmark::RunSpecifiedBenchmarks();
}

} // namespace

int main(int argc, char** argv) {
    try {
        Run(argc, argv);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bench-server: " << error.what() << '\n';
        return 1;
    }
}
