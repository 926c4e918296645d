#include "support/Game.h"

#include "app/App.h"
#include "engine/Files.h"

#include <QJsonDocument>

namespace test {

Game::Game(const Setup& setup) : Driver(setup) {
    app::Options options = app::ParseOptions(QStringList{"rendello"} + setup.arguments);
    if (!setup.settings.isEmpty()) {
        options.settingsFile = engine::DataPath("test-settings.json");
        engine::WriteFile(options.settingsFile, QJsonDocument(setup.settings).toJson());
    }
    app = std::make_unique<app::App>(Runtime(), options);
    Step();
}

Game::~Game() = default;

} // namespace test
