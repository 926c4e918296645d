/*
 * Ties each scene's name to a function that creates the scene's root objects. The functions are
 * only handed over here, so defining the scenes builds none of them. The table's builder comes
 * from the rules, the other three are local.
 */
#include "app/GameScenes.h"

#include "engine/Scenes.h"
#include "engine/ui/Element.h"
#include "foundation/Constants.h"
#include "foundation/Tags.h"
#include "foundation/menus/UI_RootMainMenu.h"
#include "foundation/startup/HandleDisclaimerScene.h"
#include "foundation/startup/HandleIntro.h"
#include "monetisation/adverts/HandleAds.h"
#include "rules/TableScene.h"
#include "themes/style/HandleStyleUI.h"

namespace app {
namespace {

void BuildDisclaimer() {
    engine::Create<HandleDisclaimerScene>(Tags::Manager);
}

void BuildIntro() {
    engine::Create<HandleAds>("HandleAds");
    engine::Create<HandleIntro>(Tags::Manager);
    engine::Create<HandleStyleUI>("HandleStyleUI");
    ui::Instantiate("IntroMenuLayout");
}

void BuildMainMenu() {
    engine::Create<UI_RootMainMenu>(Tags::Manager);
}

} // namespace

// App calls this before it loads DISCLAIMER_SCENE, since a scene is loaded by the name defined
// here.
void DefineScenes(engine::Scenes& scenes) {
    scenes.Define(Constants::DISCLAIMER_SCENE, BuildDisclaimer);
    scenes.Define(Constants::INTRO_SCENE, BuildIntro);
    scenes.Define(Constants::MAIN_MENU_SCENE, BuildMainMenu);
    scenes.Define(Constants::TABLE_SCENE, BuildTableScene);
}

} // namespace app
