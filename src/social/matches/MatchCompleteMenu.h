// The list of the player's finished matches.
#pragma once

#include "foundation/menus/Menu.h"
#include "social/lists/RowList.h"

struct DataChallenge;

class MatchCompleteMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
public:
    /// False while the rows are kept for the return from a match's details.
    static inline bool REFRESH_LIST = true;

    void InitLabelsLangauge() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadList();
    void CreateListChallenges(const QList<DataChallenge>& list);
    void OnError();

    ui::Text title{this, "title"};
    ui::Text displayName{this, "displayName"};
    ui::Image imgPlayer{this, "imgPlayer"};
    ui::Image imgCountry{this, "imgCountry"};
    RowList ContentList{this, "contentList"};
};
