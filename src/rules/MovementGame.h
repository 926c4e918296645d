#pragma once

#include "table/cards/CardList.h"

#include <QString>

/// What undo needs to know of one move.
struct MovementGame {
    /// STACK is a tableau pile, SEED a foundation, OPENCARD the waste and DECK the stock.
    enum class MOV_TYPE {
        STACK_TO_STACK,
        STACK_TO_SEED,
        SEED_TO_STACK,
        OPENCARD_TO_STACK,
        TURN_DECK,
        OPENCARD_TO_SEED
    };

    /// The kind of a move of cards between those two places.
    static MOV_TYPE TypeOf(const QString& origin, const QString& destination);

    MOV_TYPE movType;
    CardList cards{};
    /// Where undo puts the cards back.
    QString idPositionTo{};
    /// Where undo finds them.
    QString idPositionfrom{};
    /// The move uncovered a face-down card, which was then turned up.
    bool flipCardUndoStack = false;
    /// The tap on the stock turned the waste over.
    bool allCardsFromDeckToOpenCards = false;
    int numCardsTurn = 0;
};
