/*
 * Adds to Menu the dialogs' layer, the back key switch and a backdrop. The motion overrides run
 * the base step first, then show the backdrop once opening ends and hide it when either motion
 * starts.
 */
#include "foundation/menus/PopUp.h"

#include "engine/ui/Layer.h"
#include "foundation/menus/UI_Root.h"

namespace {

constexpr QPointF kClosedOffset{0, 36};

} // namespace

PopUp::PopUp(QQuickItem* parent) : Menu(parent) {
    isPopUp = true;
    setZ(ui::Layer::Dialogs);
    SetBlocksInput(true);
    menuMotion->setProperty("closedOffset", kClosedOffset);
}

void PopUp::ShowPopUp(const std::any&, bool) {
    UI_Root::ENABLE_BACK_DEVICE = false;
    UI_Root::Current()->handleTransitions->OpenTransition(this);
}

void PopUp::ClosePopUp() {
    // A second call during the close motion stops here, before it touches the back key switch.
    if (!IsShown())
        return;
    UI_Root::ENABLE_BACK_DEVICE = true;
    if (uiRoot)
        uiRoot->handleTransitions->CloseTransition(this);
}

void PopUp::OnOpenStart() {
    Menu::OnOpenStart();
    ShowBackdrop(false);
}

void PopUp::OnOpenEnd() {
    Menu::OnOpenEnd();
    ShowBackdrop(true);
}

void PopUp::OnCloseStart() {
    Menu::OnCloseStart();
    ShowBackdrop(false);
}

void PopUp::ShowBackdrop(bool isShown) {
    if (auto* blackBackground = qobject_cast<QQuickItem*>(FindInLayout("blackBackground")))
        ui::SetActive(*blackBackground, isShown);
}
