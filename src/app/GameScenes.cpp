#include "app/GameScenes.h"

#include "engine/Scenes.h"

namespace app {
namespace {

void BuildDisclaimer() {}

void BuildIntro() {}

void BuildMainMenu() {}

void BuildTable() {}

} // namespace

void DefineScenes(engine::Scenes& scenes) {
    scenes.Define("disclaimer", BuildDisclaimer);
    scenes.Define("intro", BuildIntro);
    scenes.Define("mainMenu", BuildMainMenu);
    scenes.Define("table", BuildTable);
}

} // namespace app
