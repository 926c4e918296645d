// The first step of choosing a country.
#pragma once

#include "foundation/menus/Menu.h"

class ContinentsMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT

public:
    /// "africa", "america", "antartide", "asia", "europa" or "oceania".
    Q_INVOKABLE void PressButton(const QString& value);

    /// The name of such a continent in the player's language.
    static QString NameOf(const QString& continent);

    void InitLabelsLangauge() override;

    // What CountriesMenu lists: the continent, and its countries one to a line.
    QString continentsSelected;
    QString countriesTextAsset;

protected:
    void OnEnable() override;

private:
    ui::Text title{this, "title"};
    ui::Button goAfrica{this, "goAfrica"};
    ui::Button goAmerica{this, "goAmerica"};
    ui::Button goAntartide{this, "goAntartide"};
    ui::Button goAsia{this, "goAsia"};
    ui::Button goEuropa{this, "goEuropa"};
    ui::Button goOceania{this, "goOceania"};
};
