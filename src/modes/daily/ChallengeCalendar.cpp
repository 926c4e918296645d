/*
 * Turns the server's calendar data into checked months and works out grid places, stars and
 * rewards. Reading reports bad data as an empty list or an empty optional and lets no BackendError
 * out, so callers test the result instead of catching.
 */
#include "modes/daily/ChallengeCalendar.h"

#include "backend/CswData.h"
#include "engine/Log.h"
#include "foundation/Constants.h"
#include "foundation/Lang.h"

#include <QLocale>

#include <array>

namespace ChallengeCalendar {

namespace {

constexpr int kHardestLevel = 4;
constexpr int kDrawThree = 3;

std::array<qsizetype, 4> ListSizes(const DataMonthResult& month) {
    return {month.resultDays.size(), month.levelDays.size(), month.typeCardsDays.size(), month.statsDays.size()};
}

} // namespace

// The last two members are computed from year, month and day, which works because the struct
// declares those three first.
TimeObj::TimeObj(QDate date)
    : year(date.year()), month(date.month()), day(date.day()), totalDays(date.daysInMonth()),
      dayOfWeek(getDayOfWeek(year, month, day)), dayOffset(getIndexOfFirstSlotInMonth(year, month)) {}

void TimeObj::print() const {
    engine::LogInfo(QString("Year:%1 Month:%2 Day:%3 Day of Week:%4").arg(year).arg(month).arg(day).arg(dayOfWeek));
}

QString getDayOfWeek(int year, int month, int day) {
    return QLocale::c().dayName(QDate(year, month, day).dayOfWeek());
}

// Qt counts Monday as 1 and Sunday as 7, so a month that starts on a Wednesday gives 3 - 1 = 2
// blank slots.
int getIndexOfFirstSlotInMonth(int year, int month) {
    return QDate(year, month, 1).dayOfWeek() - Qt::Monday;
}

QDate FirstDayOf(const QString& idMonth) {
    return QDate::fromString(idMonth, "yyyyMM");
}

QStringList ReadMonthIds(const CswData& calendar) try {
    return calendar.GetStringList("idMonths").value_or(QStringList());
} catch (const BackendError&) {
    return {};
}

// The results and levels lie in the month's own record, the draw modes and statistics beside it
// under keys that end in the id. A missing list makes value() throw, and the handler below turns
// that into "none".
std::optional<DataMonthResult> ReadMonth(const CswData& calendar, const QString& idMonth) try {
    const CswData record = calendar.ObjectOrEmpty(idMonth);
    const QDate firstDay = FirstDayOf(idMonth);
    if (!firstDay.isValid())
        return std::nullopt;

    DataMonthResult month{.idMonth = idMonth,
                          .complete = record.BooleanOr("complete", false),
                          .collect = record.BooleanOr("collect", false),
                          .resultDays = record.GetIntList("daysResult").value(),
                          .levelDays = record.GetIntList("daysLevel").value(),
                          .typeCardsDays = calendar.GetIntList("optCards_" + idMonth).value(),
                          .statsDays = calendar.GetIntList("stats_" + idMonth).value()};
    // The shortest list decides. In a month of 30 days, sizes of 30, 30, 30 and 29 are refused,
    // while 30, 30, 30 and 0 pass as a month without days.
    if (HasDays(month) && std::ranges::min(ListSizes(month)) < firstDay.daysInMonth())
        return std::nullopt;
    return month;
} catch (const std::bad_optional_access&) {
    return std::nullopt;
} catch (const BackendError&) {
    return std::nullopt;
}

bool HasDays(const DataMonthResult& month) {
    return std::ranges::min(ListSizes(month)) > 0;
}

// Level 2 is worth 2 stars with draw one, but 4 with draw three.
int StarsOfDay(int level, int typeCard) {
    return typeCard == kDrawThree ? kHardestLevel : level;
}

QString RewardOfDay(int stars) {
    const QStringList rewards{Constants::COINS_DAY_COMPLETE_1, Constants::COINS_DAY_COMPLETE_2,
                              Constants::COINS_DAY_COMPLETE_3, Constants::COINS_DAY_COMPLETE_4};
    // Star 1 is at index 0. For 0 or 5 stars the index is -1 or 4, outside the list, and value()
    // returns "0".
    return rewards.value(qsizetype{stars} - 1, "0");
}

QString getMonthStringFromNumber(int month) {
    static constexpr std::array kKeys{"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                      "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
    // at() throws for a month outside 1 to 12.
    return Lang::_L(kKeys.at(month - 1));
}

} // namespace ChallengeCalendar
