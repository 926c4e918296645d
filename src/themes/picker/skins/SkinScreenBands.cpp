/*
 * Computes the bands from the aspect ratio by linear formulas, one set for each range of screen
 * shapes.
 */
#include "themes/picker/skins/SkinScreenBands.h"

namespace {

SkinScreenBands Portrait(double shortOverLong) {
    // A 16:9 screen in portrait has 0.5625 here, so wider is 1.25 and the result is 109.25, 71.25,
    // 575 and 190.
    const double wider = (shortOverLong - 0.5) * 20;
    if (shortOverLong > 0.7)
        return {120 + wider, 60 + wider, 620 - 31 * wider, 200 - 7 * wider};
    if (shortOverLong > 0.5)
        return {108 + wider, 70 + wider, 620 - 36 * wider, 200 - 8 * wider};
    const double taller = -wider;
    return {120 + taller, 70 + taller, 610 + 45 * taller, 200 - 8 * taller, 200 - 15 * taller};
}

SkinScreenBands Landscape(double ratio) {
    const double squarer = (2 - ratio) * 60;
    const double growth = ratio < 1.45 ? 0.25 : ratio < 1.7 ? -0.2 : ratio < 2 ? -0.4 : -0.5;
    return {60 + squarer, 60 + squarer, 285 + growth * squarer};
}

} // namespace

SkinScreenBands SkinScreenBands::For(double ratio, bool landscape) {
    return landscape ? Landscape(ratio) : Portrait(1 / ratio);
}
