/*
 * Loads the challenge calendar from the server, shows one month at a time in a fixed set of slots
 * and keeps track of the selected day. Enabling the screen empties it and sends the request; a
 * sound reply fills `months`, shows the first and selects today, while a failure opens a dialog
 * that leads back. A press on a slot comes in through the static event of DayCalendar. Slots are
 * found through the offset of the month on show, so `currentTime` and the selection must change in
 * the right order.
 */
#include "modes/daily/DayChallengeMenu.h"

#include "backend/CswRequests.h"
#include "backend/connection/OnlineManager.h"
#include "engine/Resources.h"
#include "foundation/CGlobals.h"
#include "foundation/Lang.h"
#include "foundation/menus/UI_Root.h"
#include "modes/daily/DayCalendar.h"
#include "modes/daily/StarLevel.h"
#include "themes/navigation/TopMenu.h"

namespace {

constexpr auto kConnectErrorId = "popUpErrorConnectChallengeDays";
constexpr int kLongestMonth = 31;

void CallbackPopUpNoConnection() {
    GoBackAndCloseDialog(kConnectErrorId);
}

} // namespace

void DayChallengeMenu::Initialize() {
    Menu::Initialize();
    // The slots are made once and reused for each month. Their position in `days` is their place
    // in the grid, on which SlotOf relies.
    for (int i = 0; i < max_day_slots; ++i) {
        days.append(ui::Instantiate<DayCalendar>("DayCalendarLayout", calendarContainer.Item()));
        days.last()->setObjectName("Slot" + QString::number(i));
    }
}

void DayChallengeMenu::InitLabelsLangauge() {
    title.SetText(Lang::_L("DAY_CHALLENGE"));
    barMonthReward->UpdateTopText(Lang::_L("TOP_MONTH_BAR"));
    barDayReward->UpdateTopText(Lang::_L("TOP_DAY_BAR"));
    monthCompleteGraph->SetTopText(Lang::_L("TOP_COMPLETE_BAR"));
    labelLevel.SetText(Lang::_L("CHALLENGE_LEVEL"));
    labelPercStats.SetText(Lang::_L("STATS_DAY_CHALLENGE"));
    labelNoDay.SetText(Lang::_L("SELECT_BEFORE_DAY"));
    labelPlay.SetText(Lang::_L("PLAY"));

    QStringList names;
    // Monday comes first, to match the offset that ChallengeCalendar computes.
    for (const char* key : {"MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY", "SUNDAY"})
        names.append(Lang::_L(key));
    weekdays.Set("names", names);
}

void DayChallengeMenu::OnEnable() {
    Menu::OnEnable();
    uiRoot->topMenu->ShowMenuButton(true);
    uiRoot->topMenu->ShowBackButton(true);

    ClearSelection();
    months.clear();
    indexShowMonth = 0;
    for (DayCalendar* slot : days)
        slot->Hide();
    textMonth.SetText({});
    btPreviousMonth.SetInteractable(false);
    btNextMonth.SetInteractable(false);
    SetCircleGraph(0);
    SetBarGraph(0, kLongestMonth);
    barMonthReward->UpdateTextCoins(Constants::COINS_MONTH_COMPLETE.toInt());

    // The event is static and outlives this screen's visit, so OnDisable removes the listener
    // again.
    DayCalendar::OnSelectDay.Add(this, &DayChallengeMenu::OnPressButtonEvtListener);
    ConnectServer();
}

void DayChallengeMenu::OnDisable() {
    request.Cancel();
    DayCalendar::OnSelectDay.Remove(this);
    CGlobals::SHOW_POP_MESSAGE = true;
}

void DayChallengeMenu::ConnectServer() {
    if (!CS::Online())
        return OnFailConnectServer(Lang::_L("ERROR_DAY_CHALLENGE"));
    const auto onReply = [this](const LogEventResponse& response) {
        if (response.HasErrors())
            return OnFailConnectServer(Lang::_L("ERROR_DAY_CHALLENGE"));
        OnSuccessConnectServer(ScriptDataOf(response));
    };
    request.Send(Constants::SHORTCODE_CONNECT_CHALLENGE_DAYS, {this, onReply});
}

void DayChallengeMenu::OnSuccessConnectServer(const CswData& reply) {
    // A missing field reads as 0, which makes the date invalid and leads to the error below.
    const QDate date(reply.IntOr("currentYear", 0), reply.IntOr("currentMonth", 0), reply.IntOr("currentDay", 0));
    if (!date.isValid() || !ReadMonths(reply)) {
        // ReadMonths appends as it goes, so a failure can leave some months behind.
        months.clear();
        return OnFailConnectServer(kInternalServerError);
    }
    // Set before ShowMonth, which compares the days with it to disable those still to come.
    today = TimeObj(date);
    ShowMonth(0);

    // Today is selected by pressing its slot from here, so it takes the same path as the player's
    // own press. In a month without days the slots are blank, none matches and nothing is
    // selected.
    const QString day = QString::number(today.day);
    for (DayCalendar* slot : days)
        if (slot->IsThisDay(day))
            slot->OnPressButtonDay();
}

void DayChallengeMenu::OnFailConnectServer(const QString& message) {
    CreatePopUpGeneric({message, Lang::_L("ATTENTION"), Lang::_L("OK"), CallbackPopUpNoConnection}, kConnectErrorId);
}

