#include "platform/backend/EmbeddedTransport.h"

#include "platform/Agenda.h"
#include "server/Server.h"

#include <utility>

namespace platform {
namespace {

struct EmbeddedChannel : Transport::Line {
    explicit EmbeddedChannel(std::shared_ptr<int> openChannels) : openChannels(std::move(openChannels)) {
        ++*this->openChannels;
    }
    ~EmbeddedChannel() override { --*openChannels; }

    std::shared_ptr<int> openChannels;
    std::unique_ptr<server::Connection> connection;
};

} // namespace

EmbeddedTransport::EmbeddedTransport(const server::Options& options)
    : host(std::make_unique<server::Server>(options)), openChannels(std::make_shared<int>(0)) {}

EmbeddedTransport::~EmbeddedTransport() = default;

std::unique_ptr<Transport::Line> EmbeddedTransport::Post(const Call& call, OnReply onReply) {
    const server::Response response =
        host->Handle({.path = call.path, .sessionToken = call.sessionToken, .body = call.body});
    onReply({response.status, response.body});
    return nullptr;
}

std::unique_ptr<Transport::Line> EmbeddedTransport::OpenChannel(const QByteArray& greeting, ChannelListener listener) {
    auto channel = std::make_unique<EmbeddedChannel>(openChannels);
    channel->connection = host->Connect({std::move(listener.onFrame), std::move(listener.onClosed)});
    channel->connection->Receive(greeting);
    if (!std::exchange(isTicking, true))
        KeepTicking();
    return channel;
}

/// The server's upkeep ends what has waited too long on a connection, such as a lobby; whatever else is due, every
/// call brings up to date before it is answered. So the server keeps time only while a connection is open.
void EmbeddedTransport::KeepTicking() {
    host->Tick();
    isTicking = *openChannels > 0;
    if (isTicking)
        Later(this, &EmbeddedTransport::KeepTicking, std::chrono::duration<double>(server::kTickInterval).count());
}

} // namespace platform
