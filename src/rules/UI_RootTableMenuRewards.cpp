// The table's rewarded videos, and the granting of a power-up that was watched or paid for.
#include "rules/UI_RootTableMenu.h"

#include "backend/CS.h"
#include "backend/CswRequests.h"
#include "backend/services/OnlineServices.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/UserLocalData.h"
#include "foundation/menus/CannotSave.h"
#include "foundation/menus/Dialogs.h"
#include "modes/results/PopUpEndGameSingle.h"
#include "monetisation/adverts/RewardedVideo.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "rules/GameManagerSolitaire.h"
#include "rules/bar/BottomMenu.h"
#include "rules/powerups/HandleMagnetic.h"
#include "rules/powerups/ShuffleMode.h"
#include "table/input/InputGame.h"

namespace {

// The first two name a reward within the app and are compared with typeReward. The last two are
// the codes sent to the server. Its reply uses yet another pair of keys, "MAGNET" and "SHUFFLE".
constexpr auto kMagnet = "Magnetic";
constexpr auto kShuffle = "Shuffle";
constexpr auto kMagnetGood = "MAGNET_PERIOD";
constexpr auto kShuffleGood = "SHUFFLE_PACK";

} // namespace

// typeReward steers both the reporting and the granting later on. The flag is cleared so that an
// earlier video cannot make this one look earned when it closes.
void UI_RootTableMenu::PrepareVideoReward(const QString& type) {
    typeReward = type;
    wasVideoEarned = false;
    RewardedVideo{.type = type,
                  .onEarned = [this] { OnUserEarnedVideoreward(); },
                  .onClose = [this] { OnCloseVideoReward(); },
                  .onFail = [this](const QString& result) { OnFailVideoReward(result); }}
        .Play(this);
}

void UI_RootTableMenu::OnFailVideoReward(const QString& result) {
    ReportVideoResult(result);
    ClosePopUpMinimalLoading();
    // The table and the buttons stay as they are until the error dialog opens: CreatePopUpError()
    // frees the buttons, and closing its notice frees the input.
    Invoke("CreatePopUpError", 0.4, &UI_RootTableMenu::CreatePopUpError);
}

void UI_RootTableMenu::OnCloseVideoReward() {
    // The buttons stay off while the reward is on its way, or the win could be paid twice.
    if (wasVideoEarned)
        return;
    EnableButtonPopUpSingle(true);
    ClosePopUpMinimalLoading();
    InputGame::EnableInput();
}

void UI_RootTableMenu::OnUserEarnedVideoreward() {
    constexpr double kGrantDelay = 3;
    // Sets the flag and tests its old value in one step, so a second call for the same video
    // schedules no second grant.
    if (std::exchange(wasVideoEarned, true))
        return;
    // Power-ups are bought from the server through CallServer(). Any other type, such as "Double",
    // asks for the coin prize instead and keeps the dialog's buttons off until then.
    if (typeReward == kMagnet || typeReward == kShuffle) {
        ReportVideoResult(RewardedVideo::kEarned);
        Invoke("CallServer", kGrantDelay, &UI_RootTableMenu::CallServer);
    } else {
        EnableButtonPopUpSingle(false);
        Invoke("CallEventAdPrompt", kGrantDelay, &UI_RootTableMenu::CallEventAdPrompt);
    }
    // Due at 0.55 seconds, well before the request at 3, so the loading dialog is already up when
    // a reply comes to close it.
    Invoke("OpenDeferredPopUpMinimalLoading", 0.55, [this] { CreatePopUpMinimalLoading(); });
}

void UI_RootTableMenu::ReportVideoResult(const QString& result) const {
    if (typeReward == kMagnet)
        HandleAnalytics::ResultMagneticVideoReward(result);
    else if (typeReward == kShuffle)
        HandleAnalytics::ResultShuffleVideoReward(result);
    else
        HandleAnalytics::ResultDoubleCoinsVideoReward(result);
}

void UI_RootTableMenu::CreatePopUpError() {
    EnableButtonPopUpSingle(true);
    Dialogs::ShowNotice("failVideoReward", Lang::_L("ATTENTION"), Lang::_L("FAIL_VIDEO_REWARD"),
                        {this, [] { InputGame::EnableInput(); }});
}

// Does nothing when the single-player result is not open, so the paths for power-ups can call it
// too.
void UI_RootTableMenu::EnableButtonPopUpSingle(bool active) {
    if (PopUpEndGameSingle* popUp = SingleEndPopUp()) {
        popUp->btGetCoins.SetInteractable(active);
        popUp->btMultiCoins.SetInteractable(active);
    }
}

void UI_RootTableMenu::CallEventAdPrompt() {
    EnableButtonPopUpSingle(false);
    OnlineServices::instance->Event_Get_Prompt("SINGLE", CGlobals::IS_KLONDIKE_1, true,
                                               {this, &UI_RootTableMenu::OnAdPromptReply});
}

