// One title of the inbox. Its first press marks the message as read.
#pragma once

#include "engine/ui/Handles.h"
#include "foundation/records/DataMessage.h"

class RowMessage : public ui::Element {
    Q_OBJECT
    QML_ELEMENT

public:
    using Press = engine::Event<DataMessage&>;
    static inline Press OnPress;

    void Initialize(DataMessage& data);
    void ResetColor() const { button.SetOn(false); }
    Q_INVOKABLE void PressBt();

    /// The very record of the message service, which drops it when another account signs in.
    engine::Ref<DataMessage> dataMessage;

private:
    ui::Toggle button{this, "button"};
    ui::Widget GO_Circle{this, "circle"};
    ui::Widget emblem{this, "emblem"};
    ui::Text title{this, "title"};
};
