#pragma once

#include "engine/world/Transform.h"
#include "table/layout/CSetLayout.h"

namespace world {
class Text;
}

/// The label on the stock that counts its cards in a Vegas game. The controller writes the number.
class CDeckInput : public world::Transform {
    Q_OBJECT

protected:
    void Start() override;

private:
    void ChangeFontSize(CSetLayout::ORIENTATION orientation);

    world::Text* textCard = nullptr;
    world::Transform* circle = nullptr;
};
