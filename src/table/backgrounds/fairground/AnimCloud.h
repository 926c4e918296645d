// One cloud of a SpawnCloud. It shows only on an upright screen, and goes at the end of its course or when hidden.
#pragma once

#include "engine/ui/Handles.h"

class AnimCloud : public ui::Element {
    Q_OBJECT
    QML_ELEMENT

public:
    /// `speed` is in units a step.
    void Initialize(float xPosEnd, int yPos, float speed);

protected:
    void FixedUpdate() override;
    void OnDisable() override { Destroy(); }

private:
    ui::Image img{this, "img"};
    ui::Rect rect{this, "rect"};
    float xPosEnd = 0;
    float speed = 0;
    bool startMove = false;
    QPointF vectPos;
};
