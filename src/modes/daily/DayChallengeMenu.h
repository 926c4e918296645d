// The calendar of daily challenges: the player browses the last months, picks a day and plays its deal. After too many
// lost days the server locks the calendar for a while, and a video lifts the lock.
#pragma once

#include "foundation/menus/Menu.h"
#include "modes/ScreenRequest.h"
#include "modes/daily/ChallengeCalendar.h"
#include "modes/stats/BarGraph.h"
#include "modes/stats/CircleGraph.h"
#include "monetisation/coins/BarReward.h"

class DayCalendar;
class PopUpLockDay;
struct DataPopUpLockDay;

class DayChallengeMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT

public:
    using TimeObj = ChallengeCalendar::TimeObj;

    /// 31 days after six blanks, for a month that starts on a Sunday.
    static constexpr int max_day_slots = 37;

    // The selected day, for the table to show while it is played.
    static inline QString strDateFormat;
    static inline int levelChallenge = 0;

    using Menu::Menu;

    Q_INVOKABLE void evtListener_NextMonth() { ShowMonth(indexShowMonth - 1); }
    Q_INVOKABLE void evtListener_PreviousMonth() { ShowMonth(indexShowMonth + 1); }
    Q_INVOKABLE void PressButtonPlay();

    void InitLabelsLangauge() override;

protected:
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The calendar.
    void ConnectServer();
    void OnSuccessConnectServer(const CswData& reply);
    void OnFailConnectServer(const QString& message);
    bool ReadMonths(const CswData& reply);
    static void CallCollectMonthReward(const QString& idMonth);
    void ShowMonth(qsizetype index);
    void updateCalendar(int month, int year);
    void populateAllSlot();
    void SetCircleGraph(int perc) { circleGraph->SetGraph(perc); }
    void UpdateCircleGraph(int perc) { circleGraph->StartAnim(perc); }
    void SetBarGraph(int done, int total) { monthCompleteGraph->SetGraph(done, total); }

    // The selection.
    void OnPressButtonEvtListener(const QString& day, int level);
    void ClearSelection();
    DayCalendar& SlotOf(int day) const;
    QString MonthAndYear() const;

    // Playing a day, and the lock.
    void GetSeequenceFromServer(const QString& year, const QString& month, const QString& day);
    void OnSequenceReply(const LogEventResponse& response);
    void StartDay(const CswData& reply);
    void ShowLock(const CswData& reply);
    Menu* CreatePopUpLockDay(const DataPopUpLockDay& data, const QString& id);
    void UpdatePopUpCountdown();
    void AnswerLock(const QString& answer);
    void ActionYesPopUpCountdown();
    void ActionNoPopUpCountdown() { AnswerLock("No"); }
    void OnFailVideoReward(const QString& result);
    void OnUserEarnedVideoreward();
    void OnTimerReset(const LogEventResponse& response);
    void CallbackOkResetTimer();

    static constexpr auto kNoDay = "-1";

    ScreenRequest request{*this, Waiting::LoadingDialog};
    QList<engine::Ref<DayCalendar>> days;
    /// The current month first, then older ones. Empty until a sound reply has come.
    QList<DataMonthResult> months;
    qsizetype indexShowMonth = 0;
    TimeObj today;
    /// The month on show.
    TimeObj currentTime;

    QString selectDay = kNoDay;
    /// "YYYYMMDD".
    QString idDaySeq;
    int typeCards = 1;

    /// Seconds until the lock ends.
    int timeWaiting = 0;
    engine::Ref<PopUpLockDay> popUpCountdown;

    ui::Text title{this, "title"};
    ui::Text textMonth{this, "textMonth"};
    ui::Widget btPreviousMonth{this, "btPreviousMonth"};
    ui::Widget btNextMonth{this, "btNextMonth"};
    ui::Widget weekdays{this, "weekdays"};
    ui::Widget calendarContainer{this, "calendarContainer"};
    ui::Child<BarGraph> monthCompleteGraph{this, "monthCompleteGraph"};
    ui::Child<BarReward> barMonthReward{this, "barMonthReward"};

    ui::Widget dayDetails{this, "dayDetails"};
    ui::Text labelLevel{this, "labelLevel"};
    ui::Widget stars{this, "stars"};
    ui::Image imageTypeGame{this, "imageTypeGame"};
    ui::Text labelTypeGame{this, "labelTypeGame"};
    ui::Child<CircleGraph> circleGraph{this, "circleGraph"};
    ui::Text labelPercStats{this, "labelPercStats"};
    ui::Child<BarReward> barDayReward{this, "barDayReward"};
    ui::Text labelNoDay{this, "labelNoDay"};
    ui::Text labelPlay{this, "labelPlay"};
};
