/*
 * Marks the menu style and pattern options and carries their presses to HandleStyleUI. A style
 * button raises two events: one with its number, by which the buttons mark themselves, and one
 * with its id, which the handlers registered for a screen pass on to ApplyStyle.
 */
#include "themes/picker/options/InterfaceOptions.h"

#include "foundation/CGlobals.h"
#include "themes/style/HandleStyleUI.h"

void ButtonStyleUI::OnPress() {
    ThemeOption::OnPress();
    OnPressButtonStyleUI(IdStyle());
}

void ButtonStyleUI::OnEnable() {
    ThemeOption::OnEnable();
    if (!HandleStyleUI::instance)
        return;
    const DataStyleUI style = HandleStyleUI::instance->dictAllStyle.value(IdStyle());
    sample = {{"name", style.nameStyle.toUpper()}, {"top", style.menuColor1},     {"bottom", style.menuColor2},
              {"panel", style.backgroungColor},    {"button", style.buttonColor}, {"tab", style.tabColor}};
    emit sampleChanged();
}

// The buttons among themselves go by number, not by id.
engine::Event<int>& ButtonStyleUI::PressEvent() const {
    // Local but static, so all style buttons share one event and a press on one can unmark
    // another.
    static engine::Event<int> pressed;
    return pressed;
}

int ButtonStyleUI::ChosenValue() const {
    const auto& ids = HandleStyleUI::kStyleIds;
    // The position in kStyleIds is compared with the button's value. An unknown id gives the size
    // of the list, one past the last valid position.
    return static_cast<int>(std::find(ids.begin(), ids.end(), CGlobals::NAME_STYLE_UI) - ids.begin());
}

QString ButtonStyleUI::IdStyle() const {
    return HandleStyleUI::kStyleIds.at(value);
}

int ButtonStylePatternUI::ChosenValue() const {
    // Without an instance, -1 leaves the options with values from 0 up unmarked.
    return HandleStyleUI::instance ? HandleStyleUI::instance->indexCurrentPattern : -1;
}

void StartApplyingInterfaceOptions(QObject& screen) {
    ButtonStyleUI::OnPressButtonStyleUI.Add(&screen, [](const QString& idStyle) {
        if (HandleStyleUI::instance)
            HandleStyleUI::instance->ApplyStyle(idStyle);
    });
    ButtonStylePatternUI::OnPressButtonPatternUI.Add(&screen, [](int index) {
        if (HandleStyleUI::instance)
            HandleStyleUI::instance->ApplyPattern(index);
    });
}

void StopApplyingInterfaceOptions(const QObject& screen) {
    ButtonStyleUI::OnPressButtonStyleUI.Remove(&screen);
    ButtonStylePatternUI::OnPressButtonPatternUI.Remove(&screen);
}
