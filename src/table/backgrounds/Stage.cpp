/*
 * Keeps the stage's height fixed and lets its width follow the screen.
 */
#include "table/backgrounds/Stage.h"

#include "engine/Screen.h"

namespace stage {

bool IsPortrait() {
    return !engine::Screen::Current().IsLandscape();
}

QSizeF Size(bool isPortrait) {
    // An aspect of 2 gives a width of about 23.1 in landscape and 5.8 in portrait.
    const double aspect = engine::Screen::Current().Aspect();
    return {isPortrait ? kHeight / aspect : kHeight * aspect, kHeight};
}

} // namespace stage
