/*
 * Turns one record into the texts, flag and trend of a row, and appends such rows to the list.
 */
#include "social/leaderboards/RowLeaderboards.h"

#include "foundation/Lang.h"
#include "foundation/Util.h"
#include "foundation/menus/UI_Root.h"

void RowLeaderboards::Initialize(const DataRowLeaderboards& data) const {
    textPos.SetText(Util::InserThousandInToString(data.position));
    // A country's row holds only a code in username, so its title is looked up by the lowered code
    // and put in capitals.
    textUsername.SetText(data.isCountryLeaderboard ? Lang::_Country(data.country.toLower()).toUpper() : data.username);
    textPoints.SetText(Util::InserThousandInToString(data.points));
    UI_Root::SetTextureFlags(data.country, imgFlag);
    imgTrand.Set("trend", data.trand);
}

void FillListLeaderboards::AddElement(const DataRowLeaderboards& data) const {
    Add<RowLeaderboards>("RowLeaderboardsLayout", data.username)->Initialize(data);
}
