#pragma once

#include "engine/world/Transform.h"

/// The label on the stock that counts its cards in a Vegas game.
class CDeckInput : public world::Transform {
    Q_OBJECT
};
