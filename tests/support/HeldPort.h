// A free loopback port, held from the moment it is chosen by a listening socket, for a fake server that can start only
// once the game's application exists: a QTcpServer that listens before then is never told of a connection. Holding the
// port keeps every other server off it in between, as choosing one and letting it go cannot.
#pragma once

#include <QtGlobal>

class QTcpServer;

namespace test {

class HeldPort {
public:
    HeldPort();
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;
    ~HeldPort();

    quint16 Number() const { return number; }
    /// Lets `server` listen on the port through a copy of the socket that holds it. The port stays held when the server
    /// closes, for the next one.
    bool HandTo(QTcpServer& server);

private:
    int socket = -1;
    quint16 number = 0;
};

} // namespace test
