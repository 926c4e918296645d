// The list of how players fare with each prepared deal.
#pragma once

#include "engine/ui/Handles.h"

/// Games played and the percentage won, in draw three and in draw one.
struct DealStatistics {
    QString id;
    QString tot3;
    QString percWon3;
    QString tot1;
    QString percWon1;
};

/// One row.
class RawList : public ui::Element {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const DealStatistics& deal);
    void SetBackground(bool isDark) { background.Set("dark", isDark); }

private:
    ui::Text idText{this, "idText"};
    ui::Text totText_3{this, "totText_3"};
    ui::Text percWonText_3{this, "percWonText_3"};
    ui::Text totText_1{this, "totText_1"};
    ui::Text percWonText_1{this, "percWonText_1"};
    ui::Widget background{this, "background"};
};

/// The widget that stacks the rows, and grows with them.
class FillListStatsSeqs : public ui::Widget {
public:
    using Widget::Widget;

    void AddElement(const DealStatistics& deal);
    void DestroyAllContentList();

private:
    int rowCount = 0;
};
