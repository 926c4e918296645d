// The themes menu's option grids as a player goes through them, for tests that press every option.
#pragma once

#include <QString>

#include <array>
#include <functional>

namespace test {

class Driver;

/// A grid of the themes menu: the tab that shows it, the id of its options without their number, and how many it has.
struct ThemeOptionGrid {
    const char* tab;
    QString option;
    int count;

    QString Option(int number) const { return option + QString::number(number); }
};

/// All 107 options: styles, interface patterns, fronts, backs, tracks, table colours, table patterns and pictures.
inline const std::array<ThemeOptionGrid, 8> kThemeOptionGrids{{
    {"btTheme", "style", 10},
    {"btTheme", "menuPattern", 11},
    {"btCards", "front", 8},
    {"btCards", "back", 28},
    {"btMusic", "track", 12},
    {"btTable", "color", 21},
    {"btPattern", "tablePattern", 11},
    {"btPictures", "scene", 6},
}};

/// Opens each grid's tab and presses its options in order, calling `afterPress` with the grid and the option's number.
void PressEveryThemeOption(Driver& game, const std::function<void(const ThemeOptionGrid&, int)>& afterPress);

} // namespace test
