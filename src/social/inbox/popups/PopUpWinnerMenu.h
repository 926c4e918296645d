// Tells a player that they have won the week.
#pragma once

#include "social/inbox/popups/MessagePopUp.h"

class PopUpWinnerMenu : public MessagePopUp {
    Q_OBJECT
    QML_ELEMENT

private:
    void HandleDataRuntime(DataMessage& data) override;

    ui::Text title{this, "title"};
    ui::Text messageTop{this, "messageTop"};
    ui::Text messageBottom{this, "messageBottom"};
    ui::Button btOk{this, "btOk"};
};
