#include "server/Server.h"

#include "deals/DealPool.h"
#include "server/Realtime.h"
#include "server/areas/Challenges.h"
#include "server/areas/Daily.h"
#include "server/areas/Friends.h"
#include "server/areas/Leaderboards.h"
#include "server/areas/Lobbies.h"
#include "server/areas/Players.h"
#include "server/areas/Repeats.h"
#include "server/areas/SignIn.h"
#include "server/scripts/Scripts.h"
#include "server/storage/Checkpointer.h"
#include "server/storage/NameIndex.h"
#include "server/storage/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>

#include <stdexcept>

namespace server {
namespace {

constexpr int kOk = 200;
constexpr int kForbidden = 403;

constexpr char kScriptsPath[] = "/v1/scripts/";

/// Thrown for a call that never reaches a script.
struct HttpFailure {
    int status;
    const char* message;
};

constexpr HttpFailure kNotAnObject{400, "The body is not a JSON object."};
constexpr HttpFailure kNoSession{401, "The session token is missing or unknown."};
constexpr HttpFailure kNotFound{404, "There is no such call."};
constexpr HttpFailure kTooLarge{413, "The body is too large."};
constexpr HttpFailure kInternalError{500, "The server could not complete the call."};
constexpr HttpFailure kCannotSave{507, "The server cannot save its data."};

PendingResponse Answer(int status, QJsonObject members) {
    members["status"] = status;
    return {status, std::move(members)};
}

/// The id of a request that the client may send again; empty for one that it sends once.
QString RepeatableId(const Input& input) {
    if (!input.Has(repeats::kIdMember))
        return {};
    const QString id = input.Text(repeats::kIdMember);
    Require(!id.isEmpty() && id.size() <= repeats::kLongestId, kInvalidRequest);
    return id;
}

PendingResponse Answer(const HttpFailure& failure) {
    return Answer(failure.status, {{"message", failure.message}});
}

QJsonObject ParseBody(const QByteArray& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        throw kNotAnObject;
    return document.object();
}

signin::Session RequireSession(Context& context, const Request& request) {
    if (auto session = signin::ResumeSession(context, request.sessionToken))
        return *session;
    throw kNoSession;
}

QString DatabaseFile(const QString& directory) {
    if (!QDir().mkpath(directory))
        throw std::runtime_error("cannot create the server's data folder " + directory.toStdString());
    return QDir(directory).filePath(kDatabaseFileName);
}

QString DealDatabaseFile(const Options& options) {
    if (!options.dealDatabase.isEmpty())
        return options.dealDatabase;
    // Where the game finds its resources: beside the program in a build tree, under share/ when installed.
    const QDir programs(QCoreApplication::applicationDirPath());
    return programs.filePath(programs.exists("resources") ? "resources" : "../share/rendello") + '/' +
           deals::kDatabaseFileName;
}

void StartNewDay(Context& context) {
    const QDate today = DateOf(context.now);
    const QDate lastDay = QDate::fromJulianDay(context.db.Value<qint64>("SELECT day FROM state"));
    if (today <= lastDay)
        return;
    context.db.Run("UPDATE state SET day = ?", today.toJulianDay());
    leaderboards::PassMidnight(context, lastDay);
    signin::DropLapsedSessions(context);
    friends::DropOldConfirmations(context);
    daily::DropOldMonths(context);
}

} // namespace

class Server::Core {
public:
    explicit Core(const Options& options)
        : settings(Settings::FromJson(options.settings, options.embedded)), pool(DealDatabaseFile(options)),
          clock(options.clock ? options.clock : QDateTime::currentMSecsSinceEpoch),
          random(options.seed.value_or(QRandomGenerator::system()->generate())),
          db(DatabaseFile(options.dataDirectory)) {
        if (!pool.Error().isEmpty())
            throw std::runtime_error("cannot read the prepared deals: " + pool.Error().toStdString());
        Migrate(db);
        InTransaction([](Context& context) {
            players::CreateMissingBots(context);
            players::MakeSkeletons(context);
            players::IndexNames(context);
        });
        // One player writes too little to be worth a thread.
        if (!options.embedded)
            checkpointer.emplace(DatabaseFile(options.dataDirectory), db.Writing());
    }

    PendingResponse Route(const Request& request) {
        if (request.method == "GET" && request.path == "/v1/health")
            return Answer(kOk, {});
        if (request.body.size() > kMaxBodyBytes)
            throw kTooLarge;
        if (request.method != "POST")
            throw kNotFound;
        if (request.path == "/v1/authenticate")
            return Succeed([&](Context& context) { return signin::Authenticate(context, ParseBody(request.body)); });
        if (request.path == "/v1/identities/attach")
            return ChangeIdentity(request, signin::Attach);
        if (request.path == "/v1/identities/detach")
            return ChangeIdentity(request, signin::Detach);
        if (request.path.startsWith(kScriptsPath))
            return RunScript(request);
        throw kNotFound;
    }

