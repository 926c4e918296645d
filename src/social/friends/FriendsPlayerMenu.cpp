/*
 * Shows friends and friend requests on two tabs, with a search on the friends tab, and loads the
 * lists page by page. Two flags say which list is stale: pressing a tab fetches its list only if
 * the flag is up. Each request registers its handlers before it calls `OnlineServices`; the type
 * that comes with a list of players then decides which rows go before the new ones are added. The
 * last row holds the starting point of the next page, so rows must stay until that request has
 * read them.
 */
#include "social/friends/FriendsPlayerMenu.h"

#include "backend/services/HandleMessages.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/UserLocalData.h"
#include "foundation/menus/OneShot.h"
#include "foundation/menus/UI_Root.h"
#include "themes/navigation/TopMenu.h"

namespace {

constexpr int kShortestSearch = 3;
constexpr double kFillDelay = 0.1;
// The delayed call is started and cancelled under this one name, so both places must use it.
constexpr auto kReloadAfterNews = "PressBtRequest";
constexpr double kReloadAfterNewsDelay = 2;

// The server does not count a search's results, so another page is offered until the list is this long.
constexpr int kMostFriendsFound = 1000;
constexpr int kMostFoundAtFirst = 10000;
constexpr int kMostFound = 100000;

} // namespace

void FriendsPlayerMenu::InitLabelsLangauge() {
    title.SetText(Lang::_L("FRIENDS"));
    // Stands at zero until the first page of friends or an answer about requests brings the real
    // total.
    ShowFriendCount(0);
    imgBtRequest.SetText(Lang::_L("REQUEST"));
    ifSearch.SetPlaceholder(Lang::_L("SEARCH_USERS"));
    shareText.SetText(Lang::_L("TEXT_BANNER_SHARE", LMarker{"[%n]", Constants::COINS_REWARD_SHARE}).toUpper());
}

void FriendsPlayerMenu::OnEnable() {
    Menu::OnEnable();
    HandleMessages::OnCheckNotifFriends.Add(this, &FriendsPlayerMenu::OnCheckNotifFriends);
    uiRoot->topMenu->ShowMenuButton(true);
    uiRoot->topMenu->ShowBackButton(true);
    if (CUser::AVATAR)
        playerAvatarOnShareBt.SetSprite(CUser::AVATAR);
    // `OnDisable` emptied both lists. Without the flags, `PressBtFriends` would find nothing to
    // fetch and leave the tab empty, so they go up first.
    MarkListsStale();
    PressBtFriends();
}

void FriendsPlayerMenu::OnDisable() {
    HandleMessages::OnCheckNotifFriends.Remove(this);
    // Delayed calls and awaited answers are dropped before the lists are emptied, so that they do
    // not fill a closed menu.
    CancelInvoke();
    PendingRequest::CancelAll(*this);
    fillListUser.DestroyAllContentList();
    fillListRequest.DestroyAllContentList();
}

void FriendsPlayerMenu::MarkListsStale() {
    REFRESH_FRIENDS_LIST = true;
    REFRESH_REQUEST_LIST = true;
}

void FriendsPlayerMenu::Reload() {
    MarkListsStale();
    if (IsOnFriendsTab())
        PressBtFriends();
    else
        PressBtRequest();
}

void FriendsPlayerMenu::PressBtFriends() {
    // The reload that news asked for while the requests were shown is dropped: the player has chosen the friends.
    CancelInvoke(kReloadAfterNews);
    SelectTab(true);
    GO_Notif.SetActive(HAS_NOTIFICATIONS);
    LoadFriendsOnOpen();
}

void FriendsPlayerMenu::PressBtRequest() {
    SelectTab(false);
    LoadRequestFirst();
}

void FriendsPlayerMenu::SelectTab(bool isFriendsTab) {
    imgBtFriends.SetOn(isFriendsTab);
    imgBtRequest.SetOn(!isFriendsTab);
    GO_Search.SetActive(isFriendsTab);
    fillListUser.SetActive(isFriendsTab);
    fillListRequest.SetActive(!isFriendsTab);
    // A search does not survive a change of tab; the button searches again instead of clearing.
    ResetSearch();
}

void FriendsPlayerMenu::ShowFriendCount(int totalFriends) {
    imgBtFriends.SetText(Lang::_L("FRIENDS") + QString(" (%1)").arg(totalFriends));
}

