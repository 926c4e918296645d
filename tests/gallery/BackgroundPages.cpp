/*
 * Takes pictures of the table under plain felt, tinted patterns, animated scenes and the Vegas
 * look. A page builds one test::Backgrounds from gallery.setup, changes its look and passes it to
 * Shoot after each change. The table lives for the whole page, so a later picture starts from the
 * state that the earlier ones left.
 */
#include "engine/ui/Element.h"
#include "gallery/Gallery.h"
#include "support/Backgrounds.h"

#include <QLocale>

namespace {

/// Long enough for the first clouds to drift in.
constexpr double kWarmUpSeconds = 30;

} // namespace

GALLERY_PAGE(backgroundFelt) {
    test::Backgrounds table(gallery.setup);
    gallery.Shoot(table, "background-felt");
}

/// Every pattern, light ones over dark felts and dark ones over light felts.
GALLERY_PAGE(backgroundPatterns) {
    using enum ZR::PATTERN_TABLE_COLOR;
    const std::pair<QColor, ZR::PATTERN_TABLE_COLOR> felts[] = {{QColor(0x2B, 0x5C, 0x9E), WHITE},
                                                                {QColor(0xE8, 0xC9, 0x8E), BLACK},
                                                                {QColor(0x7A, 0x2E, 0x3B), WHITE},
                                                                {QColor(0xB8, 0xDB, 0xC5), BLACK},
                                                                {QColor(0x2F, 0x2A, 0x4A), WHITE}};
    test::Backgrounds table(gallery.setup);
    // Walks the enum by its integer values, so SEED must stay the lowest and CAT the highest. The
    // modulus below repeats the five felts: a pattern of value 7 would take felts[2].
    for (int pattern = int(ZR::PATTERN_TABLE::SEED); pattern <= int(ZR::PATTERN_TABLE::CAT); ++pattern) {
        const auto& [felt, tint] = felts[pattern % std::size(felts)];
        table.ChooseFelt(felt, pattern, tint);
        gallery.Shoot(table, "background-pattern-" + ZR::ToString(ZR::PATTERN_TABLE(pattern)).toLower());
    }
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
    // The language is the first two letters of the locale name, so de_DE gives de.
    ui::Instantiate("FairgroundFixture", nullptr, {{"language", QLocale().name().left(2)}});
    table.Wait(kWarmUpSeconds);
    gallery.Shoot(table, "background-decorations");
}
