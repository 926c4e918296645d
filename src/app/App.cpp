#include "app/App.h"

#include "app/GameScenes.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"

namespace app {

App::App(engine::Runtime& runtime, const Options&) : runtime(runtime) {
    DefineScenes(engine::Scenes::Current());
    engine::LoadScene("disclaimer");
}

App::~App() {
    runtime.ShutDown();
}

} // namespace app
