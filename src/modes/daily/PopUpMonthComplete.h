// Congratulates the player on a month with every day won, and shows its reward going into the piggy bank. The calendar
// has already claimed it from the server.
#pragma once

#include "foundation/menus/PopUp.h"

class PopUpMonthComplete : public PopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    using PopUp::PopUp;

    Q_INVOKABLE void PressBtOk();

protected:
    void Start() override;

private:
    void ShowPiggy(int coins);
    void StartAnimWinCoin();

    ui::Text title{this, "title"};
    ui::Widget prize{this, "prize"};
    ui::Text textWinCoins{this, "textWinCoins"};
    ui::Text textCoinsBar{this, "textCoinsBar"};
    ui::Text textPiggy{this, "textPiggy"};
    ui::Button btOk{this, "btOk"};
};
