/*
 * Writes requests as raw bytes to one socket and reads the answers back by blocking on it, so no
 * event loop is needed. Exchange is Send followed by Receive.
 */
#include "support/HttpConnection.h"

namespace test {

HttpConnection::HttpConnection(quint16 port, const QHostAddress& from) {
    socket.bind(from);
    socket.connectToHost(QHostAddress::LocalHost, port);
    socket.waitForConnected();
}

ServerDoor HttpConnection::Door(quint16 port) {
    // The door shares ownership of the connection, which therefore lives as long as the last copy
    // of the door.
    return std::bind_front(&HttpConnection::Exchange, std::make_shared<HttpConnection>(port));
}

server::Response HttpConnection::Exchange(const server::Request& request) {
    Send(request.method + ' ' + request.path + " HTTP/1.1\r\nHost: localhost\r\nAuthorization: Bearer " +
         request.sessionToken + "\r\nContent-Length: " + QByteArray::number(request.body.size()) + "\r\n\r\n" +
         request.body);
    return Receive();
}

void HttpConnection::Send(const QByteArray& bytes) {
    if (IsOpen()) {
        socket.write(bytes);
        socket.flush();
    }
}

// Reads the head line by line up to the blank one, then exactly as many bytes as Content-Length
// gives, or none without it. What follows stays in the socket for the next call.
server::Response HttpConnection::Receive() {
    int status = 0;
    qint64 length = 0;
    for (QByteArray line; line != "\r\n";) {
        while (!socket.canReadLine()) {
            if (!socket.waitForReadyRead())
                return {};
        }
        line = socket.readLine();
        if (line.startsWith("HTTP/"))
            status = line.split(' ').value(1).toInt();
        else if (line.startsWith("Content-Length:"))
            length = line.split(':').value(1).trimmed().toLongLong();
    }
    while (socket.bytesAvailable() < length) {
        if (!socket.waitForReadyRead())
            return {};
    }
    return {status, socket.read(length)};
}

} // namespace test
