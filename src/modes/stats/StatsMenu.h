// The player's own statistics for each kind of game, beside those of their country and of everyone.
#pragma once

#include "foundation/menus/Menu.h"
#include "foundation/records/DataStats.h"
#include "modes/ScreenRequest.h"

// What is on show follows from dataStats and activeList. Change one of them and call ShowStats,
// and the whole tab is redrawn.
class StatsMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT

public:
    using Menu::Menu;

    /// Shows "SINGLE_1", "SINGLE_3" or "MULTIPLAYER".
    Q_INVOKABLE void PressBtSelect(const QString& typeList);
    Q_INVOKABLE void PressBtProfile();

    // Sets both flags, the one beside the name and the one beside the player's bar.
    void SetMyFlag(const QString& country);
    void InitLabelsLangauge() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPlayer();
    void LoadStats();
    void OnStatsReply(const LogEventResponse& response);
    // Runs when the wait is over, unless an answer or the closing of the screen cancels it first.
    void DeferredClosePopUpLoading();
    void ShowError();
    void ShowStats(const QString& idStats);

    // A missing answer is left to this screen, whose own timer reports it.
    ScreenRequest request{*this, Waiting::LoadingDialog, ScreenRequest::Silence::LeftToScreen};
    // Empty from OnEnable until a good answer arrives, and after a failed one.
    DataStats dataStats;
    // Written by PressBtSelect alone, which lets in only the three known ids. OnEnable selects one
    // before the request goes out.
    QString activeList;

    ui::Text title{this, "title"};
    ui::Image imgAvatar{this, "imgAvatar"};
    ui::Image imgFlag{this, "imgFlag"};
    ui::Text playerNickname{this, "playerNickname"};
    ui::Text playerCountry{this, "playerCountry"};
    ui::Text changeProfileBtText{this, "changeProfileBtText"};

    ui::Text labelTimePlayed{this, "labelTimePlayed"};
    ui::Text textTimer{this, "textTimer"};

    ui::Toggle btOneCard{this, "btOneCard"};
    ui::Toggle btThreeCard{this, "btThreeCard"};
    ui::Toggle btMulti{this, "btMulti"};

    ui::Text titleType{this, "titleType"};
    ui::Text labelMaxPt{this, "labelMaxPt"};
    ui::Text textMaxPt{this, "textMaxPt"};
    ui::Text labelGamesPlayed{this, "labelGamesPlayed"};
    ui::Text textGamesPlayed{this, "textGamesPlayed"};
    // Shown on the multiplayer tab only, although its number is filled in for each tab.
    ui::Widget GO_PlyersChallenged{this, "playersChallenged"};
    ui::Text labelOppMulti{this, "labelOppMulti"};
    ui::Text textOppMulti{this, "textOppMulti"};

    ui::Text titleMatchCompleted{this, "titleMatchCompleted"};
    ui::Image imgMainAvatar{this, "imgMainAvatar"};
    ui::Image imgMainFlag{this, "imgMainFlag"};
    // Each shows its value as a bar and as a percentage.
    ui::Slider barPlayer{this, "barPlayer"};
    ui::Slider barCountry{this, "barCountry"};
    // Hidden on the multiplayer tab, which has no global figure.
    ui::Slider barGlobal{this, "barGlobal"};
};
