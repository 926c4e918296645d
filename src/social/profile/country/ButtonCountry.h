// One country of the list: its flag and its name.
#pragma once

#include "engine/ui/Handles.h"

class ButtonCountry : public ui::Element {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Carries the lower-case code of the country that has become selected.
    using Select = engine::Event<const QString&>;
    static inline Select OnSelect;

    /// The player's own country selects itself.
    void Initialize(const QString& id);
    void Selected(bool value) const;
    Q_INVOKABLE void PressButton() const { Selected(true); }

    QString idCountry;

private:
    ui::Toggle button{this, "button"};
    ui::Image imgFlag{this, "imgFlag"};
    ui::Text textCountry{this, "textCountry"};
};
