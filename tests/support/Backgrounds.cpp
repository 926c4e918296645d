/*
 * Builds just the view, the style table and the background table, then changes the background by
 * writing to shared state. The Choose methods edit the current style and PlayVegas the global game
 * type; all three end in Refresh, which raises the flag on the background table and steps the
 * frames.
 */
#include "support/Backgrounds.h"

#include "engine/world/View.h"
#include "foundation/CGlobals.h"
#include "foundation/Util.h"
#include "table/backgrounds/HandleBackgroundTable.h"
#include "themes/style/HandleStyleTable.h"

namespace test {

Backgrounds::Backgrounds(const Setup& setup) : Driver(setup) {
    Util::CalculateAspectRatio();
    world::View::Create();
    engine::Create<HandleStyleTable>("HandleStyleTable");
    engine::Create<HandleBackgroundTable>("Manager");
    Step();
}

HandleBackgroundTable& Backgrounds::Handle() const {
    return *HandleBackgroundTable::instance;
}

void Backgrounds::ChooseFelt(const QColor& color, int pattern, ZR::PATTERN_TABLE_COLOR tint) {
    DataStyleTable& style = HandleStyleTable::instance->currentDataStyle;
    // This switch selects between the two kinds of background: 1 for felt, 0 for a scene.
    // ChooseScene leaves the felt's colour and pattern as they were.
    style.isColorBackground = 1;
    style.colorTable = color;
    style.indexPatternTable = pattern;
    style.patternColorStyle = int(tint);
    Refresh();
}

void Backgrounds::ChooseScene(ZR::BACKGROUND_ANIM scene) {
    DataStyleTable& style = HandleStyleTable::instance->currentDataStyle;
    style.isColorBackground = 0;
    style.indexAnimTable = int(scene);
    Refresh();
}

void Backgrounds::PlayVegas() {
    CGlobals::TYPE_GAME = ZR::TypeGame::VEGAS;
    Refresh();
}

void Backgrounds::Refresh() {
    Handle().refreshBackground = true;
    Step(2);
}

} // namespace test
