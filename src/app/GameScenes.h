// What each of the game's four scenes is made of.
#pragma once

namespace engine {
class Scenes;
}

namespace app {

void DefineScenes(engine::Scenes& scenes);

} // namespace app
