#include "themes/help/OtherGamesMenu.h"

#include "foundation/Lang.h"
#include "foundation/Links.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "platform/Services.h"

void OtherGamesMenu::InitLabelsLangauge() {
    title.SetText(Lang::_L("OTHER_GAMES"));
}

namespace {

/// The enumerator's name, or its number for a value that names no game.
QString GameName(ZR::OtherGames game) {
    const QString name = ZR::ToString(game);
    return name.isEmpty() ? QString::number(static_cast<int>(game)) : name;
}

} // namespace

bool TabOtherGame::NamesAGame() const {
    return !ZR::ToString(otherGames).isEmpty();
}

void TabOtherGame::OnEnable() {
    // A row the layout gives an unknown game keeps the labels it was drawn with.
    if (!NamesAGame())
        return;
    text.SetText(Lang::_L("OTHER_GAMES_" + ZR::ToString(otherGames)));
    textButton.SetText(Lang::_L("GRATIS"));
}

void TabOtherGame::PressBt() {
    if (NamesAGame())
        Links::Open(StorePage());
    HandleAnalytics::ClickDownloadGames(GameName(otherGames));
}

QString TabOtherGame::StorePage() const {
    const auto& settings = platform::Services::Current().settings;
    switch (otherGames) {
    case ZR::OtherGames::TAMBERLO:
        return settings.tamberloPageUrl;
    case ZR::OtherGames::VINDRA:
        return settings.vindraPageUrl;
    case ZR::OtherGames::PELLDOR:
        return settings.pelldorPageUrl;
    }
    return {};
}