// One unreadable month fails the whole calendar, and so does an empty list. A month that is
// complete but not collected gets its dialog and its claim while the list is being read.
bool DayChallengeMenu::ReadMonths(const CswData& reply) {
    for (const QString& idMonth : ChallengeCalendar::ReadMonthIds(reply)) {
        const std::optional<DataMonthResult> month = ChallengeCalendar::ReadMonth(reply, idMonth);
        if (!month)
            return false;
        months.append(*month);
        if (month->complete && !month->collect) {
            uiRoot->CreatePopUpMonthComplete("popUpMontComplete");
            CallCollectMonthReward(idMonth);
        }
    }
    return !months.isEmpty();
}

// The claim does not go through `request`, so leaving the screen, which cancels that one, does not
// cancel the claim.
void DayChallengeMenu::CallCollectMonthReward(const QString& idMonth) {
    CswLogEventRequest()
        .SetEventKey(Constants::SHORTCODE_EVENT_REWARD_MONTH_COMPLETE)
        .SetEventAttribute("ID_MONTH", idMonth)
        .SetDurable(true)
        .Send();
    OnlineManager::AfterDurableSend();
}

void DayChallengeMenu::ShowMonth(qsizetype index) {
    if (index < 0 || index >= months.size())
        return;
    // Must come before updateCalendar, because the selected slot is found with the old month's
    // offset. Day 5 is slot 6 at an offset of 2, but slot 8 at an offset of 4.
    ClearSelection();
    indexShowMonth = index;
    const DataMonthResult& month = months[index];
    const QDate firstDay = ChallengeCalendar::FirstDayOf(month.idMonth);
    updateCalendar(firstDay.month(), firstDay.year());

    textMonth.SetText(MonthAndYear());
    SetBarGraph(month.totComplete, static_cast<int>(month.resultDays.size()));
    // Newer months have lower indexes. With three months, index 0 allows only "previous" and index
    // 2 only "next".
    btNextMonth.SetInteractable(index > 0);
    btPreviousMonth.SetInteractable(index < months.size() - 1);
}

void DayChallengeMenu::updateCalendar(int month, int year) {
    currentTime = TimeObj(QDate(year, month, 1));
    populateAllSlot();
}

void DayChallengeMenu::populateAllSlot() {
    // Blanks the whole grid first, since the month shown before may have used slots that this one
    // does not.
    for (DayCalendar* slot : days)
        slot->Hide();
    const DataMonthResult& month = months[indexShowMonth];
    if (!ChallengeCalendar::HasDays(month))
        return;

    const bool isPresentMonth = currentTime.month == today.month && currentTime.year == today.year;
    for (int day = 1; day <= currentTime.totalDays; ++day) {
        DayCalendar& slot = SlotOf(day);
        const int i = day - 1;
        // The four lists can be indexed without a check: ReadMonth refuses a month with days if
        // any list is shorter than the month.
        slot.UpdateValue(month.resultDays[i], month.levelDays[i], month.typeCardsDays[i], month.statsDays[i]);
        slot.Show(QString::number(day));
        // Days still to come show their number but cannot be pressed.
        if (isPresentMonth && day > today.day)
            slot.DisableButton();
    }
}

// The event's level goes unused, because the slot's star level already takes the draw mode into
// account.
void DayChallengeMenu::OnPressButtonEvtListener(const QString& day, int) {
    ClearSelection();
    DayCalendar& slot = SlotOf(day.toInt());
    slot.Selected();
    selectDay = day;
    // The day is padded to two digits, so day 7 adds "07" to the month's id.
    idDaySeq = months[indexShowMonth].idMonth + day.rightJustified(2, '0');
    typeCards = slot.typeCard;
    levelChallenge = slot.starLevel;
    strDateFormat = "  " + day + "  " + MonthAndYear();
    CGlobals::REWARD_DAY_CHALLENGE = slot.reward.toInt();

    const bool isDrawOne = typeCards == 1;
    dayDetails.SetActive(true);
    StarLevel::ShowLevel(stars, slot.starLevel);
    imageTypeGame.SetSprite(engine::LoadSprite(isDrawOne ? "Icons/mode_draw1" : "Icons/mode_draw3"));
    labelTypeGame.SetText(Lang::_L(isDrawOne ? "DAY_CHALLENGE_TYPE_1" : "DAY_CHALLENGE_TYPE_3"));
    barDayReward->UpdateTextCoins(CGlobals::REWARD_DAY_CHALLENGE);
    UpdateCircleGraph(slot.stats);
}

void DayChallengeMenu::ClearSelection() {
    // "-1" stands for no selection and must not reach SlotOf, which would take it for a day
    // number.
    if (selectDay != kNoDay)
        SlotOf(selectDay.toInt()).Deselected();
    selectDay = kNoDay;
    idDaySeq.clear();
    dayDetails.SetActive(false);
}

// Day 1 at an offset of 6 is slot 6, and day 31 is then slot 36, the last of the 37. The day is
// not checked here, so it must belong to the month in `currentTime`.
DayCalendar& DayChallengeMenu::SlotOf(int day) const {
    return *days[day - 1 + currentTime.dayOffset];
}

QString DayChallengeMenu::MonthAndYear() const {
    return ChallengeCalendar::getMonthStringFromNumber(currentTime.month).toUpper() + ' ' +
           QString::number(currentTime.year);
}
