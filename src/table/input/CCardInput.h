#pragma once

#include "table/input/DropTarget.h"
#include "table/input/InputGameMouse.h"

#include <array>

/// Releases one card with a search of its own: longer rays, and the corners before the edges.
struct CCardInput {
    void CheckCards(const GameManagerSolitaire& game) const {
        using namespace RayFrom;
        static constexpr std::array kPoints{kTopLeft, kTopRight, kLeftEdge, kRightEdge};
        inputGame.ReleaseCards(FindDropTarget(game, CardData, kPoints, 1), CardData);
    }

    CCard& CardData;
    InputGameMouse& inputGame;
};
