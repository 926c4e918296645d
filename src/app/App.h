// The game put together on a runtime: its outside services and its scenes.
#pragma once

#include "app/Options.h"

namespace engine {
class Runtime;
}

namespace app {

class App {
public:
    /// Defines the scenes and asks for the first. Throws UsageError.
    App(engine::Runtime& runtime, const Options& options);
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Ends the scenes while the services that they call are still there.
    ~App();

private:
    engine::Runtime& runtime;
};

} // namespace app
