/*
 * Keeps one connection to the server and passes its frames to the handler of their service.
 * Transport callbacks queue their work on the current Link, whose tasks then call Receive or Drop.
 * An "rtt" frame marks the link as accepted and reports success; a closed line or the timeout
 * leads to Drop, which reports failure to a caller that still waits.
 */
#include "platform/backend/RealTimeChannel.h"

#include "platform/Agenda.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace platform {
namespace {

constexpr double kOpenTimeout = 15;

} // namespace

void RealTimeChannel::Open(const QByteArray& sessionToken, OnOutcome onOutcome) {
    if (!link)
        Connect(sessionToken);
    else if (link->accepted)
        Later(link.get(), [this] { ReportOpen(); });
    // Connect has to leave a link behind even when it fails at once, which is why it queues Drop
    // instead of calling it.
    link->onOutcome = std::move(onOutcome);
}

void RealTimeChannel::Connect(const QByteArray& sessionToken) {
    link = std::make_unique<Link>();
    // The owner is fixed here, so a task queued for an old link ends with that link and cannot
    // drop its successor.
    const auto drop = [this, owner = link.get()] { Later(owner, [this] { Drop(); }); };
    if (sessionToken.isEmpty())
        return drop();

    const auto receive = [this, owner = link.get()](const QByteArray& frame) {
        Later(owner, [this, frame] { Receive(frame); });
    };
    const auto giveUp = [this] {
        if (!link->accepted)
            Drop();
    };
    const QJsonDocument greeting(QJsonObject{{"sessionToken", QString(sessionToken)}});
    link->line = transport.OpenChannel(greeting.toJson(QJsonDocument::Compact), {receive, drop});
    Later(link.get(), giveUp, kOpenTimeout);
}

void RealTimeChannel::Receive(const QByteArray& frame) {
    const QString service = QJsonDocument::fromJson(frame)["service"].toString();
    if (service == u"rtt") {
        link->accepted = true;
        ReportOpen();
    } else if (service == u"event" && onEvent) {
        onEvent(frame);
    } else if (service == u"messaging" && onMessaging) {
        onMessaging(frame);
    } else if (service == u"lobby" && onLobby) {
        onLobby(frame);
    }
}

void RealTimeChannel::ReportOpen() {
    if (const OnOutcome onOutcome = std::exchange(link->onOutcome, {}))
        onOutcome(true);
}

void RealTimeChannel::Drop() {
    // Close destroys the link with the callback in it, so the callback is moved out first. It runs
    // last and may call Open again.
    const OnOutcome onOutcome = std::move(link->onOutcome);
    Close();
    if (onOutcome)
        onOutcome(false);
}

} // namespace platform