    /// Between calls only the clock makes upkeep due, so a tick before the next moment that does has nothing to do.
    void Tick() {
        lastTick = clock();
        if (!hasCalls && lastTick < nextUpkeep)
            return;
        realtime->CloseOverdue(lastTick);
        std::optional<Millis> challengeEnds;
        InTransaction([&](Context& context) {
            StartNewDay(context);
            challenges::ExpireOverdue(context);
            context.lobbies.Advance(context);
            challengeEnds = challenges::FirstEnd(context);
        });
        nextUpkeep = (lastTick / kDay + 1) * kDay; // the next midnight, when the day changes
        for (const std::optional<Millis> due : {challengeEnds, lobbies.NextChange(settings), realtime->FirstDeadline()})
            nextUpkeep = std::min(nextUpkeep, due.value_or(nextUpkeep));
        hasCalls = false;
    }

    /// A call, a new connection or one that ends may make upkeep due sooner than the last tick found.
    void Called() { hasCalls = true; }

    /// No call may see what the clock has already ended, even when a tick is late.
    void TickIfLate() {
        if (std::abs(clock() - lastTick) >= kTickInterval.count())
            Tick();
    }

    class Link;

    /// Logs the first of a run of failures to save and says so once it is over: a full disk fails every call and
    /// every upkeep until space is freed. Only a transaction that wrote ends the run, since one that only read
    /// succeeds on a full disk too.
    void NoteSaving(const StorageFailure* failure) {
        const qint64 rowsChanged = db.RowsChanged();
        const bool hasWritten = std::exchange(rowsNoted, rowsChanged) != rowsChanged;
        if (failure && !std::exchange(isFailingToSave, true))
            qWarning("The server cannot save, and changes nothing until it can: %s", failure->what());
        else if (!failure && hasWritten && std::exchange(isFailingToSave, false))
            qInfo("The server saves again");
    }

private:
    void InTransaction(const std::function<void(Context&)>& work) {
        Context context{db, settings, pool, *realtime, lobbies, names, topLists, random, clock()};
        db.Transaction([&] { work(context); });
    }

    /// Runs `work` as one transaction and answers with the data it returns.
    PendingResponse Succeed(const std::function<QJsonObject(Context&)>& work) {
        QJsonObject data;
        InTransaction([&](Context& context) { data = work(context); });
        return Answer(kOk, {{"data", data}});
    }

    std::optional<signin::Session> FindSession(const QByteArray& token) {
        std::optional<signin::Session> session;
        InTransaction([&](Context& context) { session = signin::ResumeSession(context, token); });
        return session;
    }

    PendingResponse ChangeIdentity(const Request& request, decltype(signin::Attach) change) {
        return Succeed([&](Context& context) {
            const signin::Session session = RequireSession(context, request);
            return change(context, session, ParseBody(request.body));
        });
    }

    PendingResponse RunScript(const Request& request) {
        std::optional<std::pair<PlayerId, QString>> repeatable;
        try {
            return Succeed([&](Context& context) {
                const PlayerId player = RequireSession(context, request).player;
                const Script script = FindScript(request.path.mid(qstrlen(kScriptsPath)));
                if (!script)
                    throw kNotFound;
                const Input input(ParseBody(request.body));
                const QString id = RepeatableId(input);
                if (!id.isEmpty()) {
                    if (auto earlier = repeats::EarlierAnswer(context, player, id))
                        return QJsonObject{{"response", *earlier}};
                    repeatable.emplace(player, id);
                }
                const QJsonObject response = script(context, player, input).ToJson();
                if (repeatable)
                    repeats::Remember(context, player, id, response);
                return QJsonObject{{"response", response}};
            });
        } catch (const Refusal& refusal) {
            const QJsonObject response{{"error", QJsonObject{{refusal.code, refusal.code}}}};
            if (repeatable)
                RememberRefusal(*repeatable, response);
            return Answer(kOk, {{"data", QJsonObject{{"response", response}}}});
        }
    }

    /// The refusal's own transaction was rolled back, so it is kept in one of its own.
    void RememberRefusal(const std::pair<PlayerId, QString>& request, const QJsonObject& response) {
        try {
            InTransaction(
                [&](Context& context) { repeats::Remember(context, request.first, request.second, response); });
        } catch (const std::exception& error) {
            // The refusal still stands; a repeat is merely judged again.
            qWarning("A refusal could not be kept for repeats: %s", error.what());
        }
    }

