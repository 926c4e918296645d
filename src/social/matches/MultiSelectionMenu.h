// The lobby: the player's running matches, and the ways to a random opponent, to a friend and to the finished matches.
// It is also the road by which everything on the real-time channel enters the game.
#pragma once

#include "foundation/menus/Menu.h"
#include "social/matches/FillListMatchRunning.h"

class MultiSelectionMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The badge on the way to the finished matches.
    static inline bool HAS_NEW_GAME_COMPLETED_MULTI = false;
    static inline bool REFRESH_MATCH_RUNNING_LIST = true;
    /// The matchmaking lobby that the channel last spoke of.
    static inline QString lobbyId;

    /// Takes over the real-time channel for the rest of the process. The handlers are static, so they need no screen
    /// and go on working at the table.
    static void AttachToChannel();

    /// Reloads the running matches, unless that is already under way.
    void RefreshListRunningMatch();
    void OnRefreshListEvent();

    Q_INVOKABLE void PressRandomButton();
    Q_INVOKABLE void PressMatchCompleteButton();
    Q_INVOKABLE void PressBtChallengeFriend();

    void InitLabelsLangauge() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateLayout(ORIENTATION) override { UpdateRules(); }

private:
    static void OnLobbyCallback(const QString& json);
    static void OnEventCallback(const QString& json);

    void OnSuccessGetChallengesList(const QList<DataChallenge>& list);
    void OnError();
    void UpdateImgCompleteGame();
    void UpdateRules();

    bool isRefreshing = false;

    ui::Text title{this, "title"};
    ui::Text labelRandomOponent{this, "labelRandomOponent"};
    ui::Text labelMatchComplete{this, "labelMatchComplete"};
    ui::Text labelChallengeFriend{this, "labelChallengeFriend"};
    ui::Text labelMatchRunning{this, "labelMatchRunning"};
    ui::Text textRules{this, "textRules"};
    ui::Widget GO_Rules{this, "rules"};
    ui::Widget GO_ImgUpdate{this, "imgUpdate"};
    FillListMatchRunning fillList{this, "fillList"};
};
