/*
 * Keeps the list of running matches up to date and leads on to the other match menus. OnEnable
 * subscribes to the pushed events and starts the first load; OnDisable empties the list, cancels
 * what is pending and unsubscribes. Reloads go through RefreshListRunningMatch, where isRefreshing
 * lets one request run at a time, and both of its outcomes clear that flag. When a load ends, the
 * rules text is shown or hidden according to the rows that are there.
 */
#include "social/matches/MultiSelectionMenu.h"

#include "backend/CswRequests.h"
#include "backend/services/HandleMessages.h"
#include "backend/services/OnlineServicesMulti.h"
#include "foundation/Lang.h"
#include "foundation/UserLocalData.h"
#include "foundation/menus/OneShot.h"
#include "foundation/menus/UI_Root.h"
#include "modes/start/GameSelectMenu.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "social/friends/FriendsPlayerMenu.h"
#include "themes/navigation/TopMenu.h"

namespace {

constexpr int kListedMatches = 25;
constexpr double kBadgeDelay = 1;

} // namespace

void MultiSelectionMenu::InitLabelsLangauge() {
    title.SetText(Lang::_L("MULTIPLAYER"));
    labelRandomOponent.SetText(Lang::_L("RANDOM_OPPONENT"));
    labelMatchComplete.SetText(Lang::_L("COMPLETED_MATCHES"));
    labelChallengeFriend.SetText(Lang::_L("CHALLENGE_FRIEND"));
    labelMatchRunning.SetText(Lang::_L("RUNNING_MATCHES"));
    textRules.SetText(Lang::_L("SUBTITLE_MULTIPLAYER"));
}

void MultiSelectionMenu::OnEnable() {
    Menu::OnEnable();
    UpdateRules();
    // Entering the lobby counts as having seen the notice, so the flag and its saved copy are
    // cleared together.
    GameSelectMenu::HAS_MULTI_NOTIF = false;
    UserLocalData::SaveNotifMulti("false");

    HandleMessages::OnRefreshListRunnininMatch.Add(this, &MultiSelectionMenu::OnRefreshListEvent);
    HandleMessages::OnNotifCompleteChallenge.Add(this, &MultiSelectionMenu::UpdateImgCompleteGame);
    // The event only tells of matches completed from now on. This one delayed call also shows what
    // the flag already held when the menu opened.
    Invoke("UpdateImgCompleteGame", kBadgeDelay, &MultiSelectionMenu::UpdateImgCompleteGame);

    uiRoot->topMenu->ShowBackButton(true);
    uiRoot->topMenu->ShowMenuButton(true);
    OnRefreshListEvent();
}

void MultiSelectionMenu::OnDisable() {
    fillList.DestroyAllContentList();
    // The request is cancelled next, so its handlers cannot be relied on to clear this. Left true,
    // it would block every later reload.
    isRefreshing = false;
    PendingRequest::CancelAll(*this);
    HandleMessages::OnRefreshListRunnininMatch.Remove(this);
    HandleMessages::OnNotifCompleteChallenge.Remove(this);
}

void MultiSelectionMenu::OnRefreshListEvent() {
    REFRESH_MATCH_RUNNING_LIST = true;
    RefreshListRunningMatch();
}

void MultiSelectionMenu::RefreshListRunningMatch() {
    // A call during a load starts no second one, and a menu on its way out loads nothing.
    if (!REFRESH_MATCH_RUNNING_LIST || isRefreshing || IsClosing())
        return;
    isRefreshing = true;
    fillList.DestroyAllContentList();

    // Under the matchmaking screen, the spinner would give away the opponent's arrival.
    const bool isCovered = isOpenMenu && uiRoot->currentMenu != this;
    // isCovered holds when the lobby is open but another menu is the current one; the list is then
    // reloaded without a spinner.
    OneShot(this, isCovered ? Waiting::Silently : Waiting::Spinner)
        .On(OnlineServicesMulti::OnSuccessGetChallengeList,
            [this](const QList<DataChallenge>& list, const QString&) { OnSuccessGetChallengesList(list); })
        .On(OnlineServicesMulti::OnError, &MultiSelectionMenu::OnError);
    OnlineServicesMulti::instance->Get_Challenge_List(OnlineServicesMulti::RUNNING, kListedMatches, 0);
}

void MultiSelectionMenu::OnSuccessGetChallengesList(const QList<DataChallenge>& list) {
    isRefreshing = false;
    for (const DataChallenge& challenge : list)
        fillList.AddElement(challenge);
    fillList.SetEmptyText(Lang::_L("NO_RUNNING_MATCHES"));
    // Counts the rows, so it has to come after they are added.
    UpdateRules();
}

void MultiSelectionMenu::OnError() {
    isRefreshing = false;
    Dialogs::ShowError("popUpErrorConnectServer", "ERROR_RECOVERY_MATCH_RUNNING");
    fillList.SetEmptyText(Lang::_L("NETWORK_ERROR"));
    // The rows were destroyed before the request, so after a failure the list is empty and the
    // rules show in portrait.
    UpdateRules();
}

void MultiSelectionMenu::UpdateImgCompleteGame() {
    GO_ImgUpdate.SetActive(HAS_NEW_GAME_COMPLETED_MULTI);
}

void MultiSelectionMenu::UpdateRules() {
    // In portrait with no rows the rules show; a single row or a turn to landscape hides them.
    // UpdateLayout calls this as well, so turning the device is enough to update it.
    GO_Rules.SetActive(currentOrientation == ORIENTATION::PORTRAIT && fillList.NumChild() == 0);
}

void MultiSelectionMenu::PressRandomButton() {
    // Ignores a press made while a transition is running, so a quick second press does not open
    // another menu.
    if (IsTransitioning())
        return;
    if (!CS::Online())
        return Dialogs::ShowError("popUpErrorPressBtRandom", "ERROR_CONNECTION_MULTIPLAYER");
    HandleAnalytics::SelectContent("Menu", "randomMatch");
    // The search menu is created for this press instead of being entered through GoTo. The lobby
    // stays open beneath it and keeps its subscriptions.
    uiRoot->InstantiateMenu(UI_Root::Template_MatchMakingRandomMenu, "MatchMakingRandomMenu", {}, true, false);
}

void MultiSelectionMenu::PressMatchCompleteButton() {
    if (IsTransitioning())
        return;
    if (!CS::Online())
        return Dialogs::ShowError("popUpErrorPressBtMatchComplete", "ERROR_CONNECTION_MATCH_COMPLETE");
    HandleAnalytics::SelectContent("Menu", "matchComplete");
    GoTo(uiRoot->matchCompleteMenu);
}

void MultiSelectionMenu::PressBtChallengeFriend() {
    if (IsTransitioning())
        return;
    // Set before GoTo, so that it is already in place when the friends menu opens.
    uiRoot->friendsPlayerMenu->SetShowDirect(this);
    GoTo(uiRoot->friendsPlayerMenu);
}
