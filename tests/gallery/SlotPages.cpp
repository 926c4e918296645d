#include "engine/Object.h"
#include "gallery/Gallery.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"
#include "table/backgrounds/HandleBackgroundTable.h"
#include "table/layout/CSetLayoutSolitaire.h"
#include "themes/style/HandleStyleTable.h"

/// The marks of the empty piles on every kind of table: light felts with dark marks, dark felts and the scenes with
/// white ones, and the fairground.
GALLERY_PAGE(table_slots) {
    using enum ZR::BACKGROUND_ANIM;
    test::SignedInGame game(gallery.setup);
    test::TablePlayer player(game);
    player.Open();
    DataStyleTable& style = HandleStyleTable::instance->currentDataStyle;
    const auto shoot = [&](const QString& name) {
        HandleBackgroundTable::instance->refreshBackground = true;
        engine::Find<CSetLayoutSolitaire>()->SetMarkColor(style.seedColorTableStyle != 0);
        game.Wait(1);
        gallery.ShootOnce(game, "table-slots-" + name);
    };

    // As the themes offer them: a light felt gets dark marks.
    const std::pair<const char*, bool> felts[] = {{"#15A975", true},  {"#B8902E", true},  {"#D0708A", true},
                                                  {"#0B6B45", false}, {"#20242C", false}, {"#C23B3B", false}};
    for (const auto& [color, isLight] : felts) {
        style.isColorBackground = 1;
        style.colorTable = QColor(color);
        style.indexPatternTable = 0;
        style.seedColorTableStyle = isLight ? 0 : 1;
        shoot(QString(color).mid(1).toLower());
    }
    for (const ZR::BACKGROUND_ANIM scene : {SEA_BOTTOM, WINTER, FOREST, RAIN, SPRINGS, OCEAN}) {
        style.isColorBackground = 0;
        style.indexAnimTable = int(scene);
        style.seedColorTableStyle = 1;
        shoot(ZR::ToString(scene).toLower());
    }
    player.Open({.type = ZR::TypeGame::VEGAS});
    shoot("vegas");
}