    const Settings settings;
    const deals::DealPool pool;
    const std::function<Millis()> clock;
    QRandomGenerator random;
    Database db;
    std::optional<Checkpointer> checkpointer;
    /// Shared only so that a connection can tell when the server has gone.
    const std::shared_ptr<Realtime> realtime = std::make_shared<Realtime>();
    Lobbies lobbies;
    NameIndex names;
    TopLists topLists;
    Millis lastTick = 0;
    /// Whether anything was called since the last upkeep that did its work, and when it next has work otherwise.
    bool hasCalls = true;
    Millis nextUpkeep = 0;
    bool isFailingToSave = false;
    qint64 rowsNoted = 0;
};

class Server::Core::Link final : public Connection {
public:
    Link(Core& core, Peer peer)
        : core(core), hub(core.realtime),
          id(core.realtime->Open(std::move(peer), core.clock() + core.settings.handshakeTimeout)) {
        core.Called();
    }

    ~Link() override {
        if (const auto realtime = hub.lock()) {
            realtime->Forget(id);
            core.Called();
        }
    }

    // A client has nothing to say after its first frame.
    void Receive(const QByteArray& frame) override {
        const auto realtime = hub.lock();
        if (!realtime || !realtime->AwaitsToken(id))
            return;
        core.Called();
        if (const auto session = SessionNamedBy(frame))
            realtime->Admit(id, session->player, session->tokenHash);
        else
            realtime->Close(id);
    }

private:
    std::optional<signin::Session> SessionNamedBy(const QByteArray& frame) {
        try {
            return core.FindSession(QJsonDocument::fromJson(frame)["sessionToken"].toString().toUtf8());
        } catch (const std::exception& error) {
            qWarning("A real-time connection failed: %s", error.what());
            return std::nullopt;
        }
    }

    Core& core;
    const std::weak_ptr<Realtime> hub;
    const Realtime::LinkId id;
};

namespace {

/// The far end of a server that cannot open its database yet: it hangs up at once, as on an unknown session.
struct Unanswered : Connection {
    explicit Unanswered(Peer peer) : peer(std::move(peer)) {}
    void Receive(const QByteArray& /*frame*/) override {
        if (peer.close)
            std::exchange(peer.close, nullptr)();
    }
    Peer peer;
};

} // namespace

Server::Server(const Options& options) {
    try {
        core = std::make_unique<Core>(options);
    } catch (const NoRoom& failure) {
        if (!options.embedded)
            throw;
        qWarning("The server cannot save, and changes nothing until it can: %s", failure.what());
        unopened = options;
        return;
    }
    core->Tick();
}

bool Server::IsOpen() {
    if (core)
        return true;
    try {
        core = std::make_unique<Core>(*unopened);
    } catch (const NoRoom&) {
        return false;
    }
    unopened.reset();
    qInfo("The server saves again");
    core->Tick();
    return true;
}

Server::~Server() = default;

Response PendingResponse::Written() const {
    return {status, QJsonDocument(members).toJson(QJsonDocument::Compact)};
}

Response Server::Handle(const Request& request) {
    return Prepare(request).Written();
}

PendingResponse Server::Prepare(const Request& request) {
    try {
        if (!IsOpen())
            return Answer(kCannotSave);
        core->TickIfLate();
        core->Called();
        PendingResponse response = core->Route(request);
        core->NoteSaving(nullptr);
        return response;
    } catch (const HttpFailure& failure) {
        return Answer(failure);
    } catch (const signin::Denial& denial) {
        return Answer(kForbidden, {{"reasonCode", denial.reasonCode}, {"message", denial.message}});
    } catch (const StorageFailure& failure) {
        core->NoteSaving(&failure);
        return Answer(kCannotSave);
    } catch (const std::exception& error) {
        qWarning("A call failed: %s", error.what());
        return Answer(kInternalError);
    }
}

std::unique_ptr<Connection> Server::Connect(Peer peer) {
    if (!core)
        return std::make_unique<Unanswered>(std::move(peer));
    return std::make_unique<Core::Link>(*core, std::move(peer));
}

void Server::Tick() {
    if (!core)
        return;
    try {
        core->Tick();
        core->NoteSaving(nullptr);
    } catch (const StorageFailure& failure) {
        core->NoteSaving(&failure);
    } catch (const std::exception& error) {
        qWarning("The server's upkeep failed and will be tried again: %s", error.what());
    }
}

} // namespace server
