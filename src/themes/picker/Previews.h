// The parts of the little table in the themes menu. Each starts from the applied theme when it is shown, and then
// follows the option buttons, so that a choice is seen before it is applied.
#pragma once

#include "engine/ui/Handles.h"

class PreviewBackground : public ui::Element {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowColor(int index, const QColor& color);
    void ShowAnimation(int indexAnim);

    ui::Image imageBackground{this, "imageBackground"};
};

class PreviewPattern : public ui::Element {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdatePattern(int indexPattern);
    void OnChangePatternColor(int style);

    ui::Image imagePattern{this, "imagePattern"};
};

class PreviewFrontCard : public ui::Element {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateCard(int index);

    ui::Image front{this, "front"};
};

class PreviewRearCard : public ui::Element {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateCard(int index);

    ui::Image back{this, "back"};
};
