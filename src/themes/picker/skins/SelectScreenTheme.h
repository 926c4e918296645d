// The first-run choice between three skins. It covers the main menu until one is chosen.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Handles.h"

class SkinCard;

class SelectScreenTheme : public ui::Canvas {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Takes three skin ids. If one of them has no usable file, the standard three are offered.
    void Init(const QString& firstFile, const QString& secondFile, const QString& thirdFile);

    /// `index` counts from 1.
    Q_INVOKABLE void PressButtonApply(int index);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void HandleRotation();
    void CorrectionUI();
    engine::Routine RiseOnceSeen();

    bool ownsRotationLock = false;

    ui::Text TopText{this, "topText"};
    ui::Text BottomText{this, "bottomText"};
    ui::Widget cards{this, "cards"};
};
