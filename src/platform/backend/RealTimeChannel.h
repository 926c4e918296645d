// The channel on which the server pushes messages to one session.
#pragma once

#include "platform/backend/Transport.h"

#include <QObject>

namespace platform {

class RealTimeChannel {
public:
    using OnMessage = std::function<void(const QString& json)>;
    using OnOutcome = std::function<void(bool open)>;

    explicit RealTimeChannel(Transport& transport) : transport(transport) {}

    /// Reports on a later frame whether the server took the session. A channel that is open or opening stays as it is,
    /// and only the latest caller hears the outcome.
    void Open(const QByteArray& sessionToken, OnOutcome onOutcome);
    /// Nothing more is reported, not even the outcome of an opening.
    void Close() { link.reset(); }
    [[nodiscard]] bool IsOpen() const { return link && link->accepted; }

    // Each gets the whole frames of its service, in order.
    OnMessage onEvent;
    OnMessage onMessaging;
    OnMessage onLobby;

private:
    /// One connection. It owns the frames that wait to be delivered, so they end with it.
    struct Link : QObject {
        std::unique_ptr<Transport::Line> line;
        OnOutcome onOutcome;
        bool accepted = false;
    };

    void Connect(const QByteArray& sessionToken);
    void Receive(const QByteArray& frame);
    void ReportOpen();
    void Drop();

    Transport& transport;
    std::unique_ptr<Link> link;
};

} // namespace platform
