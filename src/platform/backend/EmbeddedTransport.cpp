#include "platform/backend/EmbeddedTransport.h"

#include "platform/Agenda.h"
#include "server/Server.h"

namespace platform {
namespace {

struct EmbeddedChannel : Transport::Line {
    std::unique_ptr<server::Connection> connection;
};

} // namespace

EmbeddedTransport::EmbeddedTransport(const server::Options& options) : host(std::make_unique<server::Server>(options)) {
    KeepTicking();
}

EmbeddedTransport::~EmbeddedTransport() = default;

std::unique_ptr<Transport::Line> EmbeddedTransport::Post(const Call& call, OnReply onReply) {
    const server::Response response =
        host->Handle({.path = call.path, .sessionToken = call.sessionToken, .body = call.body});
    onReply({response.status, response.body});
    return nullptr;
}

std::unique_ptr<Transport::Line> EmbeddedTransport::OpenChannel(const QByteArray& greeting, ChannelListener listener) {
    auto channel = std::make_unique<EmbeddedChannel>();
    channel->connection = host->Connect({std::move(listener.onFrame), std::move(listener.onClosed)});
    channel->connection->Receive(greeting);
    return channel;
}

void EmbeddedTransport::KeepTicking() {
    Later(this, &EmbeddedTransport::KeepTicking, std::chrono::duration<double>(server::kTickInterval).count());
    host->Tick();
}

} // namespace platform
