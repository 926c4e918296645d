#include "server/network/Edge.h"

#include "server/Server.h"
#include "server/Settings.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using HttpRequest = http::request<http::string_body>;

/// Sockets are read, parsed and written on these, so that the server's own thread only runs scripts.
constexpr int kNetworkThreads = 2;

/// Counts the open connections, in all and from each address, so that no one address can take them all. Sockets
/// open and close on several network threads at once.
class Admissions {
public:
    /// One connection's place in the counts, given up when the last socket that served the connection ends.
    class Seat {
    public:
        Seat(std::shared_ptr<Admissions> admissions, asio::ip::address address)
            : admissions(std::move(admissions)), address(std::move(address)) {}
        ~Seat() { admissions->Release(address); }
        Q_DISABLE_COPY_MOVE(Seat)

    private:
        const std::shared_ptr<Admissions> admissions;
        const asio::ip::address address;
    };

    explicit Admissions(const Settings& settings) : settings(settings) {}

    /// A seat for a connection from `address`, or none when that would pass a limit.
    static std::shared_ptr<const Seat> Admit(const std::shared_ptr<Admissions>& self, asio::ip::address address) {
        // An IPv4 client of an IPv6 socket is the same client as over IPv4.
        if (address.is_v6() && address.to_v6().is_v4_mapped())
            address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
        const std::scoped_lock lock(self->mutex);
        int& fromThere = self->perAddress[address];
        if (self->all >= self->settings.maxConnections || fromThere >= self->settings.maxConnectionsPerAddress) {
            if (fromThere == 0)
                self->perAddress.erase(address);
            return nullptr;
        }
        ++fromThere;
        ++self->all;
        return std::make_shared<const Seat>(self, address);
    }

private:
    void Release(const asio::ip::address& address) {
        const std::scoped_lock lock(mutex);
        --all;
        if (--perAddress[address] == 0)
            perAddress.erase(address);
    }

    const Settings& settings;
    std::mutex mutex;
    int all = 0;
    std::map<asio::ip::address, int> perAddress;
};

using Seat = std::shared_ptr<const Admissions::Seat>;

/// What all connections share. The server is only ever touched on the thread of `serverThread`; each socket keeps to
/// its own strand of the network threads.
struct Host {
    Server& server;
    const Settings& settings;
    asio::io_context& serverThread;
    std::shared_ptr<Admissions> admissions = std::make_shared<Admissions>(settings);

    std::chrono::milliseconds Timeout() const { return std::chrono::milliseconds(settings.requestTimeout); }

    /// Runs `work` on the server's thread.
    void OnServerThread(std::function<void()> work) const { asio::post(serverThread, std::move(work)); }
};

QByteArray Bytes(beast::string_view text) {
    return {text.data(), static_cast<qsizetype>(text.size())};
}

/// One WebSocket. A client that lets too many frames pile up is cut off, and reloads its lists when it comes back.
class RealtimeSocket : public std::enable_shared_from_this<RealtimeSocket> {
public:
    RealtimeSocket(std::shared_ptr<Host> host, Seat seat, tcp::socket socket)
        : host(std::move(host)), seat(std::move(seat)), stream(std::move(socket)) {}

    void Accept(const HttpRequest& upgrade) {
        stream.set_option(websocket::stream_base::timeout{
            .handshake_timeout = host->Timeout(), .idle_timeout = 2 * host->Timeout(), .keep_alive_pings = true});
        stream.read_message_max(kMaxBodyBytes);
        stream.async_accept(upgrade, beast::bind_front_handler(&RealtimeSocket::OnAccepted, shared_from_this()));
    }

private:
    void OnAccepted(beast::error_code error) {
        if (error)
            return;
        host->OnServerThread([self = shared_from_this()] {
            const std::weak_ptr<RealtimeSocket> weak = self;
            // The server calls these on its own thread, so they only hand the work over to the socket's strand.
            const auto onStrand = [weak](std::function<void(RealtimeSocket&)> action) {
                if (const auto socket = weak.lock())
                    asio::post(socket->stream.get_executor(),
                               [socket, action = std::move(action)] { action(*socket); });
            };
            self->connection = self->host->server.Connect(
                {.send = [onStrand](const QByteArray& frame) { onStrand([frame](auto& it) { it.Queue(frame); }); },
                 .close = [onStrand] { onStrand([](auto& it) { it.CloseInGoodOrder(); }); }});
            asio::post(self->stream.get_executor(), [self] { self->Read(); });
        });
    }

