/*
 * Runs a shuffle from the button press to the end of its animation. ButtonShuffle turns away
 * presses at the wrong moment, then CheckShuffle picks an error, a purchase popup or a request to
 * the server. OnReply or the timed kGiveUp call ends the wait, whichever comes first. A confirmed
 * shuffle goes through EnableShuffle, a delayed DoShuffle and the coroutine NewAnimationCards,
 * whose Finish step reorders the stock and gives the table back. A failed one ends in
 * OnRequestFailed, which undoes TakeTable.
 */
#include "rules/powerups/ShuffleMode.h"

#include "backend/CS.h"
#include "backend/CswRequests.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/TableGate.h"
#include "foundation/UserLocalData.h"
#include "foundation/menus/CannotSave.h"
#include "foundation/menus/Dialogs.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "rules/GameManagerSolitaire.h"
#include "rules/HandleUndo.h"
#include "rules/UI_RootTableMenu.h"
#include "rules/bar/BottomMenu.h"
#include "rules/powerups/HandleMagnetic.h"
#include "rules/powerups/ShuffleAnimation.h"
#include "table/cards/StackCards.h"
#include "table/input/InputGame.h"
#include "table/layout/CSetLayoutSolitaire.h"

namespace {

constexpr auto kErrorId = "NetworkError";
/// This timed call is pending for as long as a request is out.
constexpr auto kGiveUp = "GiveUpRequest";
constexpr int kSecondsToWaitForServer = 4;

QString ErrorMessage(const LogEventResponse& response) {
    const bool hasNoShuffle = ErrorsOf(response).JSON().contains("INSUFFICIENT_CREDITS");
    return hasNoShuffle ? "CREDITI INSUFFICIENTI" : Lang::_L("NETWORK_ERROR");
}

void TakeShuffleCount(const CswData& reply) {
    // Without a quantity in the reply the known count stays, instead of dropping to 0.
    if (!reply.ContainsKey("NEW_QTY"))
        return;
    CUser::NUMBER_SHUFFLE = QString::number(reply.IntOr("NEW_QTY", 0));
    UserLocalData::SaveNumberShuffle(CUser::NUMBER_SHUFFLE);
    UI_RootTableMenu::instance->bottomMenu->ShowShuffleCount();
}

} // namespace

void ShuffleMode::Awake() {
    animation = engine::Create<ShuffleAnimation>("ShuffleAnimation", this, gameManager);
}

void ShuffleMode::ButtonShuffle() {
    constexpr float kToastSeconds = 0.5f;
    // The pending call covers the wait for the server, before shuffleModeActivated is set, so a
    // second press in that time cannot spend another shuffle.
    const bool isBusy = shuffleModeActivated || IsInvoking(kGiveUp) || HandleMagnetic::isMagneticActivate ||
                        GameManagerSolitaire::IS_AUTOMATIC_ORDER;
    if (isBusy || !gameManager.IsPlaying())
        return;
    if (IsWorthShuffling())
        CheckShuffle();
    else
        UI_Root::CreateToastNotify(AnchorPresets::MiddleCenter, 0, kToastSeconds, Lang::_L("SHUFFLE_ERROR_TOAST"));
}

bool ShuffleMode::IsWorthShuffling() const {
    if (gameManager.cardsDeck.isEmpty() && gameManager.cardsOpen.isEmpty())
        return false;
    // In draw one every card of the stock can be reached anyway.
    return !CGlobals::IS_KLONDIKE_1 || CheckExistCardsCloseOnStacks();
}

bool ShuffleMode::CheckExistCardsCloseOnStacks() const {
    // The count serves as the predicate: 0 is false and anything above is true, so one face-down
    // card in one stack is enough. An empty list gives false.
    return std::ranges::any_of(gameManager.layoutTable->stacksList, &StackCards::FaceDownCount);
}

void ShuffleMode::CheckShuffle() {
    // Input goes off before the choice, so each outcome starts with a locked table; closing the
    // error dialog turns it on again through CallbackShuffleError.
    InputGame::ENABLE_INPUT_GAME = false;
    if (!CS::Online())
        ShowError(Lang::_L("NETWORK_ERROR"));
    else if (CUser::NUMBER_SHUFFLE.toInt() > 0)
        RequestShuffle();
    else
        gameManager.uiRoot->CreatePopUpPurchaseShuffle("popPurchaseShuffle", false, true);
}

void ShuffleMode::RequestShuffle() {
    gameManager.uiRoot->CreatePopUpMinimalLoading();
    TakeTable();
    // Armed before the request goes out, because OnReply takes a reply that finds no such call
    // pending for a late one and would not shuffle.
    Invoke(kGiveUp, kSecondsToWaitForServer, [this] { OnRequestFailed(Lang::_L("NETWORK_ERROR")); });
    CswLogEventRequest()
        .SetEventKey(Constants::SHORTCODE_USE_POWERUP)
        .SetEventAttribute("shortCode", "SHUFFLE")
        .SetEventAttribute("qty", 1)
        .SetMaxResponseTimeInMillis(kSecondsToWaitForServer * 1000)
        .SendOrFail(this, [this, request = ++lastRequest](const auto& response) { OnReply(response, request); });
}

