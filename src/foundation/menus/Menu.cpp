/*
 * Ties a menu's state to its Motion through the motion's four notifications. OnOpenStart takes the
 * table and makes a screen the root's current menu, and OnOpenEnd clears the root's shared
 * isTransitioning flag. OnCloseStart gives the table back and raises the input shield. OnCloseEnd
 * clears the flag again and hides the menu through SetEnabled.
 */
#include "foundation/menus/Menu.h"

#include "engine/Screen.h"
#include "foundation/TableGate.h"
#include "foundation/menus/Dialogs.h"
#include "foundation/menus/UI_Root.h"

Menu::Menu(QQuickItem* parent) : ui::Canvas(parent), menuMotion(new ui::Motion(this)) {
    menuMotion->SetTarget(this);
    // These point to virtual members, so an override such as PopUp::OnOpenStart is what runs, and
    // the base step is lost unless it calls it.
    menuMotion->OnOpenStart.Add(this, &Menu::OnOpenStart);
    menuMotion->OnOpenEnd.Add(this, &Menu::OnOpenEnd);
    menuMotion->OnCloseStart.Add(this, &Menu::OnCloseStart);
    menuMotion->OnCloseEnd.Add(this, &Menu::OnCloseEnd);
}

void Menu::SetEnabled(bool enable) {
    SetActive(enable);
    if (enable)
        return;
    // Needed for a menu hidden without a close motion. After a motion it is the second release,
    // the first being in OnCloseStart.
    HoldTable(false);
    // Destroyed while it opens, the menu would never end the transition that it began.
    if (menuMotion->CurrentState() == ui::Motion::State::Opening)
        EndTransition();
    if (nameMenu == ZR::NameMenu::RuntimeMenu)
        Destroy();
}

void Menu::SetShowDirect(Menu* target) {
    lastMenu = target;
    showDirect = true;
}

void Menu::ResetShowDirect() {
    lastMenu = nullptr;
    showDirect = false;
}

void Menu::CreatePopUpGeneric(const DataPopUpGeneric& data, const QString& idPopUp) {
    Dialogs::Show(idPopUp, data);
}

void Menu::CreatePopUpGenericVegas(const DataPopUpGeneric& data, const QString& idPopUp) {
    Dialogs::Show(idPopUp, data, Dialogs::Look::Vegas);
}

void Menu::Awake() {
    // Read before Initialize so that an override already finds currentOrientation set.
    ReadOrientation();
    Initialize();
    FollowOrientation();
    engine::Screen::Current().OnTurned.Add(this, &Menu::FollowOrientation);
}

void Menu::Initialize() {
    uiRoot = UI_Root::Current();
}

void Menu::OnOpenStart() {
    // A scene menu that was closed earlier still has its shield up, which would block input once
    // it reopens.
    if (inputShield)
        inputShield->SetActive(false);
    HoldTable(true);
    isOpenMenu = true;
    if (!isPopUp && updateCurrentMenuLastMenu)
        uiRoot->currentMenu = this;
}

void Menu::OnOpenEnd() {
    EndTransition();
}

void Menu::OnCloseStart() {
    HoldTable(false);
    RaiseInputShield();
}

void Menu::OnCloseEnd() {
    isOpenMenu = false;
    EndTransition();
    // Last, since it destroys a menu whose nameMenu is RuntimeMenu.
    SetEnabled(false);
}

bool Menu::IsTransitioning() const {
    return uiRoot->handleTransitions->isTransitioning;
}

void Menu::GoTo(Menu* next) {
    if (!IsTransitioning())
        uiRoot->handleTransitions->OpenCloseTransitions(next, this);
}

void Menu::ReadOrientation() {
    currentOrientation = IsLandscape() ? ORIENTATION::LANDSCAPE : ORIENTATION::PORTRAIT;
}

void Menu::FollowOrientation() {
    ReadOrientation();
    UpdateLayout(currentOrientation);
    CorrectionCanvasScaler();
}

void Menu::HoldTable(bool holds) {
    // The two bars belong to the table's own furniture.
    if (nameMenu == ZR::NameMenu::TopMenu || nameMenu == ZR::NameMenu::BottomMenu)
        return;
    // isPopUp must not change between the take and the release, or the two would name different
    // holds.
    const TableGate::Hold hold = isPopUp ? TableGate::Hold::Dialog : TableGate::Hold::Menu;
    if (holds)
        TableGate::Take(this, hold);
    else
        TableGate::Release(this, hold);
}

/// Disabling the menu instead would grey its buttons, and let the second half of a double click through to whatever
/// lies behind.
void Menu::RaiseInputShield() {
    if (!inputShield) {
        inputShield = new ui::Canvas;
        inputShield->setZ(std::numeric_limits<double>::max());
        inputShield->SetBlocksInput(true);
        ui::Place(*inputShield, this);
    }
    inputShield->SetActive(true);
    inputShield->forceActiveFocus();
}

void Menu::EndTransition() {
    if (uiRoot)
        uiRoot->handleTransitions->isTransitioning = false;
}
