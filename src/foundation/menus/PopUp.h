// The base of every dialog. It opens over the current menu and keeps the back key off while it is up. A widget of its
// layout with the id `blackBackground` shows only while the dialog stands open.
#pragma once

#include "foundation/menus/Menu.h"

class PopUp : public Menu {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PopUp(QQuickItem* parent = nullptr);

    /// Opens a dialog that lives in the scene. The arguments are for overrides.
    virtual void ShowPopUp(const std::any& data, bool launchException);
    /// Does nothing for a dialog that is hidden or already closing.
    Q_INVOKABLE virtual void ClosePopUp();

protected:
    void OnOpenStart() override;
    void OnOpenEnd() override;
    void OnCloseStart() override;

private:
    void ShowBackdrop(bool isShown);
};
