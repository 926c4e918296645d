// One finished match in the list: the opponent, the result, and a coin while the prize waits to be collected.
#pragma once

#include "social/lists/PlayerRow.h"

#include <memory>

struct DataChallenge;

class MatchCompleteRow : public PlayerRow {
    Q_OBJECT
    QML_ELEMENT
public:
    void Initialize(const DataChallenge& data);

    Q_INVOKABLE void PressButtonDetails();
    Q_INVOKABLE void PressBtDetailsOtherPlayerStats() { PressBtDetails(); }

protected:
    void OnEnable() override { CheckShowCoin(); }

private:
    void CheckShowCoin();

    /// Shared with the details, where the coins are collected.
    std::shared_ptr<DataChallenge> dataRow;

    ui::Widget imgButton{this, "imgButton"};
    ui::Text textScore{this, "textScore"};
    ui::Text textResult{this, "textResult"};
    ui::Widget GO_Coin{this, "coin"};
};
