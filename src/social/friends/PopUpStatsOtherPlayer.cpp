/*
 * Fills the card from a copied DataOtherPlayer, then keeps its buttons in step with the relation
 * between the two players. Each button press picks an action from the flags in `data`, registers
 * the outcome through AwaitChange and only then sends the request. On success the flag changes
 * first and CheckButtonsState redraws from it, so `data` is the one source for what the buttons
 * say and do. Removing or blocking a player also reloads the friends menu if it is open.
 */
#include "social/friends/PopUpStatsOtherPlayer.h"

#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/Util.h"
#include "foundation/menus/OneShot.h"
#include "foundation/menus/UI_Root.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "social/friends/FriendsPlayerMenu.h"
#include "social/friends/RelationError.h"
#include "social/lists/PlayerPictures.h"

namespace {

constexpr int kLongestName = 20;

// The relation flags are optional; one without a value counts as false.
bool IsSet(std::optional<bool> flag) {
    return flag.value_or(false);
}

void ShowCount(const ui::Text& figure, const QString& captionKey, int count) {
    figure.Set("caption", Lang::_L(captionKey));
    figure.SetText(Util::ConvertCoinsIntToString(count));
}

// Lets ShowCount set the caption and the formatted number, then appends the sign to that text, so
// 45 becomes "45 %".
void ShowPercentage(const ui::Text& figure, const QString& captionKey, int percentage) {
    ShowCount(figure, captionKey, percentage);
    figure.SetText(figure.GetText() + " %");
}

/// The layout has a look for each action, under the key of its text.
void ShowAction(const ui::Button& button, const QString& key, bool isInteractable) {
    button.Set("state", key);
    button.SetText(Lang::_L(key));
    button.SetInteractable(isInteractable);
}

// A refusal caused by a block gets its own dialog; any other error is shown as a network error.
void OnError(const QString& errorMessage) {
    if (!ShowBlockedError(errorMessage))
        Dialogs::ShowNotice("ErrorPopUp", {}, Lang::_L("NETWORK_ERROR"));
}

} // namespace

void PopUpStatsOtherPlayer::Initialize() {
    PopUp::Initialize();
    // The record is copied, so later changes to the flags are made in this popup's own `data`.
    // Without a record the defaults of `data` are shown.
    if (const auto* record = DataRuntime<DataOtherPlayer>())
        data = *record;
    ShowPlayers();
    ShowFigures();
    // The card opens on the record between the two when there is one: 3 games select HEAD_TO_HEAD,
    // while 0 or a negative count selects SINGLE.
    ShowStats(data.gamesPlayedVs > 0 ? HEAD_TO_HEAD : SINGLE);
    CheckButtonsState();
    HandleAnalytics::ViewStatsOtherPlayer();
}

void PopUpStatsOtherPlayer::InitLabelsLangauge() {
    title.SetText(Lang::_L("PLAYER_STATS"));
    btOneCard.SetText(Lang::_L("SINGLE_PLAYER"));
    btThreeCard.SetText(Lang::_L("MULTIPLAYER"));
    btMulti.SetText(Lang::_L("OUR_CHALLENGE"));
    label1Card.SetText(Lang::_L("1_CARD"));
    label3Cards.SetText(Lang::_L("3_CARDS"));
    labelNoGamesVs.SetText(Lang::_L("NO_GAMES_PLAYED_VS", LMarker{"[%nameUser]", data.displayName}));
}

void PopUpStatsOtherPlayer::ShowPlayers() {
    displayNamePlayer.SetText(data.displayName);
    displayCoinsPlayer.SetText(Util::ConvertCoinsIntToString(data.playerCoins));
    PlayerPictures::ShowOther(data.nameAvatar, data.idCountry, imgOpponentIcon, imgFlagOpponent);

    // Only the names in the head-to-head comparison are cut; the heading above shows the
    // opponent's name in full.
    labelNamePlayer.SetText(Util::CutOffString(CUser::DISPLAY_NAME, kLongestName));
    PlayerPictures::ShowOwn(imgPlayerIcon, imgPlayerFlag);
    labelNameOpponent.SetText(Util::CutOffString(data.displayName, kLongestName));
    PlayerPictures::ShowOther(data.nameAvatar, data.idCountry, imgPlayerOpponentIcon, imgFlagOpponentIcon);
}

void PopUpStatsOtherPlayer::ShowFigures() {
    ShowCount(displayGamePlayed_1Card, "GAMES_PLAYED_STATS", data.gamePlayed_1);
    ShowPercentage(displayGamesCompleted_1Card, "MATCH_COMPLETED_STATS", data.gamesCompleted_1);
    ShowCount(displayGamePlayed_3Cards, "GAMES_PLAYED_STATS", data.gamePlayed_3);
    ShowPercentage(displayGamesCompleted_3Cards, "MATCH_COMPLETED_STATS", data.gamesCompleted_3);

    ShowCount(displayGamesPlayed_Multi, "GAMES_PLAYED_STATS", data.gamePlayed_Multi);
    ShowCount(displayPlayersChallenged, "OPPONENTS_STATS", data.playersChallenged_Multi);
    ShowPercentage(gamesWinned_Multi, "MATCH_WON_STATS", data.percOpponentMulti);

    // A negative count is shown as 0, so -1 reads the same as no games at all.
    ShowCount(displayGamesPlayedVs, "GAMES_PLAYED_STATS", std::max(0, data.gamesPlayedVs));
    ShowPercentage(displayPercPlayer, "PERC_WIN", data.percPlayer);
    ShowPercentage(displayPercOpponent, "PERC_WIN", data.percOpponentVS);
    // These two conditions are opposites, so either the percentages or the "no games" text is
    // visible, never both.
    containerPercPlayers.SetActive(data.gamesPlayedVs > 0);
    labelNoGamesVs.SetActive(data.gamesPlayedVs <= 0);
}

