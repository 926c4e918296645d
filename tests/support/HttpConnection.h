// A blocking HTTP connection to a loopback port, which can also send what no real client would.
#pragma once

#include "support/ServerPlayer.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace test {

class HttpConnection {
public:
    /// Connects from `from`, which may be any loopback address.
    explicit HttpConnection(quint16 port, const QHostAddress& from = QHostAddress::LocalHost);

    /// A door with a connection of its own, for use on the calling thread.
    static ServerDoor Door(quint16 port);

    server::Response Exchange(const server::Request& request);
    void Send(const QByteArray& bytes);
    /// The status is 0 when the connection ends, or stays silent for long, first.
    server::Response Receive();
    bool IsOpen() const { return socket.state() == QAbstractSocket::ConnectedState; }

private:
    QTcpSocket socket;
};

} // namespace test
