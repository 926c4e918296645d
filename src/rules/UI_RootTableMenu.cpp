// The table's start, and the ways out of a game.
#include "rules/UI_RootTableMenu.h"

#include "engine/Scenes.h"
#include "foundation/CGlobals.h"
#include "foundation/Lang.h"
#include "foundation/menus/Dialogs.h"
#include "foundation/records/DataPopUpEndGame.h"
#include "modes/results/PopUpEndGameSingle.h"
#include "monetisation/adverts/HandleAds.h"
#include "rules/GameManagerSolitaire.h"
#include "rules/bar/BottomMenu.h"
#include "table/input/InputGame.h"
#include "table/layout/CSetLayoutSolitaire.h"
#include "themes/navigation/TopMenu.h"

using enum ZR::TypeGame;

namespace {

// The single-player dialog has its own id, under which it is fetched as a PopUpEndGameSingle. The
// Vegas dialog and the remaining one share the second id, so ResultCover() has two ids to try.
constexpr auto kSingleEndPopUp = "popUpEndGameSingle";
constexpr auto kOtherEndPopUp = "popUpEndGame";

} // namespace

void UI_RootTableMenu::Awake() {
    instance = this;
    CreateReferences();
    CSetLayoutSolitaire::OnSequenceRefused.Add(this, &UI_RootTableMenu::OnDealRefused);
}

void UI_RootTableMenu::Start() {
    if (CGlobals::TYPE_GAME != CHALLENGE_DAY)
        CreatePopUpMinimalLoading();
    topMenu->ShowExitIcon(true);
}

void UI_RootTableMenu::ShowBars() {
    bottomMenu->SetEnabled(true);
    topMenu->SetEnabled(true);
}

void UI_RootTableMenu::Ask(const QString& id, const QString& messageKey, const QString& titleKey,
                           const engine::Callback<>& onYes, const engine::Callback<>& onNo) {
    Dialogs::Confirm(id, Lang::_L(titleKey), Lang::_L(messageKey), onYes, onNo,
                     CGlobals::IsVegas() ? Dialogs::Look::Vegas : Dialogs::Look::Plain);
}

void UI_RootTableMenu::CloseQuestions() {
    for (const char* id : {kExitQuestion, kRestartQuestion, kNewGameQuestion})
        Dialogs::Close(id);
}

void UI_RootTableMenu::OpenPopUpExitGame() {
    // Runs before the check below, so the table is off even if the question is already open.
    // Answering no turns it on again through ClosePopUpExitGame().
    InputGame::ENABLE_INPUT_GAME = false;
    // A question that is already closing does not count as open, so a press at that moment asks
    // anew.
    if (const Menu* question = GetMenu(kExitQuestion); question && !question->IsClosing())
        return;
    if (CGlobals::TYPE_GAME == CHALLENGE_DAY)
        openMenuReturnFromTableScene = ZR::NameMenu::DayChallengeMenu;
    Ask(kExitQuestion, "CONFIRM_EXIT_NORMAL_GAME", "ATTENTION", {this, &UI_RootTableMenu::ConfirmYesExitFromPopUp},
        {this, &UI_RootTableMenu::ClosePopUpExitGame});
}

void UI_RootTableMenu::ClosePopUpExitGame() {
    InputGame::EnableInput();
}

void UI_RootTableMenu::ConfirmYesExitFromPopUp() {
    // A stake and a match have a result even when they are given up.
    const bool hasResult = CGlobals::TYPE_GAME == VEGAS || CGlobals::TYPE_GAME == MULTIPLAYER;
    // Abandon() stands first so that it runs for every kind of game. If it returns false, even a
    // stake or a match leaves directly, without a result dialog.
    if (gameManager->Abandon() && hasResult)
        gameManager->OpenPopUpEndGame();
    else
        OnExitNormalGame();
}

// Leaves through BackSceneMainMenu() and not OnExitNormalGame(), so a deal that was refused does
// not count as a game for the adverts.
void UI_RootTableMenu::OnDealRefused() {
    ClosePopUpMinimalLoading();
    if (CGlobals::TYPE_GAME == CHALLENGE_DAY)
        openMenuReturnFromTableScene = ZR::NameMenu::DayChallengeMenu;
    Dialogs::ShowNotice("invalidDeal", Lang::_L("ATTENTION"), Lang::_L("ERROR_INVALID_DEAL"),
                        {this, [] { BackSceneMainMenu(); }});
}

// Goes by the kind stored in the result, not by the global one.
void UI_RootTableMenu::ShowResult(const DataPopUpEndGame& result) {
    if (result.typeGame == SINGLE)
        CreatePopUp(templatePopUpEndGameSingle, kSingleEndPopUp, result);
    else
        CreatePopUp(result.typeGame == VEGAS ? TemplatePopUpEndGameVegas : TemplatePopUpEndGame, kOtherEndPopUp,
                    result);
}

// Empty when neither dialog is open; otherwise the dialog itself decides what it covers.
std::optional<QRectF> UI_RootTableMenu::ResultCover() const {
    const auto* result = GetMenu<ResultPopUp>(kSingleEndPopUp);
    if (!result)
        result = GetMenu<ResultPopUp>(kOtherEndPopUp);
    return result ? result->Cover() : std::nullopt;
}

PopUpEndGameSingle* UI_RootTableMenu::SingleEndPopUp() {
    return GetMenu<PopUpEndGameSingle>(kSingleEndPopUp);
}

// The button is disabled before the dialog closes, so it cannot be pressed again on the way out.
// Without an open dialog the new game starts all the same.
void UI_RootTableMenu::CallbackPopUpEndGameYesSingle() {
    if (PopUpEndGameSingle* popUp = SingleEndPopUp()) {
        popUp->btGetCoins.SetInteractable(false);
        popUp->ClosePopUp();
    }
    CountGameForAdverts();
    gameManager->REFRESH_SOUNDTRACK = true;
    ShowBars();
    gameManager->StartNewGame();
}

void UI_RootTableMenu::CountGameForAdverts() {
    // Set even when there is no advert handler yet; only the interstitial needs the instance.
    HandleAds::SHOW_ADS = true;
    if (HandleAds::instance)
        HandleAds::instance->CheckShowEndGameInterstitial();
}

// The menu is stored first, because the scene change takes no argument that could carry it.
void UI_RootTableMenu::ExitTo(ZR::NameMenu returnMenu) {
    openMenuReturnFromTableScene = returnMenu;
    OnExitNormalGame();
}

void UI_RootTableMenu::OnExitNormalGame() {
    CountGameForAdverts();
    BackSceneMainMenu();
}

void UI_RootTableMenu::BackSceneMainMenu() {
    engine::LoadScene(Constants::MAIN_MENU_SCENE);
}
