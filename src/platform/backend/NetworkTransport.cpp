#include "platform/backend/NetworkTransport.h"

#include "server/Server.h"

#include <QNetworkReply>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr qint64 kMaxReplyBytes = 4 * 1024 * 1024;
constexpr auto kPingInterval = 20s;

/// A body that can be read only once. Given one that it can rewind, Qt silently sends a request again when the
/// connection closes before the reply, and a script that pays would run twice.
class OneTimeBody : public QIODevice {
public:
    explicit OneTimeBody(QByteArray bytes) : rest(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return rest.size(); }
    bool reset() override { return false; }

private:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 count = std::min<qint64>(maxSize, rest.size());
        std::copy_n(rest.constData(), count, data);
        rest.remove(0, count);
        return count > 0 ? count : -1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray rest;
};

class HttpCall : public Transport::Line {
public:
    HttpCall(QNetworkReply* started, Transport::OnReply onReply) : reply(started) {
        QObject::connect(started, &QNetworkReply::downloadProgress, &context, [started](qint64 received) {
            if (received > kMaxReplyBytes)
                started->abort();
        });
        QObject::connect(started, &QNetworkReply::finished, &context,
                         [this, onReply = std::move(onReply)] { onReply(Outcome()); });
    }

private:
    Transport::Reply Outcome() const {
        // Qt's codes for HTTP refusals start here; below it, even a reply that has a status was cut short.
        constexpr auto kFirstHttpError = QNetworkReply::ContentAccessDenied;
        if (reply->error() != QNetworkReply::NoError && reply->error() < kFirstHttpError)
            return {};
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    }

    std::unique_ptr<QNetworkReply> reply;
    QObject context; ///< Destroyed first, so that hanging up reports nothing.
};

class SocketChannel : public Transport::Line {
public:
    SocketChannel(const QUrl& url, const QByteArray& greeting, const Transport::ChannelListener& listener) {
        socket.setMaxAllowedIncomingMessageSize(kMaxReplyBytes);
        QObject::connect(&socket, &QWebSocket::connected, &context, [this, greeting] {
            socket.sendTextMessage(greeting);
            pinger.start(kPingInterval);
        });
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &context,
                         [listener](const QString& frame) { listener.onFrame(frame.toUtf8()); });
        QObject::connect(&socket, &QWebSocket::stateChanged, &context, [listener](QAbstractSocket::SocketState state) {
            if (state == QAbstractSocket::UnconnectedState)
                listener.onClosed();
        });
        QObject::connect(&socket, &QWebSocket::pong, &context, [this] { awaitingPong = false; });
        QObject::connect(&pinger, &QTimer::timeout, &context, [this] { Ping(); });
        socket.open(url);
    }

private:
    /// A connection that died without a word would otherwise look open for hours.
    void Ping() {
        if (std::exchange(awaitingPong, true))
            socket.abort();
        else
            socket.ping();
    }

    QWebSocket socket;
    QTimer pinger;
    bool awaitingPong = false;
    QObject context; ///< Destroyed first, so that hanging up reports nothing.
};

} // namespace

std::unique_ptr<Transport::Line> NetworkTransport::Post(const Call& call, OnReply onReply) {
    QNetworkRequest request(AddressOf(call.path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    if (!call.sessionToken.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + call.sessionToken);
    // A redirect would carry the session token elsewhere.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setHeader(QNetworkRequest::ContentLengthHeader, call.body.size());

    auto* body = new OneTimeBody(call.body);
    QNetworkReply* reply = network.post(request, body);
    body->setParent(reply);
    return std::make_unique<HttpCall>(reply, std::move(onReply));
}

std::unique_ptr<Transport::Line> NetworkTransport::OpenChannel(const QByteArray& greeting, ChannelListener listener) {
    QUrl url = AddressOf(server::kRealtimePath);
    url.setScheme(url.scheme() == u"https" ? "wss" : "ws");
    return std::make_unique<SocketChannel>(url, greeting, listener);
}

QUrl NetworkTransport::AddressOf(const QByteArray& path) const {
    QUrl url = serverUrl.adjusted(QUrl::StripTrailingSlash);
    url.setPath((url.path() == u"/" ? QString() : url.path()) + path);
    return url;
}

} // namespace platform
