// The game put together on a runtime: its outside services and its scenes.
#pragma once

#include "app/Options.h"
#include "platform/Services.h"

namespace engine {
class Runtime;
}

namespace app {

class App {
public:
    /// Starts the services, whose `config` the options complete, and asks for the first scene. Throws UsageError.
    App(engine::Runtime& runtime, const Options& options, platform::ServicesConfig config);
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Ends the scenes while the services that they call are still there.
    ~App();

private:
    engine::Runtime& runtime;
    platform::Services services;
};

} // namespace app
