// The choice of a country.
#pragma once

#include "foundation/CUser.h"
#include "foundation/menus/Menu.h"

class CountriesMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
public:
    void OpenPopUpSave() {}

    QString idCountrySelected = CUser::COUNTRY.toLower();
};
