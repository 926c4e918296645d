#pragma once

class CCard;
class GameManagerSolitaire;

/// Tap-to-move: sends the tapped card, with the run it heads, to the best place that takes it.
class AutomaticMove {
public:
    explicit AutomaticMove(GameManagerSolitaire& gameManager) : gameManager(gameManager) {}

    /// The card heads the selection. With nowhere to go, the selection shakes and stays.
    void CheckPossibleMoves(const CCard& card);
    /// The fullest tableau pile that takes the card, the leftmost among equals; -1 when none does.
    int CheckPositionOnStack(const CCard& card) const;

private:
    GameManagerSolitaire& gameManager;
};
