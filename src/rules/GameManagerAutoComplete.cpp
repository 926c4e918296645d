// Auto-complete: once nothing is hidden any more, the game offers to play the remaining cards itself.
#include "rules/GameManagerSolitaire.h"

#include "foundation/CGlobals.h"
#include "foundation/Sound.h"
#include "foundation/TableGate.h"
#include "rules/UI_RootTableMenu.h"
#include "rules/powerups/HandleMagnetic.h"
#include "rules/powerups/ShuffleMode.h"
#include "table/cards/CCard.h"
#include "table/cards/StackCards.h"
#include "table/input/InputGame.h"
#include "table/layout/CSetLayoutSolitaire.h"

namespace {

const QString kQuestionId = "PopUpAutomticOrder";

/// The question waits until the player is looking at the table again.
bool IsTableCovered() {
    using enum TableGate::Hold;
    return TableGate::IsHeld(Dialog) || TableGate::IsHeld(Menu) || TableGate::IsHeld(Advert);
}

} // namespace

/// Once the question is asked, only its yes or the next game gives the check work again.
bool GameManagerSolitaire::HasAutoCompleteWork() const {
    return CanAutoComplete() && (IS_AUTOMATIC_ORDER || !popUpAutomaticOrderShowed);
}

void GameManagerSolitaire::CheckAutomaticOrder() {
    if (!HasAutoCompleteWork())
        return;
    if (IS_AUTOMATIC_ORDER) {
        DisableInput();
        CGlobals::IS_KLONDIKE_1 ? AutomaticOrderKlondike_1() : AutomaticOrder(!cardsOpen.isEmpty());
    } else if (!popUpAutomaticOrderShowed && !AreFoundationsFull() && !IsTableCovered()) {
        AskAutomaticOrder();
    }
}

bool GameManagerSolitaire::CanAutoComplete() const {
    const auto hidesCards = [](const StackCards* pile) { return pile->FaceDownCount() > 0; };
    if (ShuffleMode::shuffleModeActivated || std::ranges::any_of(layoutTable->stacksList, hidesCards))
        return false;
    // In draw three not every card of the stock can be reached.
    return CGlobals::IS_KLONDIKE_1 || (!HandleMagnetic::isMagneticOnBt && cardsDeck.isEmpty() && cardsOpen.size() <= 1);
}

void GameManagerSolitaire::AskAutomaticOrder() {
    popUpAutomaticOrderShowed = true;
    TableGate::Take(this, TableGate::Hold::AutoComplete);
    backgroundInput = false;
    InputGame::ENABLE_INPUT_GAME = false;
    if (HandleMagnetic::isMagneticOnBt) {
        // Whoever has the magnet on has answered already. Its last card is given time to land.
        HandleMagnetic::STOP = true;
        handleMagnetic->Halt();
        Invoke("ActionYesPopUpAutomaticOrder", MoveDuration() * 1.75f,
               &GameManagerSolitaire::ActionYesPopUpAutomaticOrder);
        return;
    }
    uiRoot->Ask(kQuestionId, "ENABLE_AUTOMATIC_ORDER", "TITLE_AUTOMATIC_ORDER",
                {this, &GameManagerSolitaire::ActionYesPopUpAutomaticOrder},
                {this, &GameManagerSolitaire::ActionNoPopUpAutomaticOrder});
}

void GameManagerSolitaire::ActionYesPopUpAutomaticOrder() {
    FadeMusicOut();
    PutCardsDown();
    DisableInput();
    IS_AUTOMATIC_ORDER = HandleMagnetic::automaticOrder = true;
    layoutTable->HoldOrientation(true);
}

void GameManagerSolitaire::ActionNoPopUpAutomaticOrder() {
    TableGate::Release(this, TableGate::Hold::AutoComplete);
    backgroundInput = true;
    EnableInput();
}

void GameManagerSolitaire::AutomaticOrder(bool hasCardOpen) {
    if (!hasCardOpen || !SendFirstThatFits({cardsOpen.last()}, POINTS_FROM_OPENCARD_TO_SEED))
        SendFirstThatFits(PileTops(), POINTS_FROM_STACK_TO_SEED);
}

void GameManagerSolitaire::AutomaticOrderKlondike_1() {
    SendFirstThatFits(cardsOpen + cardsDeck + PileTops(), POINTS_FROM_STACK_TO_SEED);
}

CardList GameManagerSolitaire::PileTops() const {
    CardList tops;
    for (const StackCards* pile : std::as_const(layoutTable->stacksList)) {
        if (CCard* top = pile->TopOpenCard())
            tops.append(top);
    }
    return tops;
}

bool GameManagerSolitaire::SendFirstThatFits(const CardList& candidates, int worth) {
    constexpr int kFlightDepth = 150;
    constexpr float kFlightShare = 0.3f;
    const auto found = std::ranges::find_if(candidates, [this](const CCard* card) { return FitsFoundation(card); });
    if (found == candidates.end())
        return false;

    CCard* card = *found;
    PutOnFoundation(*card);
    card->setDepth(kFlightDepth);
    card->FlyTo(HomeOf(*card), CSetLayout::GLOBAL_ANIMATION_SPEED * kFlightShare,
                [card] { card->OnAnimTrickSeedFinished(); });
    Score(worth, GAIN_CARD_VEGAS);
    CountMove(false);
    // A note for every card would be a blur.
    if (indexSoundAutomaticOrder++ % 2 == 0)
        card->sound->Play(NextSeedClip(), false, VOLUME_SEED_SOUND);
    return true;
}
