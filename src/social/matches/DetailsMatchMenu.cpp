/*
 * Shows the players, result and prize of one match, read from dataMatch, which must be set before
 * the menu is enabled. One button collects the prize and another asks for a rematch, which is
 * offered only when there is nothing left to collect. Collecting goes from the server request to
 * OnCollected, which marks the match and starts the coin animation. A rematch goes through
 * ChallengePlayer and, once issued, leads on to another menu.
 */
#include "social/matches/DetailsMatchMenu.h"

#include "backend/CswRequests.h"
#include "foundation/CUser.h"
#include "foundation/Util.h"
#include "foundation/menus/OneShot.h"
#include "foundation/menus/UI_Root.h"
#include "modes/daily/ChallengeCalendar.h"
#include "modes/results/PiggyRain.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "social/lists/PlayerPictures.h"
#include "social/matches/ChallengePlayer.h"
#include "social/matches/MatchCompleteMenu.h"
#include "social/matches/MatchResult.h"
#include "themes/navigation/TopMenu.h"

namespace {

constexpr int kLongestName = 20;
constexpr int kCollectTimeoutMillis = 8000;
constexpr double kCoinRainDelay = 0.4;
constexpr double kRematchButtonDelay = 2;
// Names the delayed call, so that OnDisable can cancel the one that OnCollected starts.
constexpr auto kShowRematchButton = "ActiveButtonMatch";

QString DateText(qint64 millis) {
    const QDate date = Util::ConvertFromEpochDate(millis).date();
    const QString month = ChallengeCalendar::getMonthStringFromNumber(date.month());
    // The day has no leading zero and the month is in capitals, so the fifth of a month starts
    // with 5, not 05.
    return QString("%1 %2 %3").arg(date.day()).arg(month.toUpper()).arg(date.year());
}

void ShowCollectError() {
    Dialogs::ShowError("errorCollectCoins", "ERROR_COLLECT_COINS_MULTI");
}

} // namespace

void DetailsMatchMenu::InitLabelsLangauge() {
    title.SetText(Lang::_L("MATCH_DETAILS"));
    labelPointsPlayer.SetText(Lang::_L("POINTS"));
    labelPointsOpponents.SetText(Lang::_L("POINTS"));
    labelDate.SetText(Lang::_L("DATE_GAME"));
    GO_ButtonCollect.SetText(Lang::_L("COLLECT_COINS"));
    GO_ButtonRematch.SetText(Lang::_L("CHALLENGE_AGAIN"));
    buttonOpponentStats.SetText(Lang::_L("PLAYER_STATS"));
}

void DetailsMatchMenu::OnEnable() {
    Menu::OnEnable();
    uiRoot->topMenu->ShowMenuButton(false);
    uiRoot->topMenu->ShowBackButton(true);
    ShowPlayers();
    ShowResult();
    ShowPrize();
}

void DetailsMatchMenu::OnDisable() {
    // A late call could show the rematch button on a match opened afterwards, whose coins are
    // still to be collected.
    CancelInvoke(kShowRematchButton);
    PendingRequest::CancelAll(*this);
}

void DetailsMatchMenu::UpdateLayout(ORIENTATION orientation) {
    footer.SetActive(orientation == ORIENTATION::PORTRAIT);
}

void DetailsMatchMenu::ShowPlayers() {
    PlayerPictures::ShowOwn(imgPlayer, imgFlagPlayer);
    displayNamePlayer.SetText(Util::CutOffString(CUser::DISPLAY_NAME, kLongestName));
    scorePlayer.SetText(Util::ConvertCoinsIntToString(dataMatch->scorePlayer));

    PlayerPictures::ShowOther(dataMatch->nameAvatar, dataMatch->idCountry, imgOpponent, imgFlagOpponent);
    displayNameOpponent.SetText(Util::CutOffString(dataMatch->displayName, kLongestName));
    scoreOpponent.SetText(Util::ConvertCoinsIntToString(dataMatch->scoreOpponent));
}

