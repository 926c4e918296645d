/*
 * Loads the finished matches each time the menu opens, except on a direct return from a match's
 * details. REFRESH_LIST carries that choice between the classes: a pressed row sets it to false,
 * OnDisable then leaves the rows in place, and the next OnEnable reads it and puts it back to
 * true. The answer to the request either builds the rows or shows an error.
 */
#include "social/matches/MatchCompleteMenu.h"

#include "backend/services/OnlineServicesMulti.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/UserLocalData.h"
#include "foundation/menus/OneShot.h"
#include "foundation/menus/UI_Root.h"
#include "social/lists/PlayerPictures.h"
#include "social/matches/MatchCompleteRow.h"
#include "social/matches/MultiSelectionMenu.h"
#include "themes/navigation/TopMenu.h"

namespace {

constexpr int kListedMatches = 25;

} // namespace

void MatchCompleteMenu::InitLabelsLangauge() {
    title.SetText(Lang::_L("COMPLETED_MATCHES"));
}

void MatchCompleteMenu::OnEnable() {
    Menu::OnEnable();
    // Opening the list counts as having seen the new results. The flag behind the lobby's badge
    // and its saved copy are cleared together, so that they agree.
    MultiSelectionMenu::HAS_NEW_GAME_COMPLETED_MULTI = false;
    UserLocalData::SaveNewGameCompleteMulti("false");
    uiRoot->topMenu->ShowBackButton(true);
    uiRoot->topMenu->ShowMenuButton(true);
    displayName.SetText(CUser::DISPLAY_NAME);
    PlayerPictures::ShowOwn(imgPlayer, imgCountry);

    // The rows are good only for coming straight back: the details can also be left through the store.
    const bool keepsRows = !std::exchange(REFRESH_LIST, true) && uiRoot->detailsMatchMenu.IsOpen();
    // The exchange stands first in the condition, so the flag returns to true whether or not the
    // details are open. With the two swapped, it could stay false and make the next OnDisable keep
    // its rows.
    if (!keepsRows)
        LoadList();
}

void MatchCompleteMenu::OnDisable() {
    // Still true unless a row was pressed to open its details.
    if (REFRESH_LIST)
        ContentList.DestroyAllContentList();
    PendingRequest::CancelAll(*this);
}

void MatchCompleteMenu::LoadList() {
    // Rows kept for the details may still be here when the return was not a direct one.
    // CreateListChallenges only adds, so they would be listed twice.
    ContentList.DestroyAllContentList();
    OneShot(this)
        .On(OnlineServicesMulti::OnSuccessGetChallengeList,
            [this](const QList<DataChallenge>& list, const QString&) { CreateListChallenges(list); })
        .On(OnlineServicesMulti::OnError, &MatchCompleteMenu::OnError);
    OnlineServicesMulti::instance->Get_Challenge_List(OnlineServicesMulti::COMPLETE, kListedMatches, 0);
}

void MatchCompleteMenu::CreateListChallenges(const QList<DataChallenge>& list) {
    for (const DataChallenge& match : list)
        ContentList.Add<MatchCompleteRow>("MatchCompleteRowLayout", match.challengeId)->Initialize(match);
    ContentList.SetEmptyText(Lang::_L("NO_COMPLETED_MATCHES"));
}

void MatchCompleteMenu::OnError() {
    Dialogs::ShowError("popUpErrorPressBtMatchComplete", "ERROR_CONNECTION_MATCH_COMPLETE");
    ContentList.SetEmptyText(Lang::_L("NETWORK_ERROR"));
}
