// What the option buttons of the themes menu share. A press raises the event of the button's kind with its value;
// every shown button of that kind hears it and marks itself, and the one that was meant stages its value.
#pragma once

#include "engine/Event.h"
#include "engine/ui/Element.h"

struct DataStyleTable;

class ThemeOption : public ui::Element {
    Q_OBJECT
    QML_NAMED_ELEMENT(ThemeOption)
    QML_UNCREATABLE("Use one of its kinds")
    /// The member of the kind's enumeration that this button stands for.
    Q_PROPERTY(int value MEMBER value NOTIFY valueChanged)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY selectedChanged)

public:
    Q_INVOKABLE virtual void OnPress();

    bool IsSelected() const { return selected; }

    int value = 0;

signals:
    void valueChanged();
    void selectedChanged();

protected:
    static DataStyleTable& Staged();

    void OnEnable() override;
    void OnDisable() override;

    virtual engine::Event<int>& PressEvent() const = 0;
    virtual int ChosenValue() const = 0;
    virtual void Stage() {}
    virtual void UpdateSelect(int pressed);

private:
    void Mark(bool isChosen);

    bool selected = false;
};
