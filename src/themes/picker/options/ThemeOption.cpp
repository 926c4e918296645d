/*
 * Marks an option from ChosenValue when it is enabled, then from each press of its kind until it
 * is disabled.
 */
#include "themes/picker/options/ThemeOption.h"

#include "themes/style/HandleStyleTable.h"

DataStyleTable& ThemeOption::Staged() {
    return HandleStyleTable::instance->tempDataStyle;
}

void ThemeOption::OnEnable() {
    Mark(value == ChosenValue());
    PressEvent().Add(this, &ThemeOption::UpdateSelect);
}

void ThemeOption::OnDisable() {
    PressEvent().Remove(this);
}

void ThemeOption::OnPress() {
    PressEvent()(value);
}

void ThemeOption::UpdateSelect(int pressed) {
    Mark(value == pressed);
    // A repeated press on the marked button stages again, though Mark then emits nothing.
    if (selected)
        Stage();
}

void ThemeOption::Mark(bool isChosen) {
    if (std::exchange(selected, isChosen) != isChosen)
        emit selectedChanged();
}
