// The calendar's play button: fetching the day's deal, and the lock with its countdown and its video.
#include "modes/daily/DayChallengeMenu.h"

#include "backend/CswRequests.h"
#include "engine/Scenes.h"
#include "foundation/CGlobals.h"
#include "foundation/Lang.h"
#include "foundation/Util.h"
#include "foundation/menus/UI_Root.h"
#include "foundation/records/DataPopUpLoading.h"
#include "foundation/records/DataPopUpLockDay.h"
#include "modes/daily/DayCalendar.h"
#include "modes/daily/PopUpLockDay.h"
#include "monetisation/adverts/HandleAds.h"
#include "monetisation/adverts/RewardedVideo.h"
#include "monetisation/adverts/VideoReward.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "table/DataSeq.h"

namespace {

constexpr int kDealTimeoutMillis = 8000;
// The name ties the repeating tick to its cancellation: ShowLock schedules under it, and ShowLock,
// UpdatePopUpCountdown and AnswerLock cancel by it.
constexpr auto kCountdown = "UpdatePopUpCountdown";
constexpr double kFirstTickDelay = 0.2;
constexpr double kVideoErrorDelay = 0.4;
// CreatePopUpLockDay opens the unlocked dialog under this id and CallbackOkResetTimer closes it by
// the same one, so the two must stay equal.
constexpr auto kUnlockedId = "resetTimerSuccess";

} // namespace

// Also runs without a press: OnTimerReset and CallbackOkResetTimer call it to ask for the deal
// again. The empty choice is ruled out first, because SlotOf needs the number of a real day.
void DayChallengeMenu::PressButtonPlay() {
    if (selectDay == kNoDay)
        return Dialogs::ShowError("popUpErrorBeforeSelectDay", "SELECT_BEFORE_DAY");
    if (SlotOf(selectDay.toInt()).completed != 0)
        return Dialogs::ShowError("popUpErrorJustCompletedDay", "CHALLENGE_DAY_ALREADY_COMPLETED");
    HandleAnalytics::PressBtPlayChallengeDay();
    GetSeequenceFromServer(QString::number(currentTime.year), QString::number(currentTime.month), selectDay);
}

void DayChallengeMenu::GetSeequenceFromServer(const QString& year, const QString& month, const QString& day) {
    if (!CS::Online())
        return Dialogs::ShowError("popUpErrorConnectionDaySequence", "ERROR_DAY_CHALLENGE");
    // The answer arrives later, in OnSequenceReply. OPTION_CARDS is "1" when typeCards is 1 and
    // "3" for every other value; StartDay makes the same comparison for IS_KLONDIKE_1, so a change
    // to one has to be made to both.
    request.Send(CswLogEventRequest()
                     .SetEventKey(Constants::SHORTCODE_SEND_SEQUENCE_DAY_TO_CLIENT)
                     .SetEventAttribute("YEAR", year)
                     .SetEventAttribute("MONTH", month)
                     .SetEventAttribute("DAY", day)
                     .SetEventAttribute("OPTION_CARDS", QString(typeCards == 1 ? "1" : "3"))
                     .SetEventAttribute("TYPE_GAME", ZR::ToString(ZR::TypeGame::CHALLENGE_DAY))
                     .SetMaxResponseTimeInMillis(kDealTimeoutMillis),
                 {this, &DayChallengeMenu::OnSequenceReply});
}

// Errors are looked at before the content, and "locked" before "cards", so a reply that carries
// both shows the lock and starts nothing. A reply with neither key counts as an error too.
void DayChallengeMenu::OnSequenceReply(const LogEventResponse& response) {
    const CswData reply = ScriptDataOf(response);
    if (response.HasErrors())
        ShowServerError("popUpErrorDayNotValid");
    else if (reply.ContainsKey("locked"))
        ShowLock(reply);
    else if (reply.ContainsKey("cards"))
        StartDay(reply);
    else
        ShowServerError("popUpErrorMissingCards");
}

// Hands the deal to the table through static fields, which is why they are all written before the
// scene is loaded. A reply without an id or a level still starts the game, with kNone and -1 in
// their place.
void DayChallengeMenu::StartDay(const CswData& reply) {
    DataSeq::deckOfCardsString = reply.GetString("cards");
    DataSeq::idSeq = reply.StringOr("id", DataSeq::kNone);
    DataSeq::levelSeq = reply.IntOr("level", -1);
    DataSeq::idDay = idDaySeq;
    CGlobals::TYPE_GAME = ZR::TypeGame::CHALLENGE_DAY;
    CGlobals::IS_KLONDIKE_1 = typeCards == 1;
    engine::LoadScene(Constants::TABLE_SCENE);
}

