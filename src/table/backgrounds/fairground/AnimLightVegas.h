// A picture of lit bulbs that fades in and out over the dark ones.
#pragma once

#include "engine/ui/Handles.h"
#include "table/backgrounds/fairground/Swing.h"

class AnimLightVegas : public ui::Element {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override { img.SetAlpha(0); }
    void FixedUpdate() override { img.SetAlpha(img.Alpha() + blink.Step(img.Alpha())); }

private:
    ui::Image img{this, "img"};
    Swing blink{.low = 0, .high = 1, .speed = 0.1, .speedLimit = 0.04, .tollerance = 0.03};
};
