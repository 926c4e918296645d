// The game server inside the game's own process: no socket, no set-up, and the game clock's date.
#pragma once

#include "platform/backend/Transport.h"

#include <QObject>

#include <memory>

namespace server {
class Server;
struct Options;
} // namespace server

namespace platform {

class EmbeddedTransport : public QObject, public Transport {
public:
    /// Throws std::runtime_error, with one clear line, for bad server settings or an unusable database.
    explicit EmbeddedTransport(const server::Options& options);
    ~EmbeddedTransport() override;

    std::unique_ptr<Line> Post(const Call& call, OnReply onReply) override;
    std::unique_ptr<Line> OpenChannel(const QByteArray& greeting, ChannelListener listener) override;

private:
    void KeepTicking();

    std::unique_ptr<server::Server> host;
    /// Shared with the channels, which may outlive the transport.
    std::shared_ptr<int> openChannels;
    bool isTicking = false;
};

} // namespace platform