    void Read() { stream.async_read(incoming, beast::bind_front_handler(&RealtimeSocket::OnRead, shared_from_this())); }

    /// The connection lives on the server's thread, and so it ends there too.
    void OnRead(beast::error_code error, std::size_t size) {
        if (error) {
            CutOff();
            return host->OnServerThread([self = shared_from_this()] { self->connection.reset(); });
        }
        QByteArray frame(static_cast<const char*>(incoming.data().data()), static_cast<qsizetype>(size));
        incoming.clear();
        host->OnServerThread([self = shared_from_this(), frame = std::move(frame)] {
            if (self->connection)
                self->connection->Receive(frame);
        });
        Read();
    }

    void Queue(const QByteArray& frame) {
        if (std::ssize(outgoing) >= host->settings.maxQueuedFrames)
            return CutOff();
        outgoing.push_back(frame);
        if (outgoing.size() == 1)
            Write();
    }

    void Write() {
        stream.async_write(asio::buffer(outgoing.front().constData(), outgoing.front().size()),
                           beast::bind_front_handler(&RealtimeSocket::OnWritten, shared_from_this()));
    }

    void OnWritten(beast::error_code error, std::size_t) {
        if (error)
            return CutOff();
        outgoing.pop_front();
        if (!outgoing.empty())
            Write();
    }

    void CloseInGoodOrder() {
        stream.async_close(websocket::close_code::normal, [self = shared_from_this()](beast::error_code) {});
    }

    /// The pending read then fails, and that tells the server.
    void CutOff() { beast::close_socket(stream.next_layer()); }

    const std::shared_ptr<Host> host;
    const Seat seat;
    websocket::stream<tcp::socket> stream;
    beast::flat_buffer incoming;
    std::deque<QByteArray> outgoing;
    std::unique_ptr<Connection> connection; ///< touched only on the server's thread
};

/// One HTTP connection, which has a limited time for each request and for each answer.
class HttpSocket : public std::enable_shared_from_this<HttpSocket> {
public:
    HttpSocket(std::shared_ptr<Host> host, Seat seat, tcp::socket socket)
        : host(std::move(host)), seat(std::move(seat)), stream(std::move(socket)) {}

    void Read() {
        parser.emplace().body_limit(kMaxBodyBytes);
        stream.expires_after(host->Timeout());
        // The header is read by itself because this version of Beast overlooks the body limit in a single read.
        http::async_read_header(stream, incoming, *parser,
                                beast::bind_front_handler(&HttpSocket::OnHeader, shared_from_this()));
    }

private:
    void OnHeader(beast::error_code error, std::size_t) {
        if (error)
            return OnFault(error);
        http::async_read(stream, incoming, *parser, beast::bind_front_handler(&HttpSocket::OnBody, shared_from_this()));
    }

    void OnBody(beast::error_code error, std::size_t) {
        if (error)
            return OnFault(error);
        const HttpRequest request = parser->release();
        if (websocket::is_upgrade(request) && request.target() == kRealtimePath)
            return std::make_shared<RealtimeSocket>(host, seat, stream.release_socket())->Accept(request);
        Request call{.method = Bytes(request.method_string()),
                     .path = Bytes(request.target()),
                     .sessionToken = BearerToken(request),
                     .body = Bytes(request.body())};
        host->OnServerThread([self = shared_from_this(), call = std::move(call), keepAlive = request.keep_alive()] {
            PendingResponse answer = self->host->server.Prepare(call);
            asio::post(self->stream.get_executor(),
                       [self, answer = std::move(answer), keepAlive] { self->Write(answer.Written(), keepAlive); });
        });
    }

    static QByteArray BearerToken(const HttpRequest& request) {
        const beast::string_view scheme = "Bearer ";
        const beast::string_view header = request[http::field::authorization];
        return beast::iequals(header.substr(0, scheme.size()), scheme) ? Bytes(header.substr(scheme.size())) : "";
    }

