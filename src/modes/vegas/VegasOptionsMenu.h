// The fairground where the player picks a Vegas stake. The server takes the stake before the game starts.
#pragma once

#include "foundation/menus/Menu.h"
#include "modes/ScreenRequest.h"

#include <array>

class VegasOptionsMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int LOW_LEVEL = 1;
    static constexpr int NORMAL_LEVEL = 2;
    static constexpr int HIGH_LEVEL = 3;

    /// The stake last chosen in this run of the program.
    static inline int currentLevel = LOW_LEVEL;

    using Menu::Menu;

    Q_INVOKABLE void PressBtSelectMode(int level);
    Q_INVOKABLE void PressBtPlayVegas();

    void InitLabelsLangauge() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void CorrectionCanvasScaler() override;
    void UpdateLayout(ORIENTATION orientation) override;

private:
    void OnStakeChecked(const LogEventResponse& response);
    void StartGame(const CswData& reply);
    void ActionYesOpenPopUpCoins();
    void ActionNoOpenPopUpCoins();

    ScreenRequest stakeRequest{*this, Waiting::Spinner};

    std::array<ui::Toggle, HIGH_LEVEL> stakes{{{this, "btLow"}, {this, "btNormal"}, {this, "btHigh"}}};
    ui::Widget gridLayout{this, "gridLayout"};
    ui::Widget fairground{this, "fairground"};
    ui::Widget footer{this, "footer"};
    ui::Text title{this, "title"};
    ui::Text labelSelectGame{this, "labelSelectGame"};
    ui::Text textBox{this, "textBox"};
    ui::Text textRuleDeck{this, "textRuleDeck"};
    ui::Text textPlay{this, "textPlay"};
};
