// The client of the game server: sign-in, linked identities, scripts and the real-time channel. It never calls back
// inside the call that asked, and it answers every call exactly once.
#pragma once

#include "engine/Event.h"
#include "platform/backend/CallQueue.h"
#include "platform/backend/RealTimeChannel.h"

namespace platform {

struct Identity {
    enum class Kind { Universal, Social, Apple, Password };

    Kind kind;
    QString id;
    QString token{};
};

struct BackendFailure {
    // Reasons of the client's own; those of a refusal come from the server.
    static constexpr int kNoVerdict = 90001; ///< The server was not reached, or could not deal with the call.
    static constexpr int kNoSession = 90002;

    int status; ///< An HTTP status, or 0 without one.
    int reasonCode;
    QString message;
};

class BackendClient : public QObject {
public:
    using OnSuccess = std::function<void(const QString& json)>;
    using OnFailure = std::function<void(const BackendFailure&)>;

    explicit BackendClient(Transport& transport) : calls(transport), channel(transport) {}

    /// Takes a frame and needs no server, so a dead one means a quick offline start.
    void Initialize();
    /// Forgets the session, but still delivers what was sent. The client initialises itself again.
    void ShutDown();
    [[nodiscard]] bool IsInitialized() const { return initialized; }
    /// Turns false when the server no longer knows the session.
    [[nodiscard]] bool IsAuthenticated() const { return !sessionToken.isEmpty(); }
    /// Whether every call has been answered.
    [[nodiscard]] bool IsIdle() const { return calls.IsIdle(); }
    /// Whether the server's last answer was that it cannot save its data. Any other answer ends it.
    [[nodiscard]] bool ServerCannotSave() const { return serverCannotSave; }
    /// Raised when ServerCannotSave turns, before the call's own callback.
    engine::Event<bool> CannotSaveChanged;
    /// See CallQueue::Flush.
    void Flush() { calls.Flush(); }

    // Empty callbacks are skipped. A refusal leaves the current session alive.
    void Authenticate(const Identity& identity, bool forceCreate, const QString& extraJson, OnSuccess onSuccess,
                      OnFailure onFailure);
    void Attach(const Identity& identity, OnSuccess onSuccess, OnFailure onFailure);
    void Detach(const Identity& identity, OnSuccess onSuccess = {}, OnFailure onFailure = {});
    void RunScript(const QString& name, const QString& json, OnSuccess onSuccess, OnFailure onFailure);

    /// See RealTimeChannel::Open. Fails without a session; a new session closes the old one's channel.
    void EnableRealTime(RealTimeChannel::OnOutcome onOutcome) { channel.Open(sessionToken, std::move(onOutcome)); }
    [[nodiscard]] RealTimeChannel& RealTime() { return channel; }

    /// Kept for the run only: the server knows a device by its universal identity.
    QString anonymousId;

private:
    void Post(const QByteArray& path, const QByteArray& body, OnSuccess onSuccess, OnFailure onFailure);
    void SetSession(const QByteArray& token);

    CallQueue calls;
    RealTimeChannel channel;
    QByteArray sessionToken;
    bool initialized = false;
    bool serverCannotSave = false;
    int shutDowns = 0;
};

} // namespace platform
