/*
 * Shows a running match by its customState and sends the player's answer to the server. Initialize
 * copies the record and may replace its state, and ShowState then picks the controls to show.
 * After an accepted or declined challenge the row does not change itself: it asks the lobby to
 * reload the list.
 */
#include "social/matches/MatchRunningRow.h"

#include "backend/services/OnlineServicesMulti.h"
#include "foundation/Lang.h"
#include "foundation/menus/OneShot.h"
#include "foundation/menus/UI_Root.h"
#include "social/matches/MultiSelectionMenu.h"

namespace {

constexpr int kLongestOpponentName = 20;

} // namespace

void MatchRunningRow::Initialize(const DataChallenge& data) {
    dataRow = data;
    ShowPlayer(data.idOpponent, data.displayName, data.idCountry, data.nameAvatar, kLongestOpponentName);
    GO_Online.Set("online", data.opponentIsOnline);
    // There is one try, even when it was left without a score.
    if (dataRow.gameStarted)
        dataRow.customState = DataChallenge::WAITING_OPPONENT;
    // Has to follow the change above, since it reads dataRow: a match in state PLAY whose game was
    // started shows the waiting message and no play button.
    ShowState();
}

void MatchRunningRow::ShowState() {
    // A state other than the four tested here hides the play button, the answers and the message
    // alike.
    const QString& state = dataRow.customState;
    textPlay.SetActive(state == DataChallenge::PLAY);
    textPlay.SetText(Lang::_L("PLAY"));
    GO_Accept.SetActive(state == DataChallenge::RECEIVED);
    textAccept.SetActive(state == DataChallenge::RECEIVED);
    textAccept.SetText(Lang::_L("CHALLENGE_RECEIVED"));

    const bool isIssued = state == DataChallenge::ISSUED;
    GO_Message.SetActive(isIssued || state == DataChallenge::WAITING_OPPONENT);
    textmessage.SetText(Lang::_L(isIssued ? "CHALLENGE_ISSUED" : "WAITING_OPPONENT"));
}

void MatchRunningRow::PressBtPlay() {
    UI_Root::OnPressPlayChallengeMulti(dataRow);
}

void MatchRunningRow::PressBtAccept() {
    // The handlers are put in place before the request goes out, so that no answer can come before
    // them.
    AwaitAnswer(OnlineServicesMulti::OnSuccessAcceptChallenge);
    OnlineServicesMulti::instance->AcceptChallenge(dataRow.challengeId);
}

void MatchRunningRow::PressBtDenied() {
    AwaitAnswer(OnlineServicesMulti::OnSuccessDeclineChallenge);
    OnlineServicesMulti::instance->DeclineChallenge(dataRow.challengeId);
}

// Accepting and declining have separate success events, hence the parameter, but share one failure
// event.
void MatchRunningRow::AwaitAnswer(engine::Event<const QString&>& onSuccess) {
    // The success handler captures nothing of the row and goes through the root, because the
    // reload it asks for can destroy this very row.
    OneShot(this)
        .On(onSuccess, [] { UI_Root::Current()->multiSelectionMenu->OnRefreshListEvent(); })
        .OrShowError(OnlineServicesMulti::OnFailAcceptDeclineChallenge, "error");
}
