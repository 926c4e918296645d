/*
 * Fills a row from a finished match and opens the details for it. The row copies the record once
 * and hands that same copy to the details, so a prize collected there is seen when the row next
 * checks its coin.
 */
#include "social/matches/MatchCompleteRow.h"

#include "foundation/Util.h"
#include "foundation/menus/UI_Root.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "social/matches/DetailsMatchMenu.h"
#include "social/matches/MatchCompleteMenu.h"
#include "social/matches/MatchResult.h"

void MatchCompleteRow::Initialize(const DataChallenge& data) {
    dataRow = std::make_shared<DataChallenge>(data);
    ShowPlayer(data.idOpponent, data.displayName, data.idCountry, data.nameAvatar);
    textResult.SetText(ResultText(data));
    // The tint is taken from a property of the same widget: a won match reads colorWin and writes
    // it to tint.
    imgButton.Set("tint", imgButton.Get(ResultColorProperty(data)));
    textScore.SetText(Util::ConvertCoinsIntToString(data.scorePlayer) + " - " +
                      Util::ConvertCoinsIntToString(data.scoreOpponent));
    CheckShowCoin();
}

void MatchCompleteRow::CheckShowCoin() {
    // OnEnable calls this too, perhaps before Initialize, so dataRow can be null; the coin is then
    // hidden.
    GO_Coin.SetActive(dataRow && HasCoinsToCollect(*dataRow));
}

void MatchCompleteRow::PressButtonDetails() {
    UI_Root& root = *UI_Root::Current();
    if (root.handleTransitions->isTransitioning)
        return;
    HandleAnalytics::SelectContent("Menu", "detailsMatchComplete");
    // Set before the transition, so that the list's OnDisable finds it and keeps the rows.
    MatchCompleteMenu::REFRESH_LIST = false;
    root.detailsMatchMenu->dataMatch = dataRow;
    root.handleTransitions->OpenCloseTransitions(root.detailsMatchMenu, root.currentMenu);
}
