#include "rules/HandleUndo.h"

#include "monetisation/analytics/HandleAnalytics.h"
#include "rules/GameManagerSolitaire.h"
#include "rules/Suggestion.h"
#include "rules/powerups/HandleMagnetic.h"
#include "table/cards/CCard.h"
#include "table/cards/Navigation.h"

void HandleUndo::Undo() {
    if (movList.isEmpty())
        return;
    gameManager.PutCardsDown();
    ExecuteUndo(movList.takeLast());
    gameManager.handleSuggestion->ResetSuggestion();
}

void HandleUndo::ExecuteUndo(const MovementGame& mov) {
    using enum MovementGame::MOV_TYPE;
    CheckCountUndo();
    switch (mov.movType) {
    case STACK_TO_STACK:
    case STACK_TO_SEED:
        SelectMovedCards(mov);
        if (mov.flipCardUndoStack)
            gameManager.TurnBackCardStack(*gameManager.GetStack(mov.idPositionTo));
        gameManager.ReleaseCardsSuccessOnStack(mov.idPositionTo, true);
        break;
    case SEED_TO_STACK:
        HandleMagnetic::isMagneticOnBt = false;
        SelectMovedCards(mov);
        gameManager.DoReleaseCardsSuccessOnSeed(mov.idPositionTo, true);
        break;
    case OPENCARD_TO_STACK:
        gameManager.UndoFromStackToOpenCard(mov);
        break;
    case OPENCARD_TO_SEED:
        HandleMagnetic::isMagneticOnBt = false;
        gameManager.UndoFromSeedToOpenCard(mov);
        break;
    case TURN_DECK:
        mov.allCardsFromDeckToOpenCards ? gameManager.UndoAllCardsFromDeckToOpenCard()
                                        : gameManager.UndoFromOpenCardToDeck(mov);
        break;
    }
}

void HandleUndo::SelectMovedCards(const MovementGame& mov) {
    if (const auto pile = Navigation::StackIndex(mov.idPositionfrom))
        gameManager.SelectCardsFromStack(*pile, mov.cards.first()->cardName);
    else
        gameManager.SelectCardFromSeed(mov.idPositionfrom);
}

void HandleUndo::CheckCountUndo() {
    constexpr int kWorthReporting = 15;
    isUndo = true;
    if (++undoCount == kWorthReporting)
        HandleAnalytics::UndoCount(QString::number(undoCount));
}

void HandleUndo::ResetCheckCountUndo() {
    if (!isUndo)
        undoCount = 0;
}