void FriendsPlayerMenu::OnCheckNotifFriends() {
    GO_Notif.SetActive(true);
    MarkListsStale();
    // On the friends tab the flags are enough, as the requests are fetched when their tab is
    // pressed. On the requests tab nothing would trigger that, so a reload is scheduled.
    if (!IsOnFriendsTab())
        Invoke(kReloadAfterNews, kReloadAfterNewsDelay, &FriendsPlayerMenu::PressBtRequest);
}

// One button does two jobs. While `enableSearch` is true it starts a search; afterwards it clears
// the search and brings the friends back.
void FriendsPlayerMenu::PressBtSearch() {
    if (!enableSearch) {
        ResetSearch();
        REFRESH_FRIENDS_LIST = true;
        return LoadFriendsOnOpen();
    }
    strSearch = ifSearch.GetText();
    // Two characters are refused and three are enough. The return comes before the field is
    // locked, so the player can go on typing.
    if (strSearch.size() < kShortestSearch)
        return Dialogs::ShowError("errorStringNull", "ERROR_SEARCH");
    UpdateImageSearch(false);
    AwaitPlayers();
    OnlineServices::instance->GetSearchFirst(kPageSize, strSearch);
}

void FriendsPlayerMenu::ResetSearch() {
    strSearch.clear();
    ifSearch.SetText({});
    UpdateImageSearch(true);
}

// `enable` means that a new search can be typed, not that one is running. The field stays locked
// during a search, so it keeps showing the text in `strSearch` that later pages ask for.
void FriendsPlayerMenu::UpdateImageSearch(bool enable) {
    enableSearch = enable;
    ifSearch.SetInteractable(enable);
    btSearch.Set("clears", !enable);
}

void FriendsPlayerMenu::LoadFriendsOnOpen() {
    if (!REFRESH_FRIENDS_LIST)
        return;
    fillListUser.DestroyAllContentList();
    AwaitPlayers();
    OnlineServices::instance->GetFriendsFirst(kPageSize);
}

void FriendsPlayerMenu::LoadOtherFriends() {
    AwaitPlayers();
    OnlineServices::instance->GetOtherFriends(kPageSize, fillListUser.LastPlayer().lastInteraction);
}

// With `ignoreDisplayName` the search starts without a last name, for when the rows shown are not
// an earlier page of the same results.
void FriendsPlayerMenu::SearchFromAllUsers(bool ignoreDisplayName, int limit) {
    AwaitPlayers();
    const QString lastName = ignoreDisplayName ? QString() : fillListUser.LastPlayer().displayName;
    OnlineServices::instance->GetSearchFromAllUsers(limit, strSearch, lastName);
}

// Serves every request for players, since the answer carries its own list type.
void FriendsPlayerMenu::AwaitPlayers() {
    OneShot(this)
        .On(OnlineServices::OnSuccessGetPlayerList, &FriendsPlayerMenu::OnSuccessLoad)
        .On(OnlineServices::OnError, &FriendsPlayerMenu::OnErrorLoad);
}

void FriendsPlayerMenu::OnSuccessLoad(const DataResponsePlayerList& data, ListType type) {
    // `precType` is replaced on each answer, so the previous type has to be taken out here, before
    // the switch needs it.
    const bool followsFriendsFound = std::exchange(precType, type) == ListType::FIRST_SEARCH_FRIENDS;
    // The results of a search must not stand in for the friends when their tab is next pressed.
    REFRESH_FRIENDS_LIST = type != ListType::LOAD_FRIENDS && type != ListType::LOAD_OTHER_FRIENDS;

    switch (type) {
    case ListType::LOAD_FRIENDS:
        ShowFriendCount(data.totalFriends);
        return AddPlayers(data.list, data.totalFriends, type);
    case ListType::LOAD_OTHER_FRIENDS:
        // The old button goes first, or it would be counted among the players when `AddPlayers`
        // compares the rows with the total.
        fillListUser.RemoveLastElement();
        return StartCoroutine(UpdateListUser(data.list, data.totalFriends, type));
    case ListType::FIRST_SEARCH_FRIENDS:
        fillListUser.DestroyAllContentList();
        return StartCoroutine(UpdateListUser(data.list, kMostFriendsFound, type));
    case ListType::FIRST_SEARCH_NO_FRIENDS:
        fillListUser.DestroyAllContentList();
        if (data.list.isEmpty())
            Dialogs::Toast(Lang::_L("NO_USERS_FOUND"));
        return StartCoroutine(UpdateListUser(data.list, kMostFoundAtFirst, type));
    case ListType::LOAD_OTHER_NO_FRIENDS:
        // After a search among friends, the rows shown are friends and all of them give way to the
        // users found. Otherwise this is a further page, and only the button above it goes.
        if (followsFriendsFound)
            fillListUser.DestroyAllContentList();
        else
            fillListUser.RemoveLastElement();
        return StartCoroutine(UpdateListUser(data.list, kMostFound, type));
    }
}

