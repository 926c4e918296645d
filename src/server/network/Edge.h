#pragma once

#include <functional>
#include <string>

namespace server {

class Server;
struct Settings;

/// Offers `server` over HTTP and WebSocket on one port, and ticks it, until SIGTERM or SIGINT. Scripts, ticks and
/// pushes run on the calling thread; two more read and write the sockets. `onListening` is given the bound address as
/// HOST:PORT. Throws when the address cannot be bound.
void Serve(Server& server, const Settings& settings, const std::string& host, const std::string& port,
           const std::function<void(const std::string&)>& onListening);

} // namespace server
