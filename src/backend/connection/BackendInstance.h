// The game's one connection to the backend: it starts the client, announces when that can be used, signs the player
// in, and runs every request as a script.
#pragma once

#include "backend/Fwd.h"
#include "backend/connection/BackendDefaults.h"
#include "engine/Event.h"
#include "engine/Object.h"

#include <QHash>

namespace platform {
struct Identity;
}

namespace BackendComponents {

class BackendController;
class DurableQueue;

class BackendInstance : public engine::Object {
public:
    using OnAuth = std::function<void(const AuthenticationResponse&)>;

    ~BackendInstance() override;

    /// Made on first use.
    static BackendInstance* Instance();

    [[nodiscard]] bool Available() const;
    [[nodiscard]] bool Authenticated() const;
    /// True from start-up until availability is first announced to a subscriber.
    [[nodiscard]] bool IsWorking() const { return working; }
    [[nodiscard]] BackendController* Controller() const { return backendController; }

    void SetAvailability(bool available);
    /// Shuts the client down, which signs the player out. It becomes available again by itself.
    void Stop();

    // A failure's response holds its reason code in "code", "status" and "error".
    /// Makes an account when the device has none.
    void DeviceAuthenticationRequest(const BackendRequestData& scriptData, const OnAuth& onAuth, const OnAuth& onFail);
    /// Signs in with the identity or, failing that, links it to the player who is signed in.
    void FacebookConnectRequest(const QString& userId, const QString& token, const BackendRequestData& scriptData,
                                bool forceCreate, const OnAuth& onAuth, const OnAuth& onFail);
    void AppleConnectRequest(const QString& userId, const QString& token, const BackendRequestData& scriptData,
                             bool forceCreate, const OnAuth& onAuth, const OnAuth& onFail);
    void AuthenticationRequest(const QString& userName, const QString& password, const OnAuth& onAuth);
    /// Whether the server turned the identity down, as opposed to never saying.
    static bool IsRefusal(const AuthenticationResponse& failure);

    using OnResponse = std::function<void(const BackendDataPtr&)>;
    /// Calls exactly one of the two, later. A durable request is kept until the server answers it (DurableQueue); its
    /// callbacks hear of the first attempt only.
    void SendScriptRequest(BackendRequest request, const OnResponse& onResponse,
                           const std::function<void()>& onNoReply);

    /// The durable requests that wait for an answer, of every player.
    [[nodiscard]] int DurableQueueCount();
    /// Sends the oldest durable request of the player, unless one is on its way already; each answer sends the next.
    void ReplayDurableQueue();
    /// Whether requests of the player that move coins wait in the queue, so that the server's figures miss them.
    [[nodiscard]] bool HoldsCoinMoves();
    /// Whether a break of the player's piggy bank waits in the queue.
    [[nodiscard]] bool HoldsPiggyBreak();

    /// Raised when the server has answered the last of the player's waiting requests that move coins, and whoever
    /// sent them no longer waits for the answer: the account now has the figures that the player was shown.
    engine::Event<> CoinMovesAnswered;

    /// In upper-case hexadecimal.
    static QString StringToMD5(const QString& source);

    engine::Event<bool> BackendAvailable;
    /// Raised with the user id after each successful authentication.
    engine::Event<const QString&> BackendAuthenticated;
    /// Raised the first time in a run that a durable request found the queue full and was sent only once.
    static inline engine::Event<> DurableQueueFull;

    TuningValue<BackendDefaults::RetryBase> RetryBase;
    TuningValue<BackendDefaults::RetryMax, BackendDefaults::RetryBase> RetryMax;
    TuningValue<BackendDefaults::RequestTimeout> RequestTimeout;
    TuningValue<BackendDefaults::DurableConcurrentRequests> DurableConcurrentRequests;
    TuningValue<BackendDefaults::DurableDrainInterval> DurableDrainInterval;
    TuningValue<BackendDefaults::HandshakeOffset> HandshakeOffset;

private:
    void Awake() override { KeepAcrossScenes(); }
    void Start() override;
    void Update() override;

    void AuthenticateDevice(const QString& extraJson, bool mayRetry, const OnAuth& onAuth, const OnAuth& onFail);
    void Connect(const platform::Identity& identity, const BackendRequestData& scriptData, bool forceCreate,
                 const OnAuth& onAuth, const OnAuth& onFail);
    engine::Callback<const QString&> SuccessHandler(const OnAuth& onAuth);

    void RunScript(const QString& script, const QString& json, const OnResponse& onResponse,
                   const std::function<void()>& onNoReply);
    void SendDurable(BackendRequest request, const OnResponse& onResponse, const std::function<void()>& onNoReply);
    void FinishDurable(const QString& id, const BackendDataPtr& reply);
    /// After an attempt that got no reply: no answer at all (status 0), or an answer of that status.
    void PauseDurable(const QString& id, int status);
    /// Whether the server keeps failing on the request, which waits for its next attempt.
    [[nodiscard]] bool IsStuck(const QString& id) const;
    /// DurableQueue::MoveBehind, for as long as the server has failed on it.
    bool MoveBehind(const QString& id);
    DurableQueue& Queue();
    /// Who the durable requests sent now belong to.
    [[nodiscard]] QString CurrentPlayer() const;

    /// The senders of durable requests in this run, who wait for their first answer.
    struct DurableCaller {
        OnResponse onResponse;
        std::function<void()> onNoReply;
    };

    static inline engine::Ref<BackendInstance> instance;
    engine::Ref<BackendController> backendController;
    bool working = false;
    bool ready = false;

    std::unique_ptr<DurableQueue> durableQueue;
    QHash<QString, QList<DurableCaller>> durableCallers;
    /// The id of the durable request on its way.
    QString durableInFlight;
    QString signedInPlayer;
    bool hasToldQueueIsFull = false;
    /// The queue's back-off: answers that were no reply since the last reply or refusal, and the clock time before
    /// which no request goes.
    int durableFailuresInARow = 0;
    double durableRetryAt = 0;
    /// The back-off of each request that failed in this run.
    struct DurableRetry {
        /// Answers in a row that were no reply.
        int failures = 0;
        /// Answers in a row that the server failed.
        int serverFailures = 0;
        /// The clock time before which it does not go again.
        double notBefore = 0;
    };
    QHash<QString, DurableRetry> durableRetries;
};

} // namespace BackendComponents
