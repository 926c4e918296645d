/*
 * Builds menus and dialogs and has handleTransitions open them. Those made at run time pass
 * through InstantiateMenu, which fills in a hidden menu and then starts its transition; the
 * loading and coins dialogs are scene menus, made on first use. CreateReferences must run first,
 * as it sets the current root and the transitions that the rest relies on. The spinner is found
 * again by its id and closed by a delayed call, which a new request cancels.
 */
#include "foundation/menus/UI_Root.h"

#include "backend/connection/BackendInstance.h"
#include "backend/login/HandleFacebook.h"
#include "backend/services/HandleMessages.h"
#include "backend/services/OnlineServices.h"
#include "engine/Scenes.h"
#include "foundation/CGlobals.h"
#include "foundation/Lang.h"
#include "foundation/menus/OneShot.h"
#include "foundation/popups/PopUpLoadingMenu.h"
#include "foundation/popups/ToastNotify.h"
#include "foundation/records/DataMessage.h"
#include "foundation/records/DataOtherPlayer.h"
#include "foundation/records/DataPopUpLoading.h"
#include "monetisation/coins/PopUpCoinsMenu.h"

namespace {

constexpr auto kSpinnerId = "popUpMinimalLoading";
constexpr auto kCloseSpinner = "DeferredClosePopUpMinimalLoading";
/// Keeps the spinner from flashing when the answer is quick.
constexpr double kSpinnerCloseDelay = 0.2;

const char* LayoutForMessage(const DataMessage& message) {
    if (message.ctaCode == DataMessage::TO_WEEK_WINNERS)
        return UI_Root::TemplatePopUpWinnerMenu;
    return message.ctaCode == DataMessage::RATE_US ? UI_Root::TemplatePopUpRating
                                                   : UI_Root::TemplatePopUpMessageGeneric;
}

} // namespace

bool UI_Root::IsMainMenuScene() {
    return engine::ActiveScene() == Constants::MAIN_MENU_SCENE;
}

void UI_Root::CreateReferences() {
    // Set before the bars below, whose making goes through UI_Root::Current().
    current = this;
    handleTransitions = engine::Create<HandleTransitionsMenu>("Transitions", this, *this);
    handleFacebook = engine::Find<HandleFacebook>();
    if (!handleFacebook)
        engine::LogWarning("HANDLE FACEBOOK NON TROVATO");

    BackendComponents::BackendInstance::DurableQueueFull.Add(this, &UI_Root::OnDurableQueueFull);

    GO_Background = ui::Instantiate("MenuBackgroundLayout", nullptr, {{"visible", IsMainMenuScene()}});
    // Filling the list converts the references to pointers, which makes the bars; bottomMenu gives
    // null outside TABLE_SCENE. SetEnabled shows a bar without a motion, so it does not become
    // currentMenu.
    for (Menu* bar : std::initializer_list<Menu*>{topMenu, bottomMenu})
        if (bar)
            bar->SetEnabled(true);
}

void UI_Root::OnDurableQueueFull() {
    Dialogs::ShowError("DurableQueueFull");
}

Menu* UI_Root::MakeHiddenMenu(const QString& layout, const QString& idMenu) {
    // Hidden, so that the id, root and data can be filled in before the menu wakes.
    auto* menu = ui::Instantiate<Menu>(layout, nullptr, {{"visible", false}});
    menu->setObjectName(idMenu);
    menu->idMenu = idMenu;
    menu->uiRoot = this;
    return menu;
}

Menu* UI_Root::InstantiateMenu(const QString& layout, const QString& idMenu, std::any data, bool onlyOpen,
                               bool isPopUp) {
    Menu* menu = MakeHiddenMenu(layout, idMenu);
    menu->dataRuntime = std::move(data);
    // The parameter steers the back key and the choice of transition. The menu's own isPopUp, set
    // by PopUp's constructor, decides its hold on the table and whether it becomes currentMenu.
    if (isPopUp)
        ENABLE_BACK_DEVICE = false;
    if (onlyOpen || isPopUp)
        handleTransitions->OpenTransition(menu);
    else
        handleTransitions->OpenCloseTransitions(menu, currentMenu);
    return menu;
}

Menu* UI_Root::CreatePopUp(const QString& layout, const QString& id, std::any data) {
    return InstantiateMenu(layout, id, std::move(data), false, true);
}

