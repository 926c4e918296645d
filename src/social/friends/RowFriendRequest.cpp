/*
 * Shows one entry of the requests list and sends the player's answer. Both answers go through
 * AwaitAnswer, which registers the outcome before the request leaves and reloads the friends menu
 * on success.
 */
#include "social/friends/RowFriendRequest.h"

#include "foundation/Lang.h"
#include "foundation/menus/OneShot.h"
#include "foundation/menus/UI_Root.h"
#include "social/friends/FriendsPlayerMenu.h"

void RowFriendRequest::Initialize(const DataRequestFriends& data) {
    dataRow = data;
    ShowPlayer(data.idUser, data.displayName, data.idCountry, data.nameAvatar);
    // Any code other than FRIEND_REQUEST is shown as the news of an acceptance, with the answer
    // buttons hidden.
    const bool isRequest = data.notifCode == DataRequestFriends::FRIEND_REQUEST;
    answers.SetActive(isRequest);
    textMessage.SetText(Lang::_L(isRequest ? "BECOME_FRIEND" : "REQUEST_FRIEND_ACCEPTED"));
}

void RowFriendRequest::PressBtAccept() {
    AwaitAnswer(OnlineServices::OnSuccessConfirmFriendRequest, "FRIEND_ACCEPTED");
    OnlineServices::instance->EventConfirmFirendRequest(dataRow.idUser);
}

void RowFriendRequest::PressBtDenied() {
    AwaitAnswer(OnlineServices::OnSuccessDeclineFriendRequest, "FRIEND_DENIED");
    OnlineServices::instance->DeclineFriendRequest(dataRow.idUser);
}

void RowFriendRequest::AwaitAnswer(engine::Event<>& onSuccess, const QString& toastKey) {
    // Captures only the toast's key and finds the menu through UI_Root, so the handler does not
    // touch this row.
    const auto onAnswered = [toastKey] {
        Dialogs::Toast(Lang::_L(toastKey));
        UI_Root::Current()->friendsPlayerMenu->Reload();
    };
    OneShot(this).On(onSuccess, onAnswered).OrShowError(OnlineServices::OnError, "errorNetwork");
}
