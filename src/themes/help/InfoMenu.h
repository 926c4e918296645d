// The game's version, and links to the maker's pages.
#pragma once

#include "themes/navigation/SideScreen.h"

// The button handlers hand an address to Links and leave this menu where it is, so they do without
// the transition check that guards moves between menus.
class InfoMenu : public SideScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    void InitLabelsLangauge() override;

    Q_INVOKABLE void PressBtTerms();
    Q_INVOKABLE void PressBtPrivacy();
    Q_INVOKABLE void PressBtSite();
    Q_INVOKABLE void PressBtInstagram();
    Q_INVOKABLE void PressBtFacebook();

private:
    // The only label here whose text takes a value besides its translation key.
    ui::Text labelVersion{this, "labelVersion"};
    ui::Text textOwner{this, "textOwner"};
    ui::Text textTerms{this, "textTerms"};
    ui::Text textPrivacy{this, "textPrivacy"};
    ui::Text textFB{this, "textFB"};
    ui::Text textIN{this, "textIN"};
};
