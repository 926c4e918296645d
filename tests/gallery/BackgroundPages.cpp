#include "engine/ui/Element.h"
#include "gallery/Gallery.h"
#include "support/Backgrounds.h"

namespace {

/// Long enough for the first clouds to drift in.
constexpr double kWarmUpSeconds = 30;

} // namespace

GALLERY_PAGE(backgroundFelt) {
    test::Backgrounds table(gallery.setup);
    gallery.Shoot(table, "background-felt");
    table.ChooseFelt(QColor(0x2B, 0x5C, 0x9E), int(ZR::PATTERN_TABLE::SEED), ZR::PATTERN_TABLE_COLOR::WHITE);
    gallery.Shoot(table, "background-pattern-white");
    table.ChooseFelt(QColor(0xE8, 0xC9, 0x8E), int(ZR::PATTERN_TABLE::CAFFE), ZR::PATTERN_TABLE_COLOR::BLACK);
    gallery.Shoot(table, "background-pattern-black");
}

GALLERY_PAGE(backgroundScenes) {
    using enum ZR::BACKGROUND_ANIM;
    test::Backgrounds table(gallery.setup);
    for (const ZR::BACKGROUND_ANIM scene : {SEA_BOTTOM, WINTER, FOREST, RAIN, SPRINGS, OCEAN}) {
        table.ChooseScene(scene);
        table.Wait(scene == OCEAN ? kWarmUpSeconds : 1);
        gallery.Shoot(table, "background-" + ZR::ToString(scene).toLower());
    }
}

GALLERY_PAGE(backgroundVegas) {
    test::Backgrounds table(gallery.setup);
    table.PlayVegas();
    table.Wait(kWarmUpSeconds);
    gallery.Shoot(table, "background-vegas");
    ui::Instantiate("FairgroundFixture");
    table.Wait(kWarmUpSeconds);
    gallery.Shoot(table, "background-decorations");
}