    void OnFault(beast::error_code error) {
        const bool isMalformed = error.category() == make_error_code(http::error::bad_method).category() &&
                                 error != http::error::end_of_stream;
        if (error == http::error::body_limit || error == http::error::header_limit)
            Write({413, R"({"message":"The request is too large.","status":413})"}, false);
        else if (isMalformed)
            Write({400, R"({"message":"The request is not valid HTTP.","status":400})"}, false);
    }

    void Write(const Response& answer, bool keepAlive) {
        response = {};
        response.result(answer.status);
        response.set(http::field::content_type, "application/json");
        response.keep_alive(keepAlive);
        response.body() = answer.body.toStdString();
        response.prepare_payload();
        stream.expires_after(host->Timeout());
        http::async_write(stream, response, beast::bind_front_handler(&HttpSocket::OnWritten, shared_from_this()));
    }

    void OnWritten(beast::error_code error, std::size_t) {
        if (error)
            return;
        if (std::exchange(response, {}).keep_alive())
            return Read();
        stream.socket().shutdown(tcp::socket::shutdown_send, error);
        Drain(error, 0);
    }

    /// Closing with input unread would reset the connection, and the client might lose the answer.
    void Drain(beast::error_code error, std::size_t) {
        constexpr std::size_t kChunkBytes = 4096;
        if (!error) {
            stream.async_read_some(incoming.prepare(kChunkBytes),
                                   beast::bind_front_handler(&HttpSocket::Drain, shared_from_this()));
        }
    }

    const std::shared_ptr<Host> host;
    const Seat seat;
    beast::tcp_stream stream;
    beast::flat_buffer incoming;
    std::optional<http::request_parser<http::string_body>> parser;
    http::response<http::string_body> response;
};

class Listener {
public:
    Listener(asio::io_context& network, const tcp::endpoint& endpoint, Host host)
        : host(std::make_shared<Host>(host)), network(network), acceptor(asio::make_strand(network), endpoint),
          pause(acceptor.get_executor()), ticker(host.serverThread) {
        Accept();
        Tick();
    }

    std::string Address() const { return (std::ostringstream() << acceptor.local_endpoint()).str(); }

private:
    void Accept() {
        acceptor.async_accept(asio::make_strand(network), beast::bind_front_handler(&Listener::OnAccepted, this));
    }

    void OnAccepted(beast::error_code error, tcp::socket socket) {
        if (error) {
            // Most likely there are no file descriptors left, and trying again at once would only spin.
            qWarning("Cannot accept a connection: %s", error.message().c_str());
            pause.expires_after(std::chrono::seconds(1));
            return pause.async_wait([this](beast::error_code) { Accept(); });
        }
        // A connection beyond a limit is closed unanswered.
        const tcp::endpoint peer = socket.remote_endpoint(error);
        if (Seat seat = error ? nullptr : Admissions::Admit(host->admissions, peer.address())) {
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<HttpSocket>(host, std::move(seat), std::move(socket))->Read();
        }
        Accept();
    }

    void Tick() {
        host->server.Tick();
        ticker.expires_after(kTickInterval);
        ticker.async_wait([this](beast::error_code) { Tick(); });
    }

    const std::shared_ptr<Host> host;
    asio::io_context& network;
    tcp::acceptor acceptor;
    asio::steady_timer pause;
    asio::steady_timer ticker;
};

} // namespace

void Serve(Server& server, const Settings& settings, const std::string& host, const std::string& port,
           const std::function<void(const std::string&)>& onListening) {
    // Declared first, so that it goes last: whatever the server's thread still holds refers to its sockets.
    asio::io_context network(kNetworkThreads);
    asio::io_context events(1);
    // A script runs inside one handler, so stopping between handlers never cuts one short.
    asio::signal_set stopSignals(events, SIGTERM, SIGINT);
    stopSignals.async_wait([&](beast::error_code, int) { events.stop(); });
    Listener listener(network, *tcp::resolver(events).resolve(host, port).begin(), {server, settings, events});
    onListening(listener.Address());

    auto keepRunning = asio::make_work_guard(network);
    std::vector<std::jthread> workers;
    workers.reserve(kNetworkThreads);
    for (int count = 0; count < kNetworkThreads; ++count)
        workers.emplace_back([&network] { network.run(); });
    events.run();
    network.stop();
    workers.clear();
}

} // namespace server
