#include "themes/help/OtherGamesMenu.h"

#include "foundation/Lang.h"
#include "foundation/Links.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "platform/Services.h"

void OtherGamesMenu::InitLabelsLangauge() {
    title.SetText(Lang::_L("OTHER_GAMES"));
}

void TabOtherGame::OnEnable() {
    text.SetText(Lang::_L("OTHER_GAMES_" + ZR::ToString(otherGames)));
    textButton.SetText(Lang::_L("GRATIS"));
}

void TabOtherGame::PressBt() {
    Links::Open(StorePage());
    HandleAnalytics::ClickDownloadGames(ZR::ToString(otherGames));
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
