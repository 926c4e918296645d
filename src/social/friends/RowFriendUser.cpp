/*
 * Draws a player's row and lets its one button either challenge a friend or send a friend request.
 * `dataRow.isFriend` decides both the caption and the action, so the two agree.
 */
#include "social/friends/RowFriendUser.h"

#include "foundation/Lang.h"
#include "foundation/menus/OneShot.h"
#include "foundation/menus/UI_Root.h"
#include "social/friends/RelationError.h"
#include "social/matches/ChallengePlayer.h"
#include "social/matches/MultiSelectionMenu.h"

namespace {

void OnSuccessChallengePlayer() {
    UI_Root& root = *UI_Root::Current();
    // The way back is set before the transition starts, so that the matches menu returns to the
    // friends menu.
    root.multiSelectionMenu->SetShowDirect(root.friendsPlayerMenu);
    root.handleTransitions->OpenCloseTransitions(root.multiSelectionMenu, root.friendsPlayerMenu);
}

void OnFail(const QString& error) {
    if (!ShowBlockedError(error))
        Dialogs::ShowError("errorNetwork");
}

} // namespace

void RowFriendUser::Initialize(const DataFriendUser& data) {
    dataRow = data;
    ShowPlayer(data.idUser, data.displayName, data.idCountry, data.nameAvatar);
    GO_Online.Set("online", data.isOnline);
    GO_Online.SetActive(data.isFriend);
    button.SetText(Lang::_L(data.isFriend ? "LAUNCH_CHALLENGE" : "ADD"));
    button.Set("challenges", data.isFriend);
    // A friend can always be challenged. Anyone else can be asked only while `hasInvited` is
    // false, so an invited non-friend gets a disabled "ADD".
    button.SetInteractable(data.isFriend || !data.hasInvited);
}

void RowFriendUser::PressButton() {
    if (dataRow.isFriend)
        Challenge();
    else
        AddFriends();
}

void RowFriendUser::Challenge() {
    ChallengePlayer{
        .idOpponent = dataRow.idUser, .displayName = dataRow.displayName, .gameInProgress = dataRow.gameInProgress}
        .Send(this, OnSuccessChallengePlayer);
}

void RowFriendUser::AddFriends() {
    OneShot(this)
        .On(OnlineServices::OnSuccessFriendRequest, &RowFriendUser::OnSuccessAddFriendRequest)
        .On(OnlineServices::OnError, OnFail);
    OnlineServices::instance->EventFriendRequest(dataRow.idUser);
}

void RowFriendUser::OnSuccessAddFriendRequest() {
    Dialogs::Toast(Lang::_L("SENT_REQUEST"));
    // Leaves the button as Initialize draws it for an invited player, so this row cannot send the
    // request twice.
    button.SetInteractable(false);
}
