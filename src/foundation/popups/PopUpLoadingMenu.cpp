/*
 * Fills the loading dialog from the caller's data, shows it and turns its picture frame by frame
 * while it is animated. On request it also arms a timer that logs the waiting menu and closes the
 * dialog. ShowPopUp arms that timer and ClosePopUp cancels it by the same name, so a wait that
 * ended in time leaves no timer to cut short the next one.
 */
#include "foundation/popups/PopUpLoadingMenu.h"

#include "engine/Resources.h"
#include "foundation/menus/UI_Root.h"
#include "foundation/popups/Spinners.h"
#include "foundation/records/DataPopUpLoading.h"

namespace {

constexpr auto kSafetyClose = "LaunchException";

} // namespace

void PopUpLoadingMenu::ShowPopUp(const std::any& data, bool launchException) {
    // Without data the dialog keeps the texts, picture and button action of its last use.
    if (data.has_value())
        Fill(std::any_cast<const DataPopUpLoading&>(data));
    PopUp::ShowPopUp(data, launchException);
    if (launchException)
        Invoke(kSafetyClose, kSafetyCloseSeconds, &PopUpLoadingMenu::LaunchException);
}

void PopUpLoadingMenu::ClosePopUp() {
    PopUp::ClosePopUp();
    CancelInvoke(kSafetyClose);
}

void PopUpLoadingMenu::Update() {
    if (isAnimated)
        TurnSpinner(image);
}

void PopUpLoadingMenu::Fill(const DataPopUpLoading& data) {
    msg.SetText(data.msg);
    isAnimated = data.isAnimated;
    // A caller's own sprite turns like the spinner unless isAnimated is false.
    image.SetSprite(data.sprite ? data.sprite : engine::LoadSprite("Interface/spinner"));

    button.SetActive(data.showButton);
    button.SetText(data.textButton);
    // The button is reused, so the previous caller's action has to go before a new one is added,
    // or one click would run both.
    button.OnClick.Clear();
    if (data.action)
        button.OnClick.Add(this, data.action);
    else
        button.OnClick.Add(this, &PopUpLoadingMenu::ClosePopUp);
}

void PopUpLoadingMenu::LaunchException() {
    const Menu* waiting = uiRoot->currentMenu;
    engine::LogWarning("ERROR POP UP LOADING: " + (waiting ? waiting->idMenu : "MENU NOT DEFINED"));
    ClosePopUp();
}