// The list is taken by value because the answer it came from may be gone once the delay is over.
engine::Routine FriendsPlayerMenu::UpdateListUser(QList<DataFriendUser> userList, int total, ListType type) {
    co_await engine::Seconds{kFillDelay};
    AddPlayers(userList, total, type);
}

// With 25 friends and 20 rows shown, 20 is below 25 and the button is added; five more rows make
// 25 and no button follows.
void FriendsPlayerMenu::AddPlayers(const QList<DataFriendUser>& userList, int total, ListType type) {
    for (const DataFriendUser& player : userList)
        fillListUser.AddElement(player);
    // An empty page ends the list, whatever the total says.
    if (!userList.isEmpty() && fillListUser.NumChild() < total)
        fillListUser.AddEndElement(type);
    // `enableSearch` is true when no search is active, so an empty list then means no friends
    // rather than no matches.
    fillListUser.SetEmptyText(Lang::_L(enableSearch ? "NO_FRIENDS" : "NO_USERS_FOUND"));
}

void FriendsPlayerMenu::LoadRequestFirst() {
    if (!REFRESH_REQUEST_LIST)
        return;
    fillListRequest.DestroyAllContentList();
    LoadRequests({});
}

void FriendsPlayerMenu::LoadOtherRequest() {
    LoadRequests(fillListRequest.LastRequest().created);
}

void FriendsPlayerMenu::LoadRequests(const QString& created) {
    OneShot(this)
        .On(OnlineServices::OnSuccessGetNotifList, &FriendsPlayerMenu::OnSuccessLoadRequest)
        .On(OnlineServices::OnError, &FriendsPlayerMenu::OnErrorLoad);
    OnlineServices::instance->EventGetNotifList(kPageSize, created);
}

void FriendsPlayerMenu::OnSuccessLoadRequest(const QList<DataRequestFriends>& list, const QString& created,
                                             int totalFriends) {
    // The requests are now in front of the player, so the notification mark goes out here, on
    // screen and in the saved data.
    REFRESH_REQUEST_LIST = false;
    ShowFriendCount(totalFriends);
    GO_Notif.SetActive(false);
    HAS_NOTIFICATIONS = false;
    UserLocalData::SaveNotifFriends("False");

    // An empty `created` means the first page: the list was emptied before the request, so there
    // is no button to remove.
    if (created.isEmpty())
        return AddRequests(list);
    fillListRequest.RemoveLastElement();
    StartCoroutine(UpdateListRequest(list));
}

engine::Routine FriendsPlayerMenu::UpdateListRequest(QList<DataRequestFriends> list) {
    co_await engine::Seconds{kFillDelay};
    AddRequests(list);
}

void FriendsPlayerMenu::AddRequests(const QList<DataRequestFriends>& list) {
    for (const DataRequestFriends& request : list)
        fillListRequest.AddElement(request);
    // No total limits the requests, so even a page of three gets a button. If pressing it brings
    // an empty page, the button is removed and none replaces it.
    if (!list.isEmpty())
        fillListRequest.AddEndElement();
    fillListRequest.SetEmptyText(Lang::_L("NO_FRIEND_REQUESTS"));
}

// Serves both lists and is not told which one failed, so both are marked stale and the next press
// of either tab tries again.
void FriendsPlayerMenu::OnErrorLoad() {
    Dialogs::ShowError("popUpErrorLoadFriends");
    MarkListsStale();
    fillListUser.SetEmptyText(Lang::_L("NETWORK_ERROR"));
    fillListRequest.SetEmptyText(Lang::_L("NETWORK_ERROR"));
}
