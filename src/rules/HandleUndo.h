#pragma once

#include "engine/Object.h"
#include "rules/MovementGame.h"

class GameManagerSolitaire;

/// Keeps the moves of the running game and takes them back, newest first.
class HandleUndo : public engine::Object {
    Q_OBJECT

public:
    explicit HandleUndo(GameManagerSolitaire& gameManager) : gameManager(gameManager) {}

    /// Undos in a row, counted for analytics.
    static inline int undoCount = 0;
    /// The player's last action was an undo; while this is set, moves do not restart the count.
    static inline bool isUndo = false;

    void ResetUndo() { movList.clear(); }
    void AddMovement(MovementGame mov) { movList.append(std::move(mov)); }
    void Undo();
    void ResetCheckCountUndo();

    /// Oldest first.
    QList<MovementGame> movList;

private:
    void ExecuteUndo(const MovementGame& mov);
    void CheckCountUndo();
    void SelectMovedCards(const MovementGame& mov);

    GameManagerSolitaire& gameManager;
};
