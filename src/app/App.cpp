#include "app/App.h"

#include "app/GameScenes.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"

namespace app {
namespace {

platform::Services StartServices(const Options& options, platform::ServicesConfig config) {
    try {
        if (!options.settingsFile.isEmpty())
            config.settings = platform::Settings::Load(options.settingsFile);
        if (!options.server.isEmpty())
            config.settings.serverUrl = options.server.toString();
        config.startLink = options.link;
        return platform::Services(config);
    } catch (const std::runtime_error& error) {
        throw UsageError(error.what());
    }
}

} // namespace

App::App(engine::Runtime& runtime, const Options& options, platform::ServicesConfig config)
    : runtime(runtime), services(StartServices(options, std::move(config))) {
    DefineScenes(engine::Scenes::Current());
    engine::LoadScene("disclaimer");
}

App::~App() {
    runtime.ShutDown();
}

} // namespace app