void ShuffleMode::OnReply(const LogEventResponse& response, int request) {
    if (request != lastRequest)
        return;
    // A reply that comes too late to shuffle still says what the player has left.
    TakeShuffleCount(ScriptDataOf(response));
    if (!IsInvoking(kGiveUp))
        return;
    // Left pending, this call would fire during the shuffle, release the table and report a
    // network error.
    CancelInvoke(kGiveUp);
    if (response.HasErrors()) {
        OnRequestFailed(ErrorMessage(response));
        return;
    }
    gameManager.uiRoot->ClosePopUpMinimalLoading();
    HandleAnalytics::UseShuffleFunction(CGlobals::TYPE_GAME, CUser::USER_GENDER);
    SHUFFLE_ACTIVATED_IN_GAME = 1;
    EnableShuffle();
}

// Reached from the timeout and from a reply with errors. Orientation is freed separately because
// GiveTableBack leaves it held, which the successful path relies on until its animation ends.
void ShuffleMode::OnRequestFailed(const QString& message) {
    GiveTableBack();
    gameManager.layoutTable->HoldOrientation(false);
    gameManager.uiRoot->ClosePopUpMinimalLoading();
    ShowError(message);
}

void ShuffleMode::ShowError(const QString& message) {
    // Closing that message gives the table back, as this dialog would.
    if (CannotSave::TakesTheErrorOfACall())
        return;
    const engine::Callback<> onClose(this, &ShuffleMode::CallbackShuffleError);
    Dialogs::Show(kErrorId, {message, Lang::_L("ATTENTION"), Lang::_L("CLOSE"), [onClose] { onClose(); }});
}

void ShuffleMode::CallbackShuffleError() {
    InputGame::EnableInput();
    Dialogs::Close(kErrorId);
}

void ShuffleMode::EnableShuffle() {
    constexpr float kInputOffDelay = 0.05f;
    constexpr double kTimeToCollect = 1;
    shuffleModeActivated = true;
    gameManager.DeferredDisableInput(kInputOffDelay);
    gameManager.handleMagnetic->ActivateInteractionButtons(false);
    gameManager.TurnOpenCardsShuffle();
    gameManager.PutCardsCoverTableOnDeck();
    Invoke("DoShuffle", kTimeToCollect, &ShuffleMode::DoShuffle);
}

void ShuffleMode::DoShuffle() {
    StartCoroutine(NewAnimationCards());
}

engine::Routine ShuffleMode::NewAnimationCards() {
    constexpr double kRest = ShuffleAnimation::SpeedTransition + 0.2;
    co_await animation->Play();
    gameManager.PutCardsOnTable();
    co_await engine::Seconds{ShuffleAnimation::SpeedTransition};
    Finish();
    // Finish has already released the table, but the flag stays set for this rest, so
    // ButtonShuffle refuses to start a second shuffle over the first.
    co_await engine::Seconds{kRest};

    shuffleModeActivated = false;
    // The game has gone on meanwhile, and whoever holds the orientation now will free it.
    if (!HandleMagnetic::isMagneticActivate && !HandleMagnetic::automaticOrder)
        gameManager.layoutTable->HoldOrientation(false);
}

void ShuffleMode::Finish() {
    constexpr float kInputOnDelay = 0.1f;
    animation->SquareUpStock();
    // This changes only the order of the list, so the depths have to be set again afterwards. Undo
    // is reset because earlier moves describe an arrangement that no longer exists.
    std::ranges::shuffle(gameManager.cardsDeck, engine::RandomGenerator());
    gameManager.OrderDepthCardsDeck();
    gameManager.handleUndo->ResetUndo();
    gameManager.DeferredEnableInput(kInputOnDelay);
    GiveTableBack();
}

void ShuffleMode::TakeTable() {
    TableGate::Take(this, TableGate::Hold::Shuffle);
    HandleMagnetic::STOP = true;
    // The magnet may be about to free the orientation after its last card.
    gameManager.handleMagnetic->Halt();
    if (!CGlobals::LOCK_ROTATION)
        engine::LogInfo("LockOrientation!");
    gameManager.layoutTable->HoldOrientation(true);
}

void ShuffleMode::GiveTableBack() {
    TableGate::Release(this, TableGate::Hold::Shuffle);
    HandleMagnetic::STOP = false;
}

void ShuffleMode::Halt() {
    StopAllCoroutines();
    // Drops both the wait for the server and a delayed DoShuffle. A reply that still arrives finds
    // no kGiveUp pending, so it can update the count but starts nothing.
    CancelInvoke();
    TableGate::Release(this, TableGate::Hold::Shuffle);
    if (std::exchange(shuffleModeActivated, false))
        gameManager.layoutTable->HoldOrientation(false);
}
