// A turning Ferris wheel whose cabins stay upright.
#pragma once

#include "engine/ui/Handles.h"

class AnimRuota : public ui::Element {
    Q_OBJECT
    QML_ELEMENT

public:
    /// In degrees a step.
    double angularSpeed = 0.2;

protected:
    void FixedUpdate() override;

private:
    ui::Widget rectRuota{this, "rectRuota"};
    ui::Widget rectCabine{this, "rectCabine"};
};