// Three outcomes: a success and a missing reply both go on to the coin animation, while any other
// error shows the notice first.
void UI_RootTableMenu::OnAdPromptReply(const LogEventResponse& reply) {
    ClosePopUpMinimalLoading();
    // The server pays only so many videos a day: a refused one pays the win's own coins, once the player has read so.
    // Without an answer the queue keeps the request, and the server pays it when it arrives.
    if (reply.HasErrors() && !ErrorsOf(reply).ContainsKey(BackendComponents::kNoReplyCode)) {
        return Dialogs::ShowNotice("failVideoReward", Lang::_L("ATTENTION"), Lang::_L("FAIL_VIDEO_REWARD"),
                                   {this, [] {
                                        // Looked up when the notice is closed, not when it opens,
                                        // as the result dialog may be gone by then.
                                        if (PopUpEndGameSingle* popUp = SingleEndPopUp())
                                            popUp->AfterRefusedVideoReward();
                                    }});
    }
    Invoke("StartAnimWinCoin", 0.3, &UI_RootTableMenu::StartAnimWinCoin);
}

void UI_RootTableMenu::StartAnimWinCoin() {
    if (PopUpEndGameSingle* popUp = SingleEndPopUp())
        popUp->AfterOnUserVideoReward();
}

// Clearing the flag matters for the reply: with it set, a "NOT_ALLOWED" would be taken for the
// daily limit on videos and not for a failed purchase.
void UI_RootTableMenu::OnPurchase(const QString& type) {
    typeReward = type;
    wasVideoEarned = false;
    type == kShuffle ? HandleAnalytics::SuccessPurchaseShuffleCoins() : HandleAnalytics::SuccessPurchaseMagnetCoins();
    Invoke("CallServer", 1.5, &UI_RootTableMenu::CallServer);
}

// Both a watched video and a payment with coins end up here, so typeReward must be set before the
// delayed call runs.
void UI_RootTableMenu::CallServer() {
    if (!CS::Online()) {
        ShowNetworkError();
        return;
    }
    const QString shortCode = typeReward == kMagnet ? kMagnetGood : typeReward == kShuffle ? kShuffleGood : "";
    // The callback keeps its own copy of the code, so the reply is judged by what was requested
    // even if typeReward has changed in the meantime.
    CswBuyVirtualGoodsRequest()
        .SetShortCode(shortCode)
        .SetCurrencyType(1)
        .SetQuantity(1)
        .SetMaxResponseTimeInMillis(Constants::TIMEOUT_REQUEST)
        .SendOrFail(this, [this, shortCode](const BackendTypedResponse& reply) { OnPowerUpReply(reply, shortCode); });
}

void UI_RootTableMenu::OnPowerUpReply(const BackendTypedResponse& reply, const QString& shortCode) {
    // Must come before the general error check below, which would catch this reply as well and
    // report a network error.
    if (wasVideoEarned && ErrorsOf(reply).ContainsKey("NOT_ALLOWED")) {
        // The server pays only so many videos a day.
        ClosePopUpMinimalLoading();
        return CreatePopUpError();
    }
    const CswData powerUps = ScriptDataOf(reply).ObjectOrEmpty("powerUps");
    // A reply without errors still fails if it lacks the power-up that was requested. After a
    // request for MAGNET_PERIOD, a reply holding just "SHUFFLE" shows the network error and stores
    // nothing.
    if (reply.HasErrors() || !powerUps.ContainsKey(shortCode == kMagnetGood ? "MAGNET" : "SHUFFLE")) {
        ShowNetworkError();
        return;
    }
    // Whatever the reply contains is stored, not just what was requested, so buying a magnet can
    // also refresh the number of shuffles. Each value goes to the running session and to the local
    // data.
    if (powerUps.ContainsKey("MAGNET")) {
        CUser::DATA_EXPIRE_MAGNETIC = powerUps.GetString("MAGNET");
        UserLocalData::SaveDateExpireMagnetic(CUser::DATA_EXPIRE_MAGNETIC);
    }
    if (powerUps.ContainsKey("SHUFFLE")) {
        CUser::NUMBER_SHUFFLE = QString::number(powerUps.IntOr("SHUFFLE", 0));
        UserLocalData::SaveNumberShuffle(CUser::NUMBER_SHUFFLE);
        bottomMenu->ShowShuffleCount();
    }

    ClosePopUpMinimalLoading();
    // The magnet starts when its success dialog is closed, in CallbackPopUpMagneticSuccess(). The
    // shuffle has no dialog and starts at once, after the bar has shown the new count.
    if (shortCode == kMagnetGood) {
        Dialogs::Show("SuccessMagnetPurchase",
                      {Lang::_L("PURCHASE_SUCCESS_MAGNET", LMarker{"[%n]", Constants::MAGNETIC_DAY_PURCHASE}),
                       Lang::_L("CONGRATULATIONS"), Lang::_L("CLOSE"), [this] { CallbackPopUpMagneticSuccess(); }});
    } else {
        InputGame::EnableInput();
        gameManager->shuffleMode->ButtonShuffle();
    }
}

void UI_RootTableMenu::CallbackPopUpMagneticSuccess() {
    Dialogs::Close("SuccessMagnetPurchase");
    InputGame::EnableInput();
    gameManager->handleMagnetic->MagneticActivationBt();
}

void UI_RootTableMenu::ShowNetworkError() {
    ClosePopUpMinimalLoading();
    // The offer switched the table off, and nothing else would switch it on again. The dialog holds it meanwhile.
    InputGame::EnableInput();
    // When CannotSave takes the error, a second dialog would be one too many; the loading dialog
    // is closed and the input is on by then.
    if (CannotSave::TakesTheErrorOfACall())
        return;
    Dialogs::Show("NetworkError", {Lang::_L("NETWORK_ERROR"), Lang::_L("ATTENTION"), Lang::_L("CLOSE"), nullptr});
}
