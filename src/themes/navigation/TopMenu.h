// The back button and the menu button at the top of every screen. Each screen says which of them it wants.
#pragma once

#include "foundation/menus/Menu.h"

class TopMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT

public:
    void ShowMenuButton(bool state) const;
    void ShowBackButton(bool state) const;

    /// Greys both buttons or brings them back, without hiding either.
    void InteractableAllbutton(bool value) const;
    void SetActiveBackgroundVegas(bool value) const;

    /// Whether the back button shows the way out of the table or the usual arrow.
    void ShowExitIcon(bool exits) const;

    Q_INVOKABLE void PressBtBack();
    Q_INVOKABLE void PressBtMenu();

    ui::Button backButton{this, "backButton"};
    ui::Button menuButton{this, "menuButton"};

protected:
    void CorrectionCanvasScaler() override;

private:
    void OpenSideMenuOverTable();
    void OpenSideMenuInPlace();

    ui::Widget goBackgroundVegas{this, "goBackgroundVegas"};
    ui::Widget goImgRow{this, "goImgRow"};
};
