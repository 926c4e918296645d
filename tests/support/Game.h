// The real app under the driver: offscreen, on the stepped clock, with the embedded server and its own data folder.
#pragma once

#include "support/BackendTap.h"
#include "support/Driver.h"

namespace app {
class App;
}

namespace test {

/// Starts at the first scene. The game's statics live as long as the process, so a test makes one; see Installation.
class Game : public Driver {
public:
    explicit Game(const Setup& setup = {});
    ~Game() override;

    /// Watches and spoils what goes between the game and its server. See also Player.
    BackendTap& Backend() const { return *backend; }

private:
    std::unique_ptr<app::App> app;
    BackendTap* backend = nullptr;
};

} // namespace test
