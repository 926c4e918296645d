/*
 * Gives the four option lists one life cycle. OptionList::OnEnable marks the list as needed, fits
 * its grids, starts following turns of the screen and fills the labels; OnDisable stops following
 * and scrolls back to the start. Each list supplies its own part through InitLabels, UpdateLayout
 * and ResetPosition, and Fit turns a GridMetrics constant into properties of a grid.
 */
#include "themes/picker/lists/OptionLists.h"

#include "engine/Screen.h"
#include "foundation/Lang.h"
#include "themes/picker/lists/GridMetrics.h"

void OptionList::OnEnable() {
    // std::exchange sets the flag and returns its old value, so the signal goes out on the first
    // showing; OnDisable leaves the flag set, and later showings emit nothing.
    if (!std::exchange(needed, true))
        emit neededChanged();
    // The screen may have turned while the list was hidden and not listening, so the layout is
    // worked out anew on each showing.
    UpdateLayout();
    engine::Screen::Current().OnTurned.Add(this, &OptionList::UpdateLayout);
    InitLabels();
}

void OptionList::OnDisable() {
    engine::Screen::Current().OnTurned.Remove(this);
    ResetPosition();
}

void OptionList::Fit(const ui::ScrollArea& grid, const GridMetrics& metrics) {
    const double ratio = engine::Screen::Current().Aspect();
    const bool landscape = engine::Screen::Current().IsLandscape();
    // An empty result leaves the grid's own value in place; only the tail is set on every kind of
    // screen.
    if (const auto columns = metrics.Columns(ratio, landscape))
        grid.Set("columns", *columns);
    if (const auto spacing = GridMetrics::ColumnSpacing(ratio, landscape))
        grid.Set("columnSpacing", *spacing);
    grid.Set("tail", metrics.Tail(ratio, landscape));
}

void CardsListTheme::InitLabels() {
    labelFront.SetText(Lang::_L("FRONT"));
    labelRear.SetText(Lang::_L("REAR"));
}

void CardsListTheme::UpdateLayout() {
    Fit(gridRear, kBacksGrid);
}

void CardsListTheme::ResetPosition() {
    stripFront.ScrollToStart();
    gridRear.ScrollToStart();
}

void TableListTheme::OnEnable() {
    OptionList::OnEnable();
    // Runs after the base has fitted and labelled the list, and drops the sub-list chosen last
    // time in favour of the colours.
    PressBtSelect(COLORS);
}

// An unknown sub-list leaves the one that is shown, but still scrolls back.
void TableListTheme::PressBtSelect(const QString& typeList) {
    const auto show = [&](const char* id, const ui::Toggle& tab, const ui::ScrollArea& area) {
        tab.SetOn(typeList == id);
        area.SetActive(typeList == id);
    };
    if (QStringList{COLORS, PATTERN, PICTURES}.contains(typeList)) {
        show(COLORS, btColor, GO_ScrollColors);
        show(PATTERN, btPattern, GO_ScrollPattern);
        show(PICTURES, btPictures, GO_ScrollPictures);
    }
    ResetPosition();
}

void TableListTheme::InitLabels() {
    btColor.SetText(Lang::_L("COLORS"));
    btPattern.SetText(Lang::_L("PATTERN"));
    btPictures.SetText(Lang::_L("PICTURES"));
}

void TableListTheme::UpdateLayout() {
    // The hidden grids are fitted too, because PressBtSelect switches between them without fitting
    // again.
    Fit(GO_ScrollColors, kColorsGrid);
    Fit(GO_ScrollPattern, kTablePatternsGrid);
    Fit(GO_ScrollPictures, kPicturesGrid);
}

void TableListTheme::ResetPosition() {
    for (const ui::ScrollArea* area : {&GO_ScrollColors, &GO_ScrollPattern, &GO_ScrollPictures})
        area->ScrollToStart();
}

void MusicListTheme::InitLabels() {
    labelMusic.SetText(Lang::_L("MUSIC"));
}

void MusicListTheme::UpdateLayout() {
    Fit(gridMusic, kMusicGrid);
}

void MusicListTheme::ResetPosition() {
    gridMusic.ScrollToStart();
}

void ThemeListTheme::InitLabels() {
    labelTheme.SetText(Lang::_L("THEMES"));
    labelPattern.SetText(Lang::_L("PATTERN"));
}

void ThemeListTheme::UpdateLayout() {
    Fit(gridPattern, kInterfacePatternsGrid);
}

void ThemeListTheme::ResetPosition() {
    stripTheme.ScrollToStart();
    gridPattern.ScrollToStart();
}
