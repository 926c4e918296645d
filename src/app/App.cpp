/*
 * Completes the services' configuration from the options, starts the services, then defines the
 * scenes and asks for the first one. The services are a member, so they are running before the
 * constructor's body sets up anything that relies on them.
 */
#include "app/App.h"

#include "app/GameScenes.h"
#include "backend/BackendServices.h"
#include "developer/KeyTriggers.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "foundation/Constants.h"
#include "foundation/Lang.h"
#include "foundation/menus/CannotSave.h"

namespace app {
namespace {

platform::Services StartServices(const Options& options, platform::ServicesConfig config) {
    try {
        // The file replaces the settings as a whole, so it is loaded before --server overrides the
        // address in them.
        if (!options.settingsFile.isEmpty())
            config.settings = platform::Settings::Load(options.settingsFile);
        if (!options.server.isEmpty())
            config.settings.serverUrl = options.server.toString();
        config.translate = [](const QString& key) { return Lang::_L(key); };
        config.startLink = options.link;
        return platform::Services(config);
    } catch (const std::runtime_error& error) {
        throw UsageError(error.what());
    }
}

} // namespace

App::App(engine::Runtime& runtime, const Options& options, platform::ServicesConfig config)
    : runtime(runtime), services(StartServices(options, std::move(config))) {
    StartBackendServices();
    CannotSave::Create();
    if (options.developer)
        StartDeveloperTools();
    DefineScenes(engine::Scenes::Current());
    engine::LoadScene(Constants::DISCLAIMER_SCENE);
}

App::~App() {
    // Scenes end first, so that the flush comes after anything they still hand to the backend.
    runtime.ShutDown();
    services.backend.Flush();
}

} // namespace app