void DayChallengeMenu::ShowLock(const CswData& reply) {
    // Both times come from the reply, so the device's clock plays no part. With a countdown of
    // 5000 and a utcNow of 4400, 600 remain; a moment already past gives 0 and not a negative
    // time.
    timeWaiting = static_cast<int>(std::max<qint64>(reply.LongOr("countdown", 0) - reply.LongOr("utcNow", 0), 0));
    const DataPopUpLockDay lock(
        DataPopUpLockDay::TYPE::LOCK, [this] { ActionYesPopUpCountdown(); }, [this] { ActionNoPopUpCountdown(); });
    // The cast yields null when the created menu is of another class, hence the checks before each
    // use of popUpCountdown.
    popUpCountdown = dynamic_cast<PopUpLockDay*>(CreatePopUpLockDay(lock, "PopUpCountdown"));
    // The dialog tells the time left from its first frame, not only from the first tick.
    if (popUpCountdown)
        popUpCountdown->timer.SetText(Util::FormatTimeGame(timeWaiting));
    // A lock can be shown again after an earlier one. Without this, two ticks could run side by
    // side and the time would fall twice as fast.
    CancelInvoke(kCountdown);
    InvokeRepeating(kCountdown, kFirstTickDelay, 1, &DayChallengeMenu::UpdatePopUpCountdown);
}

Menu* DayChallengeMenu::CreatePopUpLockDay(const DataPopUpLockDay& data, const QString& id) {
    return uiRoot->CreatePopUp(UI_Root::TemplatePopUpLockDay, id, data);
}

// From 1 the tick goes to 0, shows it and stops itself. It also stops when there is no dialog to
// write to. Reaching zero neither closes the dialog nor asks for the deal; that is left to the
// player.
void DayChallengeMenu::UpdatePopUpCountdown() {
    timeWaiting = std::max(timeWaiting - 1, 0);
    if (popUpCountdown)
        popUpCountdown->timer.SetText(Util::FormatTimeGame(timeWaiting));
    if (!popUpCountdown || timeWaiting == 0)
        CancelInvoke(kCountdown);
}

// The tick ends before the dialog closes, so that no later one writes to a dialog on its way out.
void DayChallengeMenu::AnswerLock(const QString& answer) {
    CancelInvoke(kCountdown);
    HandleAnalytics::PopUpLockDay(answer);
    if (popUpCountdown)
        popUpCountdown->ClosePopUp();
}

// The lock dialog is closed before anything is checked, so a player who turns out to be offline
// sees the error alone and must press play again to get the lock back.
void DayChallengeMenu::ActionYesPopUpCountdown() {
    AnswerLock("Yes");
    if (!HandleAds::instance)
        return;
    if (!CS::Online())
        return Dialogs::ShowError("serverErrorVideoReward");
    uiRoot->OpenPopUpLoading({.msg = Lang::_L("LOADING_VIDEO")}, true);
    // The loading dialog covers the wait until the video opens. A failure may come before that, so
    // OnFailVideoReward closes it as well.
    RewardedVideo{.type = VideoReward::DAY_CHALLENGE,
                  .onOpen = [this] { uiRoot->ClosePopUpLoading(); },
                  .onEarned = [this] { OnUserEarnedVideoreward(); },
                  .onFail = [this](const QString& result) { OnFailVideoReward(result); }}
        .Play(this);
}

void DayChallengeMenu::OnFailVideoReward(const QString& result) {
    HandleAnalytics::ResultLockVideoReward(result);
    uiRoot->ClosePopUpLoading();
    Invoke("CreatePopUpError", kVideoErrorDelay, [] { Dialogs::ShowError("failVideoReward", "FAIL_VIDEO_REWARD"); });
}

// Watching the video unlocks nothing on the device. The server is asked to reset the timer, and
// OnTimerReset acts on its answer.
void DayChallengeMenu::OnUserEarnedVideoreward() {
    HandleAnalytics::ResultLockVideoReward(RewardedVideo::kEarned);
    request.Send(Constants::SHORTCODE_RESET_TIMER_DAY_CHALLENGE, {this, &DayChallengeMenu::OnTimerReset});
}

void DayChallengeMenu::OnTimerReset(const LogEventResponse& response) {
    // The server pays only so many videos a day, and lifts a lock only once.
    if (ErrorsOf(response).ContainsKey("NOT_ALLOWED"))
        return Dialogs::ShowError("failVideoReward", "FAIL_VIDEO_REWARD");
    // NOT_ALLOWED has to be tested above, since this branch would take it as well. After any other
    // error the deal is simply requested again, and the server's reply tells whether the day is
    // still locked.
    if (response.HasErrors())
        return PressButtonPlay();
    CreatePopUpLockDay({DataPopUpLockDay::TYPE::UNLOCK, [this] { CallbackOkResetTimer(); }}, kUnlockedId);
}

// The unlocking is not taken for granted: the whole request runs again, and its reply decides
// between the game and another lock.
void DayChallengeMenu::CallbackOkResetTimer() {
    Dialogs::Close(kUnlockedId);
    PressButtonPlay();
}
