#pragma once

#include "engine/Object.h"
#include "table/cards/CardList.h"

class GameManagerSolitaire;
class StackCards;

/// Notices when the player has run out of useful moves, and offers the shuffle once in a game. It does not search: it
/// asks whether any card could go somewhere useful now, and leaves out moves between equivalent places.
class HandleCheckEndedMatch : public engine::Object {
    Q_OBJECT

public:
    explicit HandleCheckEndedMatch(GameManagerSolitaire& gameManager) : gameManager(gameManager) {}

    /// The verdict has been given in this game.
    static inline bool DISABLE = false;
    /// The piles that are empty, or are one face-up run from a King.
    static inline int emptyPlaceholder = 0;

    void CheckEmptyPlaceholder();
    /// Makes the offer if the game is stuck.
    void CheckCanMoveSomeCardToSeed();
    bool IsStuck() const;

private:
    bool CanPlayAny(const CardList& cards) const;
    bool CheckCanMoveSomeCardToStack(const CCard* card) const;
    bool CheckMovementBetweenStack() const;
    bool CheckRulesFromStackToStack(const StackCards& pile, qsizetype index) const;
    bool CheckMovementFromSeedToStack() const;
    CardList ReachableStock() const;
    CardList FoundationTops() const;
    void CallPopUpShuffle() const;

    GameManagerSolitaire& gameManager;
};
