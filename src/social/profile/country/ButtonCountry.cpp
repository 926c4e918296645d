/*
 * Fills one country's button and reports its selection through the shared OnSelect event.
 */
#include "social/profile/country/ButtonCountry.h"

#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/menus/UI_Root.h"

void ButtonCountry::Initialize(const QString& id) {
    idCountry = id;
    textCountry.SetText(Lang::_Country(id.toLower()).toUpper());
    UI_Root::SetTextureFlags(id, imgFlag);
    if (id.toLower() == CUser::COUNTRY.toLower())
        Selected(true);
}

void ButtonCountry::Selected(bool value) const {
    button.SetOn(value);
    // Only switching on is reported, so CountriesMenu::OnSelect can switch the other buttons off
    // without being called again.
    if (value)
        OnSelect(idCountry.toLower());
}
