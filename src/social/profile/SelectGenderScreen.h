// Gives a new player a starting avatar and a colour style to go with it, and then removes itself.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Handles.h"

class SelectGenderScreen : public ui::Canvas {
    Q_OBJECT
    QML_ELEMENT

public:
    /// "M", "F", or anything else for a player who would rather not say.
    Q_INVOKABLE void PressBtChoice(const QString& value);

protected:
    void Start() override;

private:
    void DelayDestroy() { Destroy(); }

    ui::Image maleImg{this, "maleImg"};
    ui::Image femaleImg{this, "femaleImg"};
    ui::Text textChoice{this, "textChoice"};
    ui::Text textSkip{this, "btSkip"};
};
