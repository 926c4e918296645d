// Another player's card: their single games, their matches and their record against the player, with the buttons that
// make or end a friendship and a block. It is made with a DataOtherPlayer, and asks for no statistics itself.
#pragma once

#include "foundation/menus/PopUp.h"
#include "foundation/records/DataOtherPlayer.h"

class PopUpStatsOtherPlayer : public PopUp {
    Q_OBJECT
    QML_ELEMENT
public:
    // The three lists.
    static constexpr auto SINGLE = "SINGLE";
    static constexpr auto MULTIPLAYER = "MULTIPLAYER";
    static constexpr auto HEAD_TO_HEAD = "HEADTOHEAD";

    Q_INVOKABLE void PressBtSelect(const QString& typeList);
    Q_INVOKABLE void PressBtFriend();
    Q_INVOKABLE void PressBtBlock();

    void InitLabelsLangauge() override;

protected:
    void Initialize() override;

private:
    void ShowPlayers();
    void ShowFigures();
    void ShowStats(const QString& idStats);
    void CheckButtonsState();

    void AddFriend();
    void RemoveFriend();
    void BlockedPlayer();
    void UnlockedPlayer();
    /// On success says `toastKey`, lets `change` bring the record up to date, and redraws the buttons.
    void AwaitChange(engine::Event<>& onSuccess, const QString& toastKey, const std::function<void()>& change);
    void ReloadFriendsMenu();

    DataOtherPlayer data;

    ui::Text title{this, "title"};
    ui::Text displayNamePlayer{this, "displayNamePlayer"};
    ui::Image imgOpponentIcon{this, "imgOpponentIcon"};
    ui::Image imgFlagOpponent{this, "imgFlagOpponent"};
    ui::Text displayCoinsPlayer{this, "displayCoinsPlayer"};

    ui::Toggle btOneCard{this, "btSingle"};
    ui::Toggle btThreeCard{this, "btMultiplayer"};
    ui::Toggle btMulti{this, "btHeadToHead"};

    // Each figure is a widget with a `caption` beside its text.
    ui::Widget containerSingleData{this, "containerSingleData"};
    ui::Text label1Card{this, "label1Card"};
    ui::Text displayGamePlayed_1Card{this, "displayGamePlayed_1Card"};
    ui::Text displayGamesCompleted_1Card{this, "displayGamesCompleted_1Card"};
    ui::Text label3Cards{this, "label3Cards"};
    ui::Text displayGamePlayed_3Cards{this, "displayGamePlayed_3Cards"};
    ui::Text displayGamesCompleted_3Cards{this, "displayGamesCompleted_3Cards"};

    ui::Widget containerMultiData{this, "containerMultiData"};
    ui::Text displayGamesPlayed_Multi{this, "displayGamesPlayed_Multi"};
    ui::Text displayPlayersChallenged{this, "displayPlayersChallenged"};
    ui::Text gamesWinned_Multi{this, "gamesWinned_Multi"};

    ui::Widget containerVsData{this, "containerVsData"};
    ui::Text displayGamesPlayedVs{this, "displayGamesPlayedVs"};
    ui::Text labelNoGamesVs{this, "labelNoGamesVs"};
    ui::Widget containerPercPlayers{this, "containerPercPlayers"};
    ui::Text labelNamePlayer{this, "labelNamePlayer"};
    ui::Image imgPlayerIcon{this, "imgPlayerIcon"};
    ui::Image imgPlayerFlag{this, "imgPlayerFlag"};
    ui::Text displayPercPlayer{this, "displayPercPlayer"};
    ui::Text labelNameOpponent{this, "labelNameOpponent"};
    ui::Image imgPlayerOpponentIcon{this, "imgPlayerOpponentIcon"};
    ui::Image imgFlagOpponentIcon{this, "imgFlagOpponentIcon"};
    ui::Text displayPercOpponent{this, "displayPercOpponent"};

    ui::Button AddRemoveFriendButon{this, "btFriend"};
    ui::Button BlockedUnlockedBUtton{this, "btBlock"};
};
