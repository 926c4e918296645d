/*
 * Writes the chosen card, colour, pattern and animation values into the staged table style. A
 * colour and an animation exclude each other through isColorBackground: staging a colour sets it
 * to 1, staging an animation sets it to 0. A pattern press goes through only while it is not 0.
 */
#include "themes/picker/options/TableOptions.h"

#include "foundation/Lang.h"
#include "foundation/ZR.h"
#include "foundation/menus/Dialogs.h"
#include "foundation/records/DataStyleTable.h"

int ButtonStyleCardFront::ChosenValue() const {
    return Staged().indexCards;
}

void ButtonStyleCardFront::Stage() {
    Staged().indexCards = value;
}

int ButtonStyleCardRear::ChosenValue() const {
    return Staged().indexBackCard;
}

void ButtonStyleCardRear::Stage() {
    Staged().indexBackCard = value;
}

void ButtonStyleTableColor::OnPress() {
    ThemeOption::OnPress();
    // Raised after the base press, so a listening button has already staged its colour and tints.
    OnPressButtonColorTable(value, color);
}

// The buttons among themselves need only the index.
engine::Event<int>& ButtonStyleTableColor::PressEvent() const {
    static engine::Event<int> pressed;
    return pressed;
}

int ButtonStyleTableColor::ChosenValue() const {
    return Staged().indexColorTable;
}

void ButtonStyleTableColor::Stage() {
    DataStyleTable& staged = Staged();
    staged.indexColorTable = value;
    staged.colorTable = color;
    staged.isColorBackground = 1;
    staged.patternColorStyle = stylePatternColor;
    staged.seedColorTableStyle = styleSeedTableColor;
    // Comes last, when the new tints are already in the staged record.
    OnChangePatternColor(stylePatternColor);
}

void ButtonStyleTablePattern::OnPress() {
    if (Staged().isColorBackground == 0)
        Dialogs::ShowError("AlertPattern", "ALERT_PATTERN");
    else
        ThemeOption::OnPress();
}

int ButtonStyleTablePattern::ChosenValue() const {
    return Staged().indexPatternTable;
}

void ButtonStyleTablePattern::Stage() {
    Staged().indexPatternTable = value;
}

void ButtonStyleTableAnim::OnEnable() {
    ThemeOption::OnEnable();
    // The language key is SCENE_ plus the text that ZR::ToString gives for the value, so the two
    // must agree.
    title = Lang::_L("SCENE_" + ZR::ToString(static_cast<ZR::BACKGROUND_ANIM>(value)));
    emit titleChanged();
}

int ButtonStyleTableAnim::ChosenValue() const {
    return Staged().indexAnimTable;
}

void ButtonStyleTableAnim::Stage() {
    DataStyleTable& staged = Staged();
    staged.indexAnimTable = value;
    // The staged colour, pattern and pattern tint stay as they were.
    staged.isColorBackground = 0;
    staged.seedColorTableStyle = styleSeedTableColor;
}
