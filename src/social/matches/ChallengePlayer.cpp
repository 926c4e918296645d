/*
 * Sends a challenge and turns its outcome into a toast or a dialog. A match known to be running is
 * refused at once; otherwise one-shot handlers are attached before the request goes out.
 */
#include "social/matches/ChallengePlayer.h"

#include "backend/services/OnlineServicesMulti.h"
#include "foundation/Lang.h"
#include "foundation/menus/OneShot.h"

namespace {

using Multi = OnlineServicesMulti;

void ShowGameInProgress(const QString& idPopUp, const QString& name) {
    Dialogs::ShowNotice(idPopUp, Lang::_L("ATTENTION"), Lang::_L("GAME_IN_PROGRESS", LMarker{"[%nameUser]", name}));
}

void ShowRefusal(const QString& error, const QString& name) {
    // An opponent with too many challenges is shown to the player as a game in progress.
    if (error == Multi::ERROR_GAME_IN_PROGRESS || error == Multi::ERROR_OPP_MAX_CHALLENGES)
        ShowGameInProgress("error", name);
    else
        Dialogs::ShowError("error", error == Multi::ERROR_MAX_CHALLENGES ? "ERROR_MAX_CHALLENGES" : "NETWORK_ERROR");
}

} // namespace

void ChallengePlayer::Send(QObject* owner, const std::function<void()>& onIssued) const {
    if (gameInProgress)
        return ShowGameInProgress("popGameInProgress", displayName);

    // The handlers copy the callback and the name, since this object may be a temporary that is
    // gone before the reply.
    const auto onSuccess = [onIssued] {
        Dialogs::Toast(Lang::_L("CHALLENGE_ISSUED"));
        onIssued();
    };
    OneShot(owner)
        .On(Multi::OnSuccessChallengePlayer, onSuccess)
        .On(Multi::OnErrorChallengePlayer, [name = displayName](const QString& error) { ShowRefusal(error, name); });
    Multi::instance->CreateChallengeVs_Player(idOpponent, botPlayerNum);
}
