// A two-state switch that flips as soon as it is touched, and then rests for a moment. It also rests when it has just
// been shown, so that a press meant for the screen before does not change a setting.
#pragma once

#include "engine/Event.h"
#include "engine/ui/Element.h"

class OnPressSlider : public ui::Element {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool on READ IsOn NOTIFY flipped)

public:
    bool IsOn() const { return on; }

    /// Does not raise OnValueChanged.
    void SetOn(bool value);

    Q_INVOKABLE void OnPointerDown();

    engine::Event<bool> OnValueChanged;

signals:
    void flipped();

private:
    void OnEnable() override;
    void Rest();

    bool on = false;
};
