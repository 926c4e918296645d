// The curtain that covers the way to the Vegas menu. It opens, waits a moment, closes and removes itself.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Handles.h"
#include "engine/ui/Motion.h"

class ScreenLoadingVegas : public ui::Canvas {
    Q_OBJECT
    QML_ELEMENT

public:
    using Canvas::Canvas;

protected:
    void Start() override;

private:
    void OnCloseEnd();

    ui::Child<ui::Motion> motion{this, "motion"};
    ui::Text textLoading{this, "textLoading"};
};
