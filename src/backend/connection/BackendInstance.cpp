#include "backend/connection/BackendInstance.h"

#include "backend/connection/BackendController.h"
#include "backend/connection/DurableQueue.h"
#include "backend/connection/OnlineManager.h"
#include "backend/requests/BackendRequest.h"
#include "backend/requests/Responses.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/CUser.h"
#include "platform/RandomHex.h"
#include "platform/Services.h"
#include "platform/backend/Transport.h"

#include <QCryptographicHash>

#include <cmath>

namespace BackendComponents {
namespace {

using platform::BackendFailure;
using platform::Identity;

// Together they say that the stored anonymous identity no longer fits the device's account.
constexpr int kStatusAccepted = 202;
constexpr int kReasonStaleIdentity = 40206;

constexpr int kDurableIdBytes = 16;
/// How long the queue waits after an attempt that got no answer: twice as long after each failure in a row, up to the
/// ceiling, and a random part of that, so that the devices that an outage stopped do not all come back at once.
constexpr double kDurableRetrySeconds = 7;
constexpr double kDurableRetryCeilingSeconds = 300;
/// Answers of the server's own failure in a row after which a request lets the player's next ones go first. Such an
/// answer says that the server did not act on it.
constexpr int kServerFailuresBeforeMovingBehind = 3;
/// The same for a welcome gift or a piggy bank's break before it lets what moves coins go first as well: by then the
/// server has failed on it for some minutes. Should it take the gift later, after a win has filled the piggy bank, it
/// refuses it, since the gift says what the piggy bank holds after it; but it pays the results meanwhile.
constexpr int kServerFailuresBeforeGivingUpThePiggyOrder = 6;

double DurableRetryDelay(int failuresInARow) {
    const double longest =
        std::min(kDurableRetryCeilingSeconds, kDurableRetrySeconds * std::pow(2.0, std::min(failuresInARow, 16) - 1));
    return engine::RandomFloat(static_cast<float>(longest / 2), static_cast<float>(longest));
}

constexpr int kOkStatus = 200;

bool IsServerFailure(int status) {
    constexpr int kFirstServerError = 500;
    return status >= kFirstServerError;
}

/// Whether the server has turned the call down for good, so that sending it again cannot help.
bool IsDefiniteRefusal(const BackendFailure& failure) {
    constexpr int kRequestTimeout = 408;
    constexpr int kTooManyRequests = 429;
    return failure.status >= 400 && failure.status < 500 && failure.status != 401 &&
           failure.status != kRequestTimeout && failure.status != kTooManyRequests;
}

AuthenticationResponse FailureResponse(int reasonCode) {
    const Dictionary codes{{"code", reasonCode}, {"status", reasonCode}, {"error", reasonCode}};
    return AuthenticationResponse(std::make_shared<BackendData>(codes));
}

} // namespace

BackendInstance::~BackendInstance() = default;

BackendInstance* BackendInstance::Instance() {
    if (instance)
        return instance;
    engine::LogInfo("Backend: Initializing Backend Instance...");
    instance = engine::Find<BackendInstance>();
    if (!instance) {
        engine::LogInfo("Backend: Creating Backend Object...");
        instance = engine::Create<BackendInstance>("BackendInstance");
    }
    return instance;
}

void BackendInstance::Start() {
    engine::LogInfo("Backend: Setting Up Backend...");
    working = true;
    backendController = engine::Create<BackendController>("BackendController", this);
    BackendDefaults::client().Initialize();
    engine::LogInfo("Backend: Backend Ready...");
}

void BackendInstance::Update() {
    if (BackendDefaults::client().IsInitialized())
        SetAvailability(true);
}

bool BackendInstance::Available() const {
    return ready && BackendDefaults::client().IsInitialized();
}

bool BackendInstance::Authenticated() const {
    return ready && BackendDefaults::client().IsAuthenticated();
}

void BackendInstance::SetAvailability(bool available) {
    if (std::exchange(ready, available) == available || !BackendAvailable.HasSubscribers())
        return;
    working = false;
    BackendAvailable(available);
}

void BackendInstance::Stop() {
    signedInPlayer.clear();
    BackendDefaults::client().ShutDown();
    SetAvailability(false);
}

void BackendInstance::DeviceAuthenticationRequest(const BackendRequestData& scriptData, const OnAuth& onAuth,
                                                  const OnAuth& onFail) {
    AuthenticateDevice(scriptData.JSON(), /*mayRetry=*/true, onAuth, onFail);
}

void BackendInstance::AuthenticateDevice(const QString& extraJson, bool mayRetry, const OnAuth& onAuth,
                                         const OnAuth& onFail) {
    const auto onFailure = [=, this](const BackendFailure& failure) {
        if (!mayRetry || failure.status != kStatusAccepted || failure.reasonCode != kReasonStaleIdentity)
            return onFail(FailureResponse(failure.reasonCode));
        BackendDefaults::client().anonymousId.clear();
        AuthenticateDevice(extraJson, /*mayRetry=*/false, onAuth, onFail);
    };
    const QString& deviceId = platform::Services::Current().installationId.Value();
    BackendDefaults::client().Authenticate({Identity::Kind::Universal, deviceId, StringToMD5(deviceId)},
                                           /*forceCreate=*/true, extraJson, SuccessHandler(onAuth), onFailure);
}

void BackendInstance::FacebookConnectRequest(const QString& userId, const QString& token,
                                             const BackendRequestData& scriptData, bool forceCreate,
                                             const OnAuth& onAuth, const OnAuth& onFail) {
    Connect({Identity::Kind::Social, userId, token}, scriptData, forceCreate, onAuth, onFail);
}

void BackendInstance::AppleConnectRequest(const QString& userId, const QString& token,
                                          const BackendRequestData& scriptData, bool forceCreate, const OnAuth& onAuth,
                                          const OnAuth& onFail) {
    Connect({Identity::Kind::Apple, userId, token}, scriptData, forceCreate, onAuth, onFail);
}

void BackendInstance::Connect(const Identity& identity, const BackendRequestData& scriptData, bool forceCreate,
                              const OnAuth& onAuth, const OnAuth& onFail) {
    const auto attach = [=, onSuccess = SuccessHandler(onAuth)](const BackendFailure& signIn) {
        BackendDefaults::client().Attach(identity, onSuccess, [=](const BackendFailure& link) {
            // A link refused after a sign-in that got no answer says nothing against the identity.
            const bool unanswered = signIn.reasonCode == BackendFailure::kNoVerdict;
            onFail(FailureResponse(unanswered ? signIn.reasonCode : link.reasonCode));
        });
    };
    BackendDefaults::client().Authenticate(identity, forceCreate, scriptData.JSON(), SuccessHandler(onAuth), attach);
}

void BackendInstance::AuthenticationRequest(const QString& userName, const QString& password, const OnAuth& onAuth) {
    BackendDefaults::client().Authenticate({Identity::Kind::Password, userName, password}, /*forceCreate=*/false, {},
                                           SuccessHandler(onAuth), {});
}

engine::Callback<const QString&> BackendInstance::SuccessHandler(const OnAuth& onAuth) {
    const auto handler = [this, onAuth](const QString& reply) {
        const BackendDataPtr data = BackendData(reply).GetObject("data");
        signedInPlayer = data ? data->GetString("userId") : QString();
        // A new session is news that the server is there again.
        durableRetryAt = 0;
        // Before anything else is asked, so that the account that follows shows what the oldest request has earned;
        // the others go one answer after another, behind the account request.
        ReplayDurableQueue();
        BackendAuthenticated(signedInPlayer);
        onAuth(AuthenticationResponse(data));
    };
    return {this, handler};
}

bool BackendInstance::IsRefusal(const AuthenticationResponse& failure) {
    return failure.JSONData().Value("code") != BackendFailure::kNoVerdict;
}

void BackendInstance::SendScriptRequest(BackendRequest request, const OnResponse& onResponse,
                                        const std::function<void()>& onNoReply) {
    // As a record it would be written as "{}".
    if (const BackendDataPtr scriptData = request.GetObject("scriptData"))
        request.AddJSONStringAsObject("scriptData", scriptData->JSON());
    if (request.Durable)
        SendDurable(std::move(request), onResponse, onNoReply);
    else
        RunScript(request.ScriptName(), request.JSON(), onResponse, onNoReply);
}

void BackendInstance::RunScript(const QString& script, const QString& json, const OnResponse& onResponse,
                                const std::function<void()>& onNoReply) {
    const auto onSuccess = [=](const QString& reply) {
        if (const auto object = BackendObject::FromJson(reply))
            onResponse(object);
        else
            onNoReply();
    };
    BackendDefaults::client().RunScript(script, json, onSuccess, [=](const BackendFailure&) { onNoReply(); });
}

DurableQueue& BackendInstance::Queue() {
    if (!durableQueue)
        durableQueue = std::make_unique<DurableQueue>(engine::DataPath(DurableQueue::kFileName));
    return *durableQueue;
}

int BackendInstance::DurableQueueCount() {
    return Queue().Count();
}

QString BackendInstance::CurrentPlayer() const {
    return signedInPlayer.isEmpty() ? CUser::USERID : signedInPlayer;
}

void BackendInstance::SendDurable(BackendRequest request, const OnResponse& onResponse,
                                  const std::function<void()>& onNoReply) {
    const QString id = platform::RandomHex(kDurableIdBytes);
    request.AddString(DurableQueue::kIdMember, id);
    const DurableQueue::Entry entry{id, request.ScriptName(), request.JSON(), CurrentPlayer()};
    const std::optional<QStringList> replaced = Queue().Add(entry, durableInFlight);
    if (!replaced) {
        if (!std::exchange(hasToldQueueIsFull, true))
            DurableQueueFull();
        return RunScript(entry.script, entry.body, onResponse, onNoReply);
    }
    // Whoever waited for a request that the new one replaces hears the new one's answer.
    QList<DurableCaller>& callers = durableCallers[id];
    for (const QString& earlier : *replaced)
        callers.append(durableCallers.take(earlier));
    callers.append({onResponse, onNoReply});
    ReplayDurableQueue();
}

void BackendInstance::ReplayDurableQueue() {
    if (!durableInFlight.isEmpty())
        return;
    std::optional<DurableQueue::Entry> next = Queue().NextFor(CurrentPlayer());
    // One that the server keeps failing on lets those that came after it go while it waits.
    for (int moves = 0; next && IsStuck(next->id) && moves < Queue().Count() && MoveBehind(next->id); ++moves) {
        durableRetryAt = 0;
        next = Queue().NextFor(CurrentPlayer());
    }
    if (!next)
        return;
    const double due = std::max(durableRetryAt, durableRetries.value(next->id).notBefore);
    if (const double wait = due - engine::Time(); wait > 0)
        return OnlineManager::AfterDurableSend(wait);
    durableInFlight = next->id;
    const auto onSuccess = [this, id = next->id](const QString& json) {
        if (const auto reply = BackendObject::FromJson(json))
            FinishDurable(id, reply);
        else
            PauseDurable(id, kOkStatus);
    };
    const auto onFailure = [this, id = next->id](const BackendFailure& failure) {
        if (IsDefiniteRefusal(failure))
            FinishDurable(id, nullptr);
        else
            PauseDurable(id, failure.status);
    };
    BackendDefaults::client().RunScript(next->script, next->body, onSuccess, onFailure);
}

void BackendInstance::FinishDurable(const QString& id, const BackendDataPtr& reply) {
    durableInFlight.clear();
    durableFailuresInARow = 0;
    durableRetryAt = 0;
    durableRetries.remove(id);
    const bool wasWaitedFor = durableCallers.contains(id);
    const bool heldCoinMoves = HoldsCoinMoves();
    Queue().Remove(id);
    // A sender's handler that throws may not stall the queue.
    for (const DurableCaller& caller : durableCallers.take(id))
        engine::Guarded([&] { reply ? caller.onResponse(reply) : caller.onNoReply(); });
    // A sender that waits for the answer shows its outcome itself.
    if (!wasWaitedFor && heldCoinMoves && !HoldsCoinMoves())
        CoinMovesAnswered();
    ReplayDurableQueue();
}

bool BackendInstance::HoldsCoinMoves() {
    return Queue().HoldsCoinMovesOf(CurrentPlayer());
}

bool BackendInstance::HoldsPiggyBreak() {
    return std::ranges::any_of(Queue().Entries(), [player = CurrentPlayer()](const DurableQueue::Entry& entry) {
        return entry.script == "events/TRANSFER_COINS_FROM_PIGGY" && (entry.player.isEmpty() || entry.player == player);
    });
}

void BackendInstance::PauseDurable(const QString& id, int status) {
    durableInFlight.clear();
    DurableRetry& retry = durableRetries[id];
    // Only an answer that the server failed says that it did not act: after a lost answer, the request must come
    // again before the server forgets that it answered it.
    retry.serverFailures = IsServerFailure(status) ? retry.serverFailures + 1 : 0;
    // Without an answer the server is not known to be there, and a cheap attempt soon notices its return; each
    // answer that is no reply is a server in trouble, which is given ever more time. One that fails on everything
    // backs the whole queue off; one that fails on a single request only that request.
    const bool wasAnswered = status != platform::Transport::kUnreachable;
    if (wasAnswered) {
        ++retry.failures;
        ++durableFailuresInARow;
    }
    const double wait = DurableRetryDelay(std::max({durableFailuresInARow, retry.failures, 1}));
    retry.notBefore = engine::Time() + wait;
    durableRetryAt = retry.notBefore;
    if (IsStuck(id) && MoveBehind(id)) {
        engine::LogWarning(QString("The server failed on a kept request %1 times in a row, so the later ones go first")
                               .arg(retry.serverFailures));
        durableRetryAt = 0;
    }
    // Their first attempt is over; what follows is the queue's business.
    OnlineManager::AfterDurableSend(std::max(durableRetryAt - engine::Time(), 0.0));
    for (const QList<DurableCaller>& callers : std::exchange(durableCallers, {})) {
        for (const DurableCaller& caller : callers)
            engine::Guarded(caller.onNoReply);
    }
}

bool BackendInstance::MoveBehind(const QString& id) {
    const bool keepsPiggyOrder = durableRetries.value(id).serverFailures < kServerFailuresBeforeGivingUpThePiggyOrder;
    return Queue().MoveBehind(id, keepsPiggyOrder);
}

bool BackendInstance::IsStuck(const QString& id) const {
    const DurableRetry retry = durableRetries.value(id);
    return retry.serverFailures >= kServerFailuresBeforeMovingBehind && retry.notBefore > engine::Time();
}

QString BackendInstance::StringToMD5(const QString& source) {
    return QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Md5).toHex().toUpper();
}

} // namespace BackendComponents
