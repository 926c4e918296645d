/*
 * Fetches the player's statistics when the screen opens and shows one tab of them at a time.
 * OnEnable clears the figures, selects the draw-one tab and sends the request, and OnStatsReply
 * stores the answer and redraws the tab that is active by then. The request and the give-up timer
 * run side by side: an answer cancels the timer, the timer cancels the request, and leaving the
 * screen cancels both.
 */
#include "modes/stats/StatsMenu.h"

#include "backend/CS.h"
#include "backend/CswData.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/menus/UI_Root.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "themes/navigation/TopMenu.h"

namespace {

constexpr auto kDrawOne = "SINGLE_1";
constexpr auto kDrawThree = "SINGLE_3";
constexpr auto kMultiplayer = "MULTIPLAYER";

constexpr auto kErrorId = "PopUpErrorConnectionStats";
constexpr auto kGiveUpWaiting = "DeferredClosePopUpLoading";
/// From the showing. The request layer's own time-out comes earlier and is left to this.
constexpr double kLongestWait = 22;

/// The figures of one tab.
struct Figures {
    QString titleKey;
    QString highScore;
    QString games;
    QString playerPercent;
    QString countryPercent;
    QString globalPercent;
};

Figures FiguresOf(const DataStats& stats, const QString& idStats) {
    if (idStats == kDrawOne)
        return {"1_CARD",
                stats.playerHighScore_C1,
                stats.playerGames_C1,
                stats.playerComplPerc_C1,
                stats.countryComplPerc_C1,
                stats.globalComplPerc_C1};
    if (idStats == kDrawThree)
        return {"3_CARDS",
                stats.playerHighScore_C3,
                stats.playerGames_C3,
                stats.playerComplPerc_C3,
                stats.countryComplPerc_C3,
                stats.globalComplPerc_C3};
    // Any id other than the two draw modes ends here. There is no global figure for multiplayer,
    // so "0" fills its place and ShowStats hides that bar.
    return {"MULTIPLAYER",
            stats.playerHighScore_Multi,
            stats.playerGames_Multi,
            stats.playerWonPerc_Multi,
            stats.countryWonPerc_Multi,
            "0"};
}

void ShowPercentage(const ui::Slider& bar, const QString& percent) {
    bar.Set("text", percent + '%');
    // A text of "45" fills the bar to 0.45. toInt gives 0 for a text that is empty or not a whole
    // number, so the bar is then empty.
    bar.SetValue(percent.toInt() / 100.0);
}

void CallbackPopUpNotConnection() {
    // Must be the id under which ShowError opened the dialog.
    GoBackAndCloseDialog(kErrorId);
}

} // namespace

void StatsMenu::InitLabelsLangauge() {
    title.SetText(Lang::_L("HOME_STATS"));
    changeProfileBtText.SetText(Lang::_L("CHANGE_PROFILE"));
    labelTimePlayed.SetText(Lang::_L("TIME_PLAYED"));
    textTimer.Set("units", QStringList{Lang::_L("DAYS"), Lang::_L("HOURS"), Lang::_L("MINUTES"), Lang::_L("SECONDS")});
    btOneCard.SetText(Lang::_L("1_CARD"));
    btThreeCard.SetText(Lang::_L("3_CARDS"));
    btMulti.SetText(Lang::_L("MULTIPLAYER"));
    labelMaxPt.SetText(Lang::_L("MAX_POINTS_STATS"));
    labelGamesPlayed.SetText(Lang::_L("GAMES_PLAYED_STATS"));
    labelOppMulti.SetText(Lang::_L("OPPONENTS_STATS"));
}

void StatsMenu::OnEnable() {
    Menu::OnEnable();
    uiRoot->topMenu->ShowBackButton(true);
    uiRoot->topMenu->backButton.SetInteractable(true);
    uiRoot->topMenu->ShowMenuButton(true);
    ShowPlayer();
    // Cleared before the tab is drawn, or the figures of the last visit would stand there until
    // the answer comes.
    dataStats = {};
    PressBtSelect(kDrawOne);
    LoadStats();
}

void StatsMenu::OnDisable() {
    // Left running, the timer would raise the error dialog over whatever screen came next.
    CancelInvoke(kGiveUpWaiting);
    request.Cancel();
}

