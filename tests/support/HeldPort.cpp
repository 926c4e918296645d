/*
 * Lets the system choose a free port by binding to port 0, reads the number back, and lends the
 * listening socket out as duplicates.
 */
#include "support/HeldPort.h"

#include <QTcpServer>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace test {

HeldPort::HeldPort() : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(socket, SOMAXCONN) != 0 || getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        // The destructor does not run when a constructor throws.
        if (socket >= 0)
            close(socket);
        throw std::runtime_error("no free loopback port");
    }
    number = ntohs(address.sin_port);
}

HeldPort::~HeldPort() {
    if (socket >= 0)
        close(socket);
}

bool HeldPort::HandTo(QTcpServer& server) {
    // A QTcpServer closes the descriptor it was given; with a duplicate, the original goes on
    // listening.
    const int copy = fcntl(socket, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return false;
    if (!server.setSocketDescriptor(copy)) {
        // The server has not taken the copy over, so it is still ours to close.
        close(copy);
        return false;
    }
    return true;
}

} // namespace test
