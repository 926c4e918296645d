// A short notice that takes no input, closes by itself and leaves nothing behind.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Handles.h"
#include "engine/ui/Motion.h"
#include "foundation/RectTransformExtensions.h"

class ToastNotify : public ui::Canvas {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Shows the toast; it starts to close `autoCloseTime` seconds after it has opened.
    void Initialize(AnchorPresets anchor, int offsetY, float autoCloseTime, const QString& text);

private:
    ui::Child<ui::Motion> openCloseMotion{this, "openCloseMotion"};
    ui::Rect GO_Anchors{this, "place"};
    ui::Text testo{this, "testo"};
};
