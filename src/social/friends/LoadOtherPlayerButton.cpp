/*
 * Labels the list's last row and routes its press to the friends menu's matching loader. The two
 * Initialize overloads set the state that PressBt later branches on.
 */
#include "social/friends/LoadOtherPlayerButton.h"

#include "foundation/Lang.h"
#include "foundation/menus/UI_Root.h"
#include "social/friends/FriendsPlayerMenu.h"

namespace {

using enum OnlineServices::PLAYER_LIST_TYPE;

/// The first page of all players, which replaces the friends that a search found.
constexpr int kWideSearchSize = 150;

} // namespace

void LoadOtherPlayerButton::Initialize(OnlineServices::PLAYER_LIST_TYPE lastPage) {
    loadOtherRequest = false;
    type = lastPage;
    textButton.SetText(Lang::_L(type == FIRST_SEARCH_FRIENDS ? "SEARCH_FROM_ALL_USERS" : "LOAD_OTHERS"));
}

void LoadOtherPlayerButton::Initialize() {
    loadOtherRequest = true;
    textButton.SetText(Lang::_L("LOAD_OTHERS"));
}

// The request flag is tested first, because Initialize for requests leaves `type` untouched. After
// FIRST_SEARCH_FRIENDS the wide search starts from the beginning, ignoring the last name shown;
// other searches continue in normal pages.
void LoadOtherPlayerButton::PressBt() {
    FriendsPlayerMenu& menu = *UI_Root::Current()->friendsPlayerMenu.Get();
    if (loadOtherRequest)
        menu.LoadOtherRequest();
    else if (type == LOAD_FRIENDS || type == LOAD_OTHER_FRIENDS)
        menu.LoadOtherFriends();
    else if (type == FIRST_SEARCH_FRIENDS)
        menu.SearchFromAllUsers(true, kWideSearchSize);
    else
        menu.SearchFromAllUsers(false, FriendsPlayerMenu::kPageSize);
}
