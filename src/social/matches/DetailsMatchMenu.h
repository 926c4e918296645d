// One finished match: both players, their points and the result. The winner collects the prize here, and anyone can
// ask for a rematch.
#pragma once

#include "foundation/menus/Menu.h"
#include "foundation/records/DataChallenge.h"
#include "monetisation/coins/CoinsBar.h"

#include <memory>

// Works on a record it shares rather than owns alone: MatchCompleteRow::PressButtonDetails puts
// its own shared_ptr into dataMatch and then starts the transition to this menu. A change made to
// that record here is therefore the one the row reads when its OnEnable checks the coin again.
// Putting a copy into dataMatch would break that link. The default record keeps the pointer from
// being null before a row has been pressed.
class DetailsMatchMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Set before the menu is shown. It is the record of the row that was pressed.
    std::shared_ptr<DataChallenge> dataMatch = std::make_shared<DataChallenge>();

    // Q_INVOKABLE lets QML call this by its name, so a rename that misses a QML caller shows up at
    // run time, not when compiling.
    Q_INVOKABLE void PressBtCollectCoins();
    Q_INVOKABLE void PressBtChallenge();
    Q_INVOKABLE void CreatePopUpPlayerStats();

    void InitLabelsLangauge() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateLayout(ORIENTATION orientation) override;

private:
    void ShowPlayers();
    void ShowResult();
    void ShowPrize();
    void ShowPrizeText();

    // Takes the match by non-const reference, so it can change the shared record.
    // HasCoinsToCollect reads coinsCollected from that record to decide whether the row still
    // shows its coin.
    void OnCollected(DataChallenge& match);
    void StartAnimWinCoin();
    void OnRematchIssued();

    ui::Text title{this, "title"};
    ui::Child<CoinsBar> coinsBar{this, "coinsBar"};

    ui::Image imgPlayer{this, "imgPlayer"};
    ui::Image imgFlagPlayer{this, "imgFlagPlayer"};
    ui::Text displayNamePlayer{this, "displayNamePlayer"};
    ui::Text scorePlayer{this, "scorePlayer"};
    ui::Text labelPointsPlayer{this, "labelPointsPlayer"};

    ui::Image imgOpponent{this, "imgOpponent"};
    ui::Image imgFlagOpponent{this, "imgFlagOpponent"};
    ui::Text displayNameOpponent{this, "displayNameOpponent"};
    ui::Text scoreOpponent{this, "scoreOpponent"};
    ui::Text labelPointsOpponents{this, "labelPointsOpponents"};

    ui::Widget imgResult{this, "imgResult"};
    ui::Text labelResult{this, "labelResult"};
    ui::Widget crownPlayer{this, "crownPlayer"};
    ui::Widget crownOpponent{this, "crownOpponent"};
    ui::Text labelDate{this, "labelDate"};
    ui::Text dateText{this, "dateText"};

    ui::Widget prize{this, "prize"};
    ui::Widget imgCoins{this, "imgCoins"};
    ui::Text textCoinsGain{this, "textCoinsGain"};
    // The string is separate from the member's name: this button goes by "btCollect" and the next
    // by "btRematch".
    ui::Button GO_ButtonCollect{this, "btCollect"};
    ui::Button GO_ButtonRematch{this, "btRematch"};
    ui::Button buttonOpponentStats{this, "buttonOpponentStats"};
    ui::Widget footer{this, "footer"};
};
