/*
 * Shared behaviour of the end-of-game dialogs. Start copies the posted record into `data`, hides
 * the two bars, closes the exit question, turns the advert flag off and only then calls the
 * subclass's HandleDataRuntime. QuietenTable sets a flag when it stops the background, and
 * OnDestroy reads that flag to decide whether to start it again.
 */
#include "modes/results/ResultPopUp.h"

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Window.h"
#include "foundation/Sound.h"
#include "foundation/menus/Dialogs.h"
#include "monetisation/adverts/HandleAds.h"
#include "rules/UI_RootTableMenu.h"
#include "table/backgrounds/HandleBackgroundTable.h"

namespace {

constexpr float kFadeSpeed = 0.8F;
constexpr float kChimeDelay = 0.2F;
constexpr float kChimeVolume = 0.2F;

void ShowAnimatedBackground(bool isShown) {
    // Does nothing while there is no background table or it has no animated container.
    if (const auto background = HandleBackgroundTable::instance; background && background->containerAnim)
        background->containerAnim->SetActive(isShown);
}

} // namespace

void ResultPopUp::Initialize() {
    PopUp::Initialize();
    sound = engine::Create<Sound>("Sound", this);
}

void ResultPopUp::Start() {
    // Without a record the bars stay up, the advert flag keeps its value and HandleDataRuntime is
    // not called.
    const auto* result = DataRuntime<DataPopUpEndGame>();
    if (!result)
        return;
    data = *result;
    for (Menu* bar : std::initializer_list<Menu*>{uiRoot->bottomMenu, uiRoot->topMenu})
        if (bar)
            bar->SetActive(false);
    Dialogs::Close(UI_RootTableMenu::kExitQuestion);
    HandleAds::SHOW_ADS = false;
    HandleDataRuntime();
}

void ResultPopUp::OnDestroy() {
    // A dialog that never called QuietenTable leaves the background as it found it.
    if (hasStoppedBackground)
        ShowAnimatedBackground(true);
}

std::optional<QRectF> ResultPopUp::Cover() const {
    const auto* panel = frame.Get("panel").value<QQuickItem*>();
    if (!panel || IsClosing())
        return std::nullopt;
    // The stage holds the screen in its own pixels, whatever the window's size.
    return panel->mapRectToItem(&engine::Runtime::Current().MainWindow().Stage(), panel->boundingRect());
}

UI_RootTableMenu& ResultPopUp::TableRoot() const {
    // A cast to a reference throws std::bad_cast when the root is of another type, so this is for
    // dialogs on the table.
    return dynamic_cast<UI_RootTableMenu&>(*uiRoot);
}

void ResultPopUp::QuietenTable() {
    ShowAnimatedBackground(false);
    hasStoppedBackground = true;
    Sound& soundtrack = Sound::Main();
    if (soundtrack.audioSource->IsPlaying())
        soundtrack.Fade(soundtrack.audioSource->Volume(), 0, kFadeSpeed);
}

void ResultPopUp::PlayChime() {
    Sound::Main().PlayWithDelay(kChimeDelay, engine::LoadClip("Sounds/win-popup"), false, kChimeVolume, true);
}
