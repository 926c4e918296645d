// The week's three leaderboards, the player's own place on each, and the time that the week has left.
#pragma once

#include "backend/Fwd.h"
#include "foundation/menus/Menu.h"
#include "foundation/menus/OneShot.h"
#include "social/leaderboards/RowLeaderboards.h"

class LeaderboardsMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr const char* SINGLE_1 = "SINGLE_1";
    static constexpr const char* SINGLE_3 = "SINGLE_3";
    static constexpr const char* COUNTRY = "COUNTRY";

    Q_INVOKABLE void PressBtSelect(const QString& typeList);
    void InitLabelsLangauge() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Board {
        QList<DataRowLeaderboards> rows;
        std::optional<DataRowLeaderboards> own;
    };

    void LoadAllLeaderboards();
    void OnReply(const LogEventResponse& response);
    void DeferredClosePopUpLoading();
    // These three raise BackendError for a reply that lacks a part.
    void ParseResponse(const CswData& reply);
    void CreateDataLeaderboardSingle(const CswData& board, const QString& typeSingle);
    void CreateDataLeaderboardCountry(const CswData& board);

    void ShowLeaderBoards(const QString& idLeaderboard) const;
    void FormatTimer();
    void ShowConnectionError();
    void CallbackPopUpNotConnection() const;

    ui::Text title{this, "title"};
    ui::Toggle btOneCard{this, "btOneCard"};
    ui::Toggle btThreeCard{this, "btThreeCard"};
    ui::Toggle btCountry{this, "btCountry"};
    FillListLeaderboards fillList{this, "fillList"};
    ui::Child<RowLeaderboards> myRow{this, "myRow"};
    ui::Text textTimer{this, "textTimer"};
    ui::Text labelEndTimer{this, "labelEndTimer"};
    ui::Text labelDays{this, "labelDays"};
    ui::Text labelHours{this, "labelHours"};
    ui::Text labelMinutes{this, "labelMinutes"};
    ui::Text labelSeconds{this, "labelSeconds"};

    /// By tab.
    QHash<QString, Board> boards;
    QString activeList;
    bool ready = false;
    int endSeconds = 0;
    /// Holds the loading dialog open and owns the reply, so ending it drops a reply that comes late.
    std::unique_ptr<PendingRequest> request;
};
