/*
 * Builds the statistics list one striped row at a time.
 */
#include "developer/deals/FillListStatsSeqs.h"

void RawList::Initialize(const DealStatistics& deal) {
    setObjectName(deal.id);
    idText.SetText(deal.id);
    totText_3.SetText(deal.tot3);
    percWonText_3.SetText(deal.percWon3 + '%');
    totText_1.SetText(deal.tot1);
    percWonText_1.SetText(deal.percWon1 + '%');
}

void FillListStatsSeqs::AddElement(const DealStatistics& deal) {
    auto* row = ui::Instantiate<RawList>("RawListLayout", Item());
    row->Initialize(deal);
    // The old count is tested: the first row, at 0, is dark and the second, at 1, is not.
    row->SetBackground(rowCount++ % 2 == 0);
}

void FillListStatsSeqs::DestroyAllContentList() {
    DestroyChildren();
    // A refilled list starts with a dark row again.
    rowCount = 0;
}
