#include "rules/MovementGame.h"

#include "table/cards/Navigation.h"

MovementGame::MOV_TYPE MovementGame::TypeOf(const QString& origin, const QString& destination) {
    using enum MOV_TYPE;
    const bool toFoundation = Navigation::SeedIndex(destination).has_value();
    if (origin == Navigation::OPENCARD)
        return toFoundation ? OPENCARD_TO_SEED : OPENCARD_TO_STACK;
    if (Navigation::SeedIndex(origin))
        return SEED_TO_STACK;
    return toFoundation ? STACK_TO_SEED : STACK_TO_STACK;
}
