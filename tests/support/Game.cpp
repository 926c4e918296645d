/*
 * Starts the app on the engine that Driver has set up, with a BackendTap around its server
 * transport.
 */
#include "support/Game.h"

#include "app/App.h"
#include "engine/Files.h"

#include <QJsonDocument>

namespace test {

Game::Game(const Setup& setup) : Driver(setup) {
    app::Options options = app::ParseOptions(QStringList{"rendello"} + setup.arguments);
    if (!setup.settings.isEmpty()) {
        // Set after the parsing, so these settings win over a settings file named in the
        // arguments.
        options.settingsFile = engine::DataPath("test-settings.json");
        engine::WriteFile(options.settingsFile, QJsonDocument(setup.settings).toJson());
    }
    const auto tap = [this](std::unique_ptr<platform::Transport> server) {
        auto made = std::make_unique<BackendTap>(std::move(server));
        // Only borrowed: ownership of the tap goes to the caller.
        backend = made.get();
        return made;
    };
    app = std::make_unique<app::App>(Runtime(), options,
                                     platform::ServicesConfig{.serverSeed = setup.seed, .wrapTransport = tap});
    Step();
}

Game::~Game() = default;

} // namespace test
