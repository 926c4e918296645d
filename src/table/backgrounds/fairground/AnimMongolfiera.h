// A hot-air balloon that bobs about the place where it is put. It shows only on an upright screen.
#pragma once

#include "engine/ui/Handles.h"
#include "table/backgrounds/fairground/Swing.h"

class AnimMongolfiera : public ui::Element {
    Q_OBJECT
    QML_ELEMENT

protected:
    void FixedUpdate() override;

private:
    ui::Rect rectImage{this, "rectImage"};
    ui::Image image{this, "image"};
    Swing course{.low = -14, .high = 14, .speed = 0.02, .speedLimit = 0.16, .tollerance = 2};
};
