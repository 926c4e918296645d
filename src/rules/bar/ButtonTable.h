#pragma once

#include "engine/ui/Handles.h"

/// One button of the action bar, with its enabled, disabled and Vegas looks.
class ButtonTable : public ui::Element {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool vegas READ IsVegas CONSTANT)

public:
    void SetEnable(bool enable);
    static bool IsVegas();

    /// Setting it interactable or not leaves the look alone; its text is the caption.
    ui::Button button{this, "button"};
    ui::Widget imgSymbol{this, "imgSymbol"};
    /// The number of shuffles owned; only the shuffle buttons show it.
    ui::Text go_CounterShuffle{this, "go_CounterShuffle"};
};
