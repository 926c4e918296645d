// One slot of the calendar's grid: blank, or a day that is open, won, selected or still to come.
#pragma once

#include "engine/ui/Handles.h"

class DayCalendar : public ui::Element {
    Q_OBJECT
    QML_ELEMENT

public:
    /// With the day's number as it is shown, and its level.
    using SelectDay = engine::Event<const QString&, int>;
    static inline SelectDay OnSelectDay;

    using Element::Element;

    void UpdateValue(int result, int dayLevel, int drawMode, int percentage);
    void Show(const QString& text);
    void Hide();
    void DisableButton() { button.SetInteractable(false); }
    void Selected() { button.SetOn(true); }
    void Deselected() { button.SetOn(false); }
    bool IsThisDay(const QString& day) const { return button.GetText() == day; }

    Q_INVOKABLE void OnPressButtonDay() { OnSelectDay(button.GetText(), level); }

    /// 1 for a day that is won.
    int completed = 0;
    int level = 1;
    /// The draw mode, 1 or 3.
    int typeCard = 1;
    /// The percentage of its players who won the day.
    int stats = 0;
    QString reward = "0";
    int starLevel = 1;

private:
    ui::Toggle button{this, "button"};
};
