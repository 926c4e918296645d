// Sends clouds across a menu from its left edge, in rows counted upwards from its middle.
#pragma once

#include "engine/ui/Handles.h"

class SpawnCloud : public ui::Element {
    Q_OBJECT
    QML_ELEMENT

public:
    void Instantiate();

    float speedMin = 0.3F;
    float speedMax = 0.55F;
    /// The rows; the highest is never drawn.
    int yMin = -1;
    int yMax = 4;
    float minInterval = 6;
    float maxInterval = 10;
    float xEndPos = 720;
    int lastIndexPos = 500;

protected:
    void OnEnable() override;
    void OnDisable() override { CancelInvoke("Instantiate"); }

private:
    ui::Rect rect{this, "rect"};
};
