// The end of a won single game: the score, and the coins, which a video may multiply. The next game follows by itself.
#pragma once

#include "modes/results/ResultPopUp.h"
#include "monetisation/coins/CoinsBar.h"

class PopUpEndGameSingle : public ResultPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    using ResultPopUp::ResultPopUp;

    Q_INVOKABLE void PressGetCoins();
    Q_INVOKABLE void PressMultiplierCoins();
    /// For the table's root, once the video's reward is earned.
    void AfterOnUserVideoReward();
    /// For the table's root, once the server has refused the video's reward: the win's own coins, as if collected.
    void AfterRefusedVideoReward();
    void SetButtonsInteractable(bool interactable);

    ui::Button btGetCoins{this, "btGetCoins"};
    ui::Button btMultiCoins{this, "btMultiCoins"};

protected:
    void HandleDataRuntime() override;

private:
    void ShowButtons();
    void StartAnimWinCoin(bool doubleCoins);
    void SpawnCoins(bool doubleCoins);
    void ThrowShower(bool doubleCoins);
    void PressBtOkNewGame();

    bool isCollected = false;

    ui::Text title{this, "title"};
    ui::Text scoreLabel{this, "scoreLabel"};
    ui::Text textPoints{this, "textPoints"};
    ui::Text timeLabel{this, "timeLabel"};
    ui::Text textBonusTime{this, "textBonusTime"};
    ui::Text textGainCoins{this, "textGainCoins"};
    ui::Widget containerAnimCoinsWin{this, "containerAnimCoinsWin"};
    ui::Child<CoinsBar> coinsBar{this, "coinsBar"};
};
