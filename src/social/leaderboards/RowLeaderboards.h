// One place of a leaderboard, and the list that holds such rows.
#pragma once

#include "foundation/records/DataRowLeaderboards.h"
#include "social/lists/RowList.h"

// Binds its parts by name and has Initialize fill them all from one record, for a row in the list
// as well as for the player's own row.
class RowLeaderboards : public ui::Element {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const DataRowLeaderboards& data) const;

private:
    ui::Text textPos{this, "textPos"};
    ui::Text textUsername{this, "textUsername"};
    ui::Text textPoints{this, "textPoints"};
    ui::Image imgFlag{this, "imgFlag"};
    ui::Widget imgTrand{this, "imgTrand"};
};

class FillListLeaderboards : public RowList {
public:
    using RowList::RowList;

    // Makes the row and fills it at once, so a caller passes only the data.
    void AddElement(const DataRowLeaderboards& data) const;
};
