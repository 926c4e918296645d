// The end of a Vegas game, however it came: the cards that were placed, and the coins to collect for them.
#pragma once

#include "modes/results/ResultPopUp.h"

class PopUpEndGameVegas : public ResultPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    using ResultPopUp::ResultPopUp;

    /// Collects the coins; when there are none left to collect, leaves the table.
    Q_INVOKABLE void PressButton();

protected:
    void HandleDataRuntime() override;

private:
    void ShowPiggy(int coins);
    void StartAnimWinCoin();
    void ShowButtonExit();

    /// The button no longer collects, but leaves.
    bool flagCoinsCollect = false;

    ui::Text CongratulationText{this, "congratulationText"};
    ui::Widget GO_JackPot{this, "jackPot"};
    ui::Widget GO_Trophie{this, "trophie"};
    ui::Widget GO_ThumbUp{this, "thumbUp"};
    ui::Text textCards{this, "textCards"};
    ui::Text textGain{this, "textGain"};
    ui::Text textCoinsWin{this, "textCoinsWin"};
    ui::Text textPiggy{this, "textPiggy"};
    ui::Button GO_Button{this, "button"};
};
