// The dialog in which the player says why a chat partner is reported.
#pragma once

#include "foundation/menus/PopUp.h"

class PopUpGenericReportMenu : public PopUp {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void ClickOnBt();
    void InitLabelsLangauge() override;

private:
    ui::Text title{this, "title"};
    ui::InputField inputField{this, "inputField"};
    ui::Button btSend{this, "btSend"};
};
