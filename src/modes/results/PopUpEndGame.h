// The end of a won daily challenge, which pays the day's reward, or of the player's side of a match, which pays
// nothing.
#pragma once

#include "modes/results/ResultPopUp.h"
#include "monetisation/coins/CoinsBar.h"

// One dialog serves both endings: it holds the parts of each, and HandleDataRuntime switches on
// those that fit the game's type.
class PopUpEndGame : public ResultPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    using ResultPopUp::ResultPopUp;

protected:
    void HandleDataRuntime() override;

private:
    void ShowDayChallenge();
    void ShowMultiplayer();
    // Pays the reward and schedules OpenPopUpChoice.
    void PressBtOkDayChallenge();
    void OpenPopUpChoice();

    // Shared by both endings. What btOk does depends on the type of game.
    ui::Text title{this, "title"};
    ui::Widget GO_BodyWin{this, "bodyWin"};
    ui::Widget GO_Confetti{this, "confetti"};
    ui::Button btOk{this, "btOk"};
    ui::Child<CoinsBar> coinsBar{this, "coinsBar"};

    // Filled for a daily challenge only.
    ui::Widget GO_DayChallenge{this, "dayChallenge"};
    ui::Text textDayChallenge{this, "textDayChallenge"};
    ui::Widget containerStars{this, "containerStars"};
    ui::Text textGainCoins{this, "textGainCoins"};

    // Filled for a match only; the two figures change while the bonus is counted.
    ui::Widget GO_BoxPoints{this, "boxPoints"};
    ui::Text textPoints{this, "textPoints"};
    ui::Text textBonusTime{this, "textBonusTime"};
    ui::Text textMultiplayer{this, "textMultiplayer"};

    // Replaces GO_BodyWin after a daily challenge's reward.
    ui::Widget GO_BodyChoice{this, "bodyChoice"};
    ui::Text textChoice{this, "textChoice"};
    ui::Button btNo{this, "btNo"};
    ui::Button btYes{this, "btYes"};
};
