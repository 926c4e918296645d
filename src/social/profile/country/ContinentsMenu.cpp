/*
 * Turns a press on a continent into the next page. The press stores the continent and the text of
 * its countries in this menu, and CountriesMenu reads both while it is being enabled, so they are
 * set before GoTo. Antarctica has no list and goes to a page of its own.
 */
#include "social/profile/country/ContinentsMenu.h"

#include "engine/Resources.h"
#include "foundation/Lang.h"
#include "foundation/menus/UI_Root.h"
#include "themes/navigation/TopMenu.h"

namespace {

QString LoadCountries(const QString& continent) {
    // The player's language is tried first, then English; with neither text the result is empty
    // and the list gets no buttons.
    for (const QString& language : {Lang::LanguagePrefix, QString("en")})
        if (const auto text = engine::LoadText("Languages/continents/" + language + "/" + continent))
            return *text;
    return {};
}

} // namespace

void ContinentsMenu::OnEnable() {
    uiRoot->topMenu->ShowMenuButton(false);
    InitLabelsLangauge();
}

void ContinentsMenu::InitLabelsLangauge() {
    title.SetText(Lang::_L("TITLE_CONTINENTS"));
    for (const ui::Button* button : {&goAfrica, &goAmerica, &goAntartide, &goAsia, &goEuropa, &goOceania})
        button->SetText(NameOf(button->Get("continent").toString()));
}

QString ContinentsMenu::NameOf(const QString& continent) {
    static const QHash<QString, QString> keys{{"africa", "AFRICA"}, {"america", "AMERICA"}, {"antartide", "ANTARCTICA"},
                                              {"asia", "ASIA"},     {"europa", "EUROPE"},   {"oceania", "OCEANIA"}};
    // An unknown name gives an empty label.
    return keys.contains(continent) ? Lang::_L(keys[continent]) : QString();
}

void ContinentsMenu::PressButton(const QString& value) {
    continentsSelected = value;
    if (value == "antartide")
        return GoTo(uiRoot->antartideMenu);
    countriesTextAsset = LoadCountries(value);
    GoTo(uiRoot->countriesMenu);
}
