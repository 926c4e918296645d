// A stand-alone server, reached over HTTP and one WebSocket; both are encrypted when its address is https.
#pragma once

#include "platform/backend/Transport.h"

#include <QNetworkAccessManager>
#include <QUrl>

namespace platform {

class NetworkTransport : public Transport {
public:
    explicit NetworkTransport(QUrl serverUrl) : serverUrl(std::move(serverUrl)) {}

    std::unique_ptr<Line> Post(const Call& call, OnReply onReply) override;
    std::unique_ptr<Line> OpenChannel(const QByteArray& greeting, ChannelListener listener) override;

private:
    /// The server's address may have a path of its own, as behind a proxy.
    [[nodiscard]] QUrl AddressOf(const QByteArray& path) const;

    QUrl serverUrl;
    QNetworkAccessManager network;
};

} // namespace platform