void StatsMenu::ShowPlayer() {
    playerNickname.SetText(CUser::DISPLAY_NAME);
    // A country without a name keeps the text that was there.
    if (const QString country = Lang::_Country(CUser::COUNTRY.toLower()); !country.isEmpty())
        playerCountry.SetText(country.toUpper());
    SetMyFlag(CUser::COUNTRY);
    if (!CUser::AVATAR)
        return;
    imgAvatar.SetSprite(CUser::AVATAR);
    imgMainAvatar.SetSprite(CUser::AVATAR);
}

void StatsMenu::SetMyFlag(const QString& country) {
    UI_Root::SetTextureFlags(country, imgFlag);
    UI_Root::SetTextureFlags(country, imgMainFlag);
}

void StatsMenu::LoadStats() {
    // Offline, neither the timer nor the request is started.
    if (!CS::Online())
        return ShowError();
    // Started before the request is sent, so that OnStatsReply finds a timer to cancel however
    // soon the answer comes.
    Invoke(kGiveUpWaiting, kLongestWait, &StatsMenu::DeferredClosePopUpLoading);
    request.Send(Constants::SHORTCODE_GET_STATS, {this, &StatsMenu::OnStatsReply});
}

void StatsMenu::OnStatsReply(const LogEventResponse& response) {
    // Comes before the checks, because a failed answer must stop the timer too. Otherwise the
    // error would be shown a second time.
    CancelInvoke(kGiveUpWaiting);
    const CswData reply = ScriptDataOf(response);
    // An answer without "stats" counts as failed, and the figures stay empty.
    if (response.HasErrors() || !reply.GetCswData("stats").HasData())
        return ShowError();
    dataStats = DataStats(reply);
    // The player may have changed tabs during the wait, so the active one is drawn, not the one
    // the screen opened with.
    ShowStats(activeList);
}

/// No answer at all. Zero figures would pass for the player's own, so the player is told as for a failed answer.
void StatsMenu::DeferredClosePopUpLoading() {
    request.Cancel();
    ShowError();
}

void StatsMenu::ShowError() {
    CreatePopUpGeneric(
        {Lang::_L("ERROR_NETWORK_STATS"), Lang::_L("ATTENTION"), Lang::_L("OK"), CallbackPopUpNotConnection}, kErrorId);
}

void StatsMenu::PressBtSelect(const QString& typeList) {
    // An unknown id keeps the present tab, which is then simply drawn again.
    if (typeList == kDrawOne || typeList == kDrawThree || typeList == kMultiplayer)
        activeList = typeList;
    // All three toggles are set from activeList, so that exactly one is on after any press.
    btOneCard.SetOn(activeList == kDrawOne);
    btThreeCard.SetOn(activeList == kDrawThree);
    btMulti.SetOn(activeList == kMultiplayer);
    ShowStats(activeList);
}

void StatsMenu::ShowStats(const QString& idStats) {
    const bool isMultiplayer = idStats == kMultiplayer;
    const Figures figures = FiguresOf(dataStats, idStats);
    // The time played and the opponents come straight from dataStats, as they do not depend on the
    // tab.
    textTimer.SetText(dataStats.timePlayed);
    titleType.SetText(Lang::_L(figures.titleKey));
    textMaxPt.SetText(figures.highScore);
    textGamesPlayed.SetText(figures.games);
    textOppMulti.SetText(dataStats.playerOpps_Multi);
    GO_PlyersChallenged.SetActive(isMultiplayer);

    titleMatchCompleted.SetText(Lang::_L(isMultiplayer ? "MATCH_WON_STATS" : "MATCH_COMPLETED_STATS"));
    ShowPercentage(barPlayer, figures.playerPercent);
    ShowPercentage(barCountry, figures.countryPercent);
    ShowPercentage(barGlobal, figures.globalPercent);
    barGlobal.SetActive(!isMultiplayer);
}

void StatsMenu::PressBtProfile() {
    if (IsTransitioning())
        return;
    HandleAnalytics::SelectContent("Menu", "profile");
    GoTo(uiRoot->profileMenu);
}
