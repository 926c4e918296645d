// The side menu: the way to the secondary screens, from the main menu and from the table.
#pragma once

#include "foundation/menus/Menu.h"

// TopMenu opens this menu, and a press of the menu button while it is open calls PressBtClose.
class BurgerMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT

public:
    void InitLabelsLangauge() override;

    Q_INVOKABLE void PressBtClose();
    Q_INVOKABLE void PressBtOptions();
    Q_INVOKABLE void PressBtOtherGames();
    Q_INVOKABLE void PressBtThemesMenu();
    Q_INVOKABLE void PressBtContactUs();
    Q_INVOKABLE void PressBtStore();
    Q_INVOKABLE void PressBtHelp();
    Q_INVOKABLE void PressBtInfo();

protected:
    void OnEnable() override;

private:
    // Shared by the entry buttons: `section` is the name that is logged, `screen` the menu to go
    // to. Does nothing during a transition.
    void OpenEntry(const QString& section, Menu* screen);
    // The counterpart of TopMenu::OpenSideMenuOverTable; a state changed there has to be restored
    // here.
    void ReturnToTable();

    ui::Text labelMenu{this, "labelMenu"};
    ui::Button containerStore{this, "containerStore"};
    ui::Button containerThemes{this, "containerThemes"};
    ui::Button containerOptions{this, "containerOptions"};
    ui::Button containerContactUs{this, "containerContactUs"};
    ui::Button containerOtherGames{this, "containerOtherGames"};
    ui::Button containerHelp{this, "containerHelp"};
    ui::Button containerInfo{this, "containerInfo"};
};