void DetailsMatchMenu::ShowResult() {
    // ResultColorProperty names a property of the image itself, so the colours are kept with the
    // image and only the choice is made here.
    imgResult.Set("color", imgResult.Get(ResultColorProperty(*dataMatch)));
    labelResult.SetText(ResultText(*dataMatch));
    crownPlayer.SetActive(IsWon(*dataMatch));
    crownOpponent.SetActive(IsLost(*dataMatch));
    dateText.SetText(DateText(dataMatch->dateMatch));
}

void DetailsMatchMenu::ShowPrize() {
    prize.SetActive(IsWon(*dataMatch));
    ShowPrizeText();
    GO_ButtonCollect.SetActive(HasCoinsToCollect(*dataMatch));
    // An earlier press may have left the button disabled, if OnDisable cancelled the request
    // before its reply.
    GO_ButtonCollect.SetInteractable(true);
    GO_ButtonRematch.SetActive(!HasCoinsToCollect(*dataMatch));
}

void DetailsMatchMenu::ShowPrizeText() {
    // The wording depends on coinsCollected, so this runs again when the coin animation ends.
    textCoinsGain.SetText(Lang::_L(dataMatch->coinsCollected ? "COINS_GAIN" : "COINS_GAIN_1",
                                   LMarker{"[%coins]", Constants::COINS_MULTIPLAYER}));
}

void DetailsMatchMenu::PressBtCollectCoins() {
    if (!CS::Online())
        return ShowCollectError();
    // Disabled until the reply, so that a second press cannot send the request twice.
    GO_ButtonCollect.SetInteractable(false);
    uiRoot->OpenPopUpConnection();
    // The callback keeps its own copy of the match pointer, so the reply marks the match it was
    // asked for even if dataMatch has changed by then.
    CswLogEventRequest()
        .SetEventKey(Constants::SHORTCODE_COLLECT_CHALL_COINS)
        .SetEventAttribute("challengeInstanceId", dataMatch->challengeId)
        .SetMaxResponseTimeInMillis(kCollectTimeoutMillis)
        .SendOrFail(this, [this, match = dataMatch](const LogEventResponse& response) {
            uiRoot->ClosePopUpLoading();
            // Enabled again for either outcome, so that a failed collection can be tried again.
            GO_ButtonCollect.SetInteractable(true);
            if (response.HasErrors())
                ShowCollectError();
            else
                OnCollected(*match);
        });
}

void DetailsMatchMenu::OnCollected(DataChallenge& match) {
    // Set before the animation, because ShowPrizeText picks its wording from this flag at the end.
    match.coinsCollected = true;
    GO_ButtonCollect.SetActive(false);
    Invoke("StartAnimWinCoin", kCoinRainDelay, &DetailsMatchMenu::StartAnimWinCoin);
    // The coins start at 0.4 seconds and this button appears at 2, so they have 1.6 seconds to
    // themselves.
    Invoke(kShowRematchButton, kRematchButtonDelay, [this] { GO_ButtonRematch.SetActive(true); });
}

void DetailsMatchMenu::StartAnimWinCoin() {
    PiggyRain rain{.gain = Constants::COINS_MULTIPLAYER.toInt()};
    rain.showPiggy = [this](int coins) { coinsBar->SetTextPiggy(coins); };
    rain.coins.onLaunch = [this] { coinsBar->ThrowCoinIntoPiggy(*imgCoins.Item()); };
    rain.coins.onEnd = [this] { ShowPrizeText(); };
    rain.Start(*this);
}

void DetailsMatchMenu::PressBtChallenge() {
    HandleAnalytics::PressBtChallengeAgain();
    ChallengePlayer{.idOpponent = dataMatch->idOpponent,
                    .displayName = dataMatch->displayName,
                    .botPlayerNum = dataMatch->botPlayerNum,
                    .gameInProgress = dataMatch->gameInProgress}
        .Send(this, [this] { OnRematchIssued(); });
}

void DetailsMatchMenu::OnRematchIssued() {
    MatchCompleteMenu::REFRESH_LIST = true;
    uiRoot->handleTransitions->OpenCloseTransitions(uiRoot->multiSelectionMenu, this);
}

void DetailsMatchMenu::CreatePopUpPlayerStats() {
    uiRoot->CreateOtherPlayerStatsMenu(dataMatch->idOpponent);
}