// The layout passes the list's name as a string. An unknown one is ignored here, since ShowStats
// would match none of the three and hide them all.
void PopUpStatsOtherPlayer::PressBtSelect(const QString& typeList) {
    if (typeList == SINGLE || typeList == MULTIPLAYER || typeList == HEAD_TO_HEAD)
        ShowStats(typeList);
}

// Sets all three tabs and lists on each call, so choosing one also switches off the one shown
// before.
void PopUpStatsOtherPlayer::ShowStats(const QString& idStats) {
    const auto select = [&](const char* id, const ui::Toggle& tab, const ui::Widget& list) {
        tab.SetOn(idStats == id);
        list.SetActive(idStats == id);
    };
    select(SINGLE, btOneCard, containerSingleData);
    select(MULTIPLAYER, btThreeCard, containerMultiData);
    select(HEAD_TO_HEAD, btMulti, containerVsData);
}

void PopUpStatsOtherPlayer::CheckButtonsState() {
    // The block is read first because it overrides the other two flags. With a block set, the
    // friend button ends up as a disabled "ADD_FRIEND", whatever the record said about friendship
    // or a pending request.
    const bool isBlocked = IsSet(data.isBlocked);
    // A block ends both a friendship and a request for one.
    if (isBlocked)
        data.isFriend = data.isPending = false;

    // A pending request takes precedence over friendship and disables the button, which keeps
    // PressBtFriend from sending a second request.
    if (IsSet(data.isPending))
        ShowAction(AddRemoveFriendButon, "WAITING", false);
    else
        ShowAction(AddRemoveFriendButon, IsSet(data.isFriend) ? "REMOVE_FRIEND" : "ADD_FRIEND", !isBlocked);
    ShowAction(BlockedUnlockedBUtton, isBlocked ? "UNLOCK" : "LOCK", true);
}

void PopUpStatsOtherPlayer::PressBtFriend() {
    if (IsSet(data.isFriend))
        RemoveFriend();
    else
        AddFriend();
}

void PopUpStatsOtherPlayer::PressBtBlock() {
    if (IsSet(data.isBlocked))
        UnlockedPlayer();
    else
        BlockedPlayer();
}

void PopUpStatsOtherPlayer::AddFriend() {
    // Success only marks the request as pending, which turns the button into a disabled "WAITING".
    // `isFriend` stays as it was.
    AwaitChange(OnlineServices::OnSuccessFriendRequest, "SENT_REQUEST", [this] { data.isPending = true; });
    OnlineServices::instance->EventFriendRequest(data.idOpponent);
}

void PopUpStatsOtherPlayer::RemoveFriend() {
    // Once `isFriend` is false, the redraw offers "ADD_FRIEND" again.
    AwaitChange(OnlineServices::OnSuccessRemoveFriend, "PLAYER_REMOVED", [this] {
        data.isFriend = false;
        ReloadFriendsMenu();
    });
    OnlineServices::instance->RemoveFriendRequest(data.idOpponent);
}

void PopUpStatsOtherPlayer::BlockedPlayer() {
    // Only `isBlocked` is set here; CheckButtonsState, which runs right after, clears the
    // friendship and the pending request.
    AwaitChange(OnlineServices::OnSuccessBlockUser, "PLAYER_LOCK", [this] {
        data.isBlocked = true;
        ReloadFriendsMenu();
    });
    OnlineServices::instance->BlockUserRequest(data.idOpponent);
}

void PopUpStatsOtherPlayer::UnlockedPlayer() {
    // Friendship does not come back with the unblocking: CheckButtonsState cleared it, so the
    // friend button becomes an enabled "ADD_FRIEND".
    AwaitChange(OnlineServices::OnSuccessUnBlockUser, "PLAYER_UNLOCK", [this] { data.isBlocked = false; });
    OnlineServices::instance->UnBlockUserRequest(data.idOpponent);
}

void PopUpStatsOtherPlayer::AwaitChange(engine::Event<>& onSuccess, const QString& toastKey,
                                        const std::function<void()>& change) {
    // Captured by value, since `toastKey` and `change` are references to arguments that may be
    // gone when the answer arrives. `change` must run before CheckButtonsState, which draws from
    // the flags it sets.
    const auto onChanged = [=, this] {
        Dialogs::Toast(Lang::_L(toastKey));
        change();
        CheckButtonsState();
    };
    OneShot(this).On(onSuccess, onChanged).On(OnlineServices::OnError, OnError);
}

void PopUpStatsOtherPlayer::ReloadFriendsMenu() {
    if (uiRoot->friendsPlayerMenu.IsOpen())
        uiRoot->friendsPlayerMenu->Reload();
}
