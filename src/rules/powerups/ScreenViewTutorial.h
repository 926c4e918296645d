#pragma once

#include "engine/ui/Canvas.h"
#include "rules/bar/ButtonTable.h"
#include "rules/powerups/HandleTutorial.h"

/// The overlay of a tutorial. It dims the table, explains a power-up, and shows a lit copy of its button exactly over
/// the real one.
class ScreenViewTutorial : public ui::Canvas {
    Q_OBJECT
    QML_ELEMENT

public:
    using Canvas::Canvas;

    void Initialized(HandleTutorial::TYPE_TUTORIAL type, ButtonTable* btPortrait, ButtonTable* btLandscape);
    Q_INVOKABLE void PressBtClose();

protected:
    void OnEnable() override;
    void Update() override { CheckOrientation(); }
    void OnDisable() override;

private:
    void CheckOrientation();

    engine::Ref<ButtonTable> originalPosPortrait;
    engine::Ref<ButtonTable> originalPosLandscape;

    ui::Text title{this, "title"};
    ui::Text message{this, "message"};
    ui::Image image{this, "image"};
    ui::Button btClose{this, "btGotIt"};
    ui::Widget spotlight{this, "spotlight"};
    ui::Child<ButtonTable> shuffleBtCopy{this, "shuffleBtCopy"};
    ui::Child<ButtonTable> magneticBtCopy{this, "magneticBtCopy"};
};
