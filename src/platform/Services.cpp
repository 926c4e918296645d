/*
 * Builds the services and chooses the transport to the server: a network one when the settings
 * give an address, otherwise a server embedded in this process.
 */
#include "platform/Services.h"

#include "engine/Clock.h"
#include "engine/Files.h"
#include "platform/backend/EmbeddedTransport.h"
#include "platform/backend/NetworkTransport.h"
#include "server/Server.h"

namespace platform {
namespace {

/// The server words its failures as the lines of a log; the player who cannot start the game reads a sentence.
std::string AsSentence(QString text) {
    // "disk is full" becomes "Disk is full."; the test for empty text guards the access to its
    // first character.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    if (!text.endsWith('.'))
        text += '.';
    return text.toStdString();
}

std::unique_ptr<Transport> MakeTransport(const ServicesConfig& config) {
    if (!config.settings.serverUrl.isEmpty())
        return std::make_unique<NetworkTransport>(QUrl(config.settings.serverUrl));
    try {
        return std::make_unique<EmbeddedTransport>(server::Options{
            .dataDirectory = engine::DataPath("server"),
            .settings = config.settings.server,
            .embedded = true,
            .clock = [] { return engine::UtcNow().toMSecsSinceEpoch(); },
            .seed = config.serverSeed,
        });
    } catch (const std::runtime_error& error) {
        // Only a std::runtime_error is reworded; an exception of another type passes through
        // unchanged.
        throw std::runtime_error(AsSentence(QString::fromStdString(error.what())));
    }
}

} // namespace

// Members are built in the order of their declaration, so a test's wrapper is already around the
// transport when `backend` takes its reference to it.
Services::Services(const ServicesConfig& config)
    : settings(config.settings), translate(config.translate),
      storage(config.usesDesktop ? ProtectedStorage::Keyring::Use : ProtectedStorage::Keyring::Avoid),
      links(config.startLink, config.usesDesktop ? Links::Browser::Use : Links::Browser::Avoid),
      transport(config.wrapTransport ? config.wrapTransport(MakeTransport(config)) : MakeTransport(config)) {}

} // namespace platform
