/*
 * Picks a destination for the carried cards in a fixed order: the foundation of the card's own
 * suit, then a tableau pile, and failing both, back home with a shake.
 */
#include "rules/AutomaticMove.h"

#include "rules/GameManagerSolitaire.h"
#include "rules/Suggestion.h"
#include "table/cards/CCard.h"
#include "table/cards/Navigation.h"
#include "table/cards/StackCards.h"
#include "table/layout/CSetLayoutSolitaire.h"

void AutomaticMove::CheckPossibleMoves(const CCard& card) {
    if (gameManager.CheckReleaseCardOnSeed(card.seed))
        gameManager.ReleaseCardsSuccessOnSeed(card.seed, false);
    else if (const int pile = CheckPositionOnStack(card); pile >= 0 && gameManager.isSelectedPhase())
        gameManager.ReleaseCardsSuccessOnStack(Navigation::kStacks.at(pile), false);
    else
        gameManager.ReleaseCardsFail(true);
    gameManager.handleSuggestion->ResetSuggestion();
}

int AutomaticMove::CheckPositionOnStack(const CCard& card) const {
    const QList<StackCards*>& piles = gameManager.layoutTable->stacksList;
    int best = -1;
    for (const int index : gameManager.PilesTaking(&card)) {
        // Only a strictly larger pile replaces the choice, and PilesTaking lists them in ascending
        // order: with six cards each, pile 2 wins over pile 5.
        if (best < 0 || piles[index]->stackCards.size() > piles[best]->stackCards.size())
            best = index;
    }
    return best;
}