Menu* UI_Root::GetMenu(const QString& idMenu) {
    // Of several with one id, the newest is the one in front, whose buttons the player can reach.
    Menu* found = nullptr;
    // A closing menu is taken only while nothing is found, and a later one that is not closing
    // replaces it. For closing, open, closing, the result is the second.
    for (Menu* menu : engine::FindAll<Menu>())
        if (menu->idMenu == idMenu && (!found || !menu->IsClosing()))
            found = menu;
    return found;
}

void UI_Root::CreatePopUpPurchaseShuffle(const QString& id, bool isAutomatic, bool isMultiPurchase) {
    // isAutomatic travels inside a std::any, so the dialog must ask for exactly a bool.
    CreatePopUp(isMultiPurchase ? TemplatePopUpShuffleMultipurchase : TemplatePopUpPurchaseShuffle, id, isAutomatic);
}

void UI_Root::CreateScreenLoadingVegas() {
    ui::Instantiate(TemplateScreenLoadingVegas);
}

void UI_Root::CreateToastNotify(AnchorPresets anchor, int offsetY, float autoCloseTime, const QString& text) {
    ui::Instantiate<ToastNotify>(TemplateToastNotify)->Initialize(anchor, offsetY, autoCloseTime, text);
}

void UI_Root::CreatePopUpMinimalLoading() {
    // A request that follows straight on another keeps the spinner.
    CancelInvoke(kCloseSpinner);
    // A spinner still waiting out its 0.2 seconds is kept, its close having just been cancelled.
    // One whose close motion has begun is past that, so another is made.
    if (const Menu* spinner = GetMenu(kSpinnerId); !spinner || spinner->IsClosing())
        CreatePopUp(TemplatePopUpMinimalLoading, kSpinnerId);
}

void UI_Root::ClosePopUpMinimalLoading() {
    Invoke(kCloseSpinner, kSpinnerCloseDelay, [] { Dialogs::Close(kSpinnerId); });
}

void UI_Root::OpenPopUpLoading(const DataPopUpLoading& data, bool launchException) {
    popUpLoadingMenu->ShowPopUp(data, launchException);
}

void UI_Root::OpenPopUpConnection() {
    OpenPopUpLoading({Lang::_L("CONNECTION")}, true);
}

void UI_Root::ClosePopUpLoading() {
    // The arrow operator alone would make a dialog that was never used, just to close it.
    if (popUpLoadingMenu.IsOpen())
        popUpLoadingMenu->ClosePopUp();
}

void UI_Root::OpenPopUpCoins(PopUpCoinsMenu::PREC_STATE precState) {
    popUpCoinsMenu->ShowPopUp(precState, true);
}

void UI_Root::ClosePopUpCoins() {
    // Keeps PrecStateOnClose from running again when this is called during the close motion.
    if (!popUpCoinsMenu->IsShown())
        return;
    popUpCoinsMenu->PrecStateOnClose();
    popUpCoinsMenu->ClosePopUp();
}

void UI_Root::CheckShowPopUpMessage() {
    if (!CGlobals::SHOW_POP_MESSAGE || !HandleMessages::instance)
        return;
    const engine::Ref<DataMessage> message = HandleMessages::instance->GetDataLastPopUpMessageNoRead();
    // The dialog is handed the Ref itself, not a DataMessage, and must ask for that type.
    if (message && message->ctaCode != DataMessage::WEEK_WINNERS_TO_ALL)
        CreatePopUp(LayoutForMessage(*message), message->id, message);
}

void UI_Root::CreateOtherPlayerStatsMenu(const QString& idUser) {
    const auto show = [this](const DataOtherPlayer& player) {
        CreatePopUp(TemplatePopUpOtherStatsPlayer, "PopUpOtherPlayerStats", player);
    };
    // Subscribed before the request is sent, so that an answer raised during the call is not
    // missed. The root owns the wait, so asking again before the answer replaces it, and one
    // answer opens one dialog.
    OneShot(this)
        .On(OnlineServices::OnSuccessOtherPlayerStats, show)
        .OrShowError(OnlineServices::OnError, "errorNetwork");
    OnlineServices::instance->RecoveryOtherPlayersStats(idUser);
}
