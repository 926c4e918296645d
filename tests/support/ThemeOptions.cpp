/*
 * Walks the grids in table order, clicking a grid's tab before its options and running the
 * callback after the click on each option.
 */
#include "support/ThemeOptions.h"

#include "support/Driver.h"

namespace test {

void PressEveryThemeOption(Driver& game, const std::function<void(const ThemeOptionGrid&, int)>& afterPress) {
    constexpr double kAfterPress = 0.02;
    for (const ThemeOptionGrid& grid : kThemeOptionGrids) {
        game.Click(grid.tab);
        for (int number = 0; number < grid.count; ++number) {
            game.Click(grid.Option(number), kAfterPress);
            afterPress(grid, number);
        }
    }
}

} // namespace test
