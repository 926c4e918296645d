// The table's background on its own, without the game around it.
#pragma once

#include "foundation/ZR.h"
#include "support/Driver.h"

class HandleBackgroundTable;

namespace test {

class Backgrounds : public Driver {
public:
    explicit Backgrounds(const Setup& setup = {});

    HandleBackgroundTable& Handle() const;

    /// Each changes the theme and steps until the new background is built.
    void ChooseFelt(const QColor& color, int pattern = 0, ZR::PATTERN_TABLE_COLOR tint = {});
    void ChooseScene(ZR::BACKGROUND_ANIM scene);
    void PlayVegas();

private:
    void Refresh();
};

} // namespace test
