/*
 * Sends fitting top cards to the foundations one at a time while the magnet is switched on. Update
 * starts the coroutine when the table is free, and it sweeps the piles and the waste until a sweep
 * finds nothing. The table is taken only when a card fits; isMagneticActivate then keeps Update
 * from starting a second run until GiveTableBack or Halt clears it. The flags are static, so they
 * outlive this object.
 */
#include "rules/powerups/HandleMagnetic.h"

#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/TableGate.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "rules/GameManagerSolitaire.h"
#include "rules/Suggestion.h"
#include "rules/UI_RootTableMenu.h"
#include "rules/bar/BottomMenu.h"
#include "rules/powerups/ShuffleMode.h"
#include "table/cards/CCard.h"
#include "table/cards/Navigation.h"
#include "table/cards/StackCards.h"
#include "table/input/InputGame.h"
#include "table/layout/CSetLayoutSolitaire.h"

namespace {

constexpr QColor kIconOff(255, 255, 255);
constexpr QColor kIconOn(234, 213, 0);

std::array<ButtonTable*, 2> ButtonsOf(const BottomMenu& bar) {
    return {bar.btMagneticPortrait, bar.btMagneticLandscape};
}

} // namespace

void HandleMagnetic::MagneticActivationBt() {
    if (CUser::HasMagneticFunction()) {
        isMagneticOnBt = !isMagneticOnBt;
        // The exchange is reached only when switching on, so the first activation is reported and
        // switching off leaves the flag alone.
        if (isMagneticOnBt && !std::exchange(magneticFirstActivationInGame, true))
            HandleAnalytics::UseMagneticFunction(CGlobals::TYPE_GAME, CGlobals::IS_KLONDIKE_1, CUser::USER_GENDER);
        ShowState();
    } else if (!std::exchange(isPopUpOpen, true)) {
        // The flag set by the exchange makes further clicks do nothing until IsPopUpOpened, which
        // in spite of its name clears it.
        InputGame::ENABLE_INPUT_GAME = false;
        gameManager.uiRoot->CreatePopUpPurchaseMagnet("popPurchaseMagnet");
    }
}

void HandleMagnetic::ActivateInteractionButtons(bool activate) const {
    for (const ButtonTable* magnet : ButtonsOf(*gameManager.uiRoot->bottomMenu.Get()))
        magnet->button.SetInteractable(activate);
}

void HandleMagnetic::ShowState() const {
    for (const ButtonTable* magnet : ButtonsOf(*gameManager.uiRoot->bottomMenu.Get()))
        magnet->imgSymbol.SetColor(isMagneticOnBt ? kIconOn : kIconOff);
}

void HandleMagnetic::Update() {
    if (automaticOrder)
        ActivateInteractionButtons(false);
    if (STOP || automaticOrder)
        return;
    if (MayStartSweep())
        StartCoroutine(MagneticFunction());
    ShowState();
    ActivateInteractionButtons(!isMagneticActivate);
}

bool HandleMagnetic::MayStartSweep() const {
    return isMagneticOnBt && !isMagneticActivate && TableGate::IsTableFree() && !gameManager.isSelectedPhase();
}

engine::Routine HandleMagnetic::MagneticFunction() {
    do {
        // One card can make way for another: with a two in the first pile and its ace in the
        // third, the first sweep moves the ace and the next the two.
        hasSweepFoundCard = false;
        co_await MagneticFunctionMethod();
    } while (hasSweepFoundCard);
    // If no card fitted, the table was never taken and there is nothing to give back.
    if (isMagneticActivate)
        GiveTableBack();
}

/// A pile gives one card to a sweep at most; the waste may give one after each pile.
engine::Routine HandleMagnetic::MagneticFunctionMethod() {
    for (const QString& pile : Navigation::kStacks) {
        co_await AttractTopOf(pile);
        co_await AttractTopOf(Navigation::OPENCARD);
    }
}

engine::Routine HandleMagnetic::AttractTopOf(QString place) {
    if (!FittingTopOf(place))
        co_return;
    hasSweepFoundCard = true;
    TakeTable();
    co_await engine::Seconds{GameManagerSolitaire::MoveDuration()};

    // What was chosen before the wait is not trusted after it.
    CCard* card = FittingTopOf(place);
    if (!card)
        co_return;
    // StackIndex has a value only for a pile; the waste takes the other branch.
    if (const auto pile = Navigation::StackIndex(place))
        gameManager.SelectCardsFromStack(*pile, card->cardName);
    else
        gameManager.SelectCardFromOpenCard(card);
    gameManager.DoReleaseCardsSuccessOnSeed(card->seed, false);
    gameManager.handleSuggestion->ResetSuggestion();
}

CCard* HandleMagnetic::FittingTopOf(const QString& place) const {
    const StackCards* pile = gameManager.GetStack(place);
    const CardList& cards = pile ? pile->stackOpenCards : gameManager.cardsOpen;
    return !cards.isEmpty() && gameManager.FitsFoundation(cards.last()) ? cards.last() : nullptr;
}

void HandleMagnetic::TakeTable() {
    isMagneticActivate = disableInput = true;
    TableGate::Take(this, TableGate::Hold::Magnet);
    // A release still pending from the last run would let the screen turn under the moving card.
    CancelInvoke("DeferredCallLockOrientation");
    gameManager.layoutTable->HoldOrientation(true);
}

void HandleMagnetic::GiveTableBack() {
    constexpr float kAfterLanding = 0.1f;
    isMagneticActivate = disableInput = false;
    TableGate::Release(this, TableGate::Hold::Magnet);
    // A move that ended while the magnet held the table left the input off.
    gameManager.DeferredInvokeEnableInput(GameManagerSolitaire::MoveDuration() + kAfterLanding);
    // In a finished game OnFinishSetup sets disableInput again and the orientation stays held;
    // otherwise the release is scheduled.
    gameManager.AreFoundationsFull() ? OnFinishSetup() : DeferredCallLockOrientationPublic();
}

// CancelInvoke without a name also drops a pending orientation release, and disableInput keeps its
// value.
void HandleMagnetic::Halt() {
    StopAllCoroutines();
    CancelInvoke();
    isMagneticActivate = false;
    TableGate::Release(this, TableGate::Hold::Magnet);
}

void HandleMagnetic::OnFinishSetup() {
    ShuffleMode::shuffleModeActivated = STOP = disableInput = true;
}

void HandleMagnetic::DeferredCallLockOrientationPublic() {
    constexpr float kMargin = 0.05f;
    // TakeTable cancels this call by the same name, so the two strings must match.
    Invoke("DeferredCallLockOrientation", GameManagerSolitaire::MoveDuration() + kMargin,
           &HandleMagnetic::DeferredCallLockOrientation);
}

// Lifts the hold in spite of its name. The conditions are read when the delay is over, so a
// shuffle or auto-complete begun meanwhile keeps the hold in place.
void HandleMagnetic::DeferredCallLockOrientation() {
    if (!ShuffleMode::shuffleModeActivated && !automaticOrder)
        gameManager.layoutTable->HoldOrientation(false);
}
