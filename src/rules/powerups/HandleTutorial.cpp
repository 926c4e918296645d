/*
 * Picks the tutorial due after a deal, puts up its overlay and records it as seen when it is
 * closed. While the shuffle's is unseen, the magnet's waits for a later deal. The two static flags
 * are loaded from the preferences in Initialized and then steer both showing and closing.
 */
#include "rules/powerups/HandleTutorial.h"

#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/Window.h"
#include "engine/ui/Curtain.h"
#include "foundation/CGlobals.h"
#include "foundation/UserLocalData.h"
#include "foundation/menus/UI_Root.h"
#include "rules/bar/BottomMenu.h"
#include "rules/powerups/ScreenViewTutorial.h"

void HandleTutorial::Initialized() {
    // Only the presence of the key counts, whatever value is stored under it.
    shuffleFirstTime = !engine::Prefs().HasKey(UserLocalData::KEY_SHUFFLE_FIRST_TIME);
    magneticFirstTime = !engine::Prefs().HasKey(UserLocalData::KEY_MAGNETIC_FIRST_TIME);
    ChooseTypeOfTutorial();
}

void HandleTutorial::ChooseTypeOfTutorial() {
    if (CGlobals::TYPE_GAME == ZR::TypeGame::SINGLE || CGlobals::TYPE_GAME == ZR::TypeGame::CHALLENGE_DAY)
        ShowAllTutorial();
}

void HandleTutorial::ShowAllTutorial() {
    shuffleFirstTime ? ShowShuffleTutorial() : ShowMagneticTutorial();
}

void HandleTutorial::ShowShuffleTutorial() {
    const BottomMenu& bar = *UI_Root::Current()->bottomMenu.Get();
    if (shuffleFirstTime)
        CreateOverlay().Initialized(TYPE_TUTORIAL::SHUFFLE, bar.btShufflePortrait, bar.btShuffleLandscape);
}

void HandleTutorial::ShowMagneticTutorial() {
    const BottomMenu& bar = *UI_Root::Current()->bottomMenu.Get();
    if (magneticFirstTime)
        CreateOverlay().Initialized(TYPE_TUTORIAL::MAGNETIC, bar.btMagneticPortrait, bar.btMagneticLandscape);
}

ScreenViewTutorial& HandleTutorial::CreateOverlay() {
    // Removes an overlay that is still up, as the member can track only one.
    DestroyGO();
    overlay = ui::Instantiate<ScreenViewTutorial>("ScreenViewTutorialLayout", nullptr, {{"objectName", "Tutorial"}});
    return *overlay;
}

void HandleTutorial::FinishClick() {
    // Nothing tells which overlay was clicked, so the flags are tested in the order that
    // ShowAllTutorial uses; the two orders must stay the same.
    if (shuffleFirstTime)
        FinishShuffleTutorialBt();
    else if (magneticFirstTime)
        FinishMagneticTutorialBt();
    else
        DestroyGO();
}

void HandleTutorial::FinishShuffleTutorialBt() {
    UserLocalData::SaveShuffleFirstTime("false");
    shuffleFirstTime = false;
    DestroyGO();
}

void HandleTutorial::FinishMagneticTutorialBt() {
    UserLocalData::SaveMagneticFirstTime("false");
    magneticFirstTime = false;
    DestroyGO();
}

void HandleTutorial::DestroyGO() {
    if (!overlay)
        return;
    // Hidden at once: a second click in this frame would count as closing the next tutorial. Its last picture fades
    // away over the table instead, as a dialog's close does.
    ui::Curtain::Drop(engine::Runtime::Current().MainWindow());
    overlay->SetActive(false);
    overlay->Destroy();
}
