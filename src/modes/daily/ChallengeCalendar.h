// What the calendar of daily challenges knows without a screen: how a month lies in the grid, how the server's months
// are read, and what a day is worth.
#pragma once

#include "backend/Fwd.h"
#include "foundation/records/DataMonthResult.h"

#include <QDate>

#include <optional>

namespace ChallengeCalendar {

/// A date, and the place of its month in a grid whose weeks start on Monday.
struct TimeObj {
    TimeObj() = default;
    explicit TimeObj(QDate date);

    void print() const;

    int year = 0;
    int month = 0;
    int day = 0;
    int totalDays = 0;
    QString dayOfWeek;
    /// The slot of the month's first day.
    int dayOffset = 0;
};

/// The weekday's English name.
QString getDayOfWeek(int year, int month, int day);
int getIndexOfFirstSlotInMonth(int year, int month);

/// The first day of the month with the id "YYYYMM"; invalid for any other text.
QDate FirstDayOf(const QString& idMonth);

/// The months that the server lists, newest first; empty when the list is missing or faulty.
QStringList ReadMonthIds(const CswData& calendar);
/// One month of the server's calendar. None when it is missing, or a list ends before the month does. A month with an
/// empty list is read, but has no days to show.
std::optional<DataMonthResult> ReadMonth(const CswData& calendar, const QString& idMonth);
bool HasDays(const DataMonthResult& month);

/// Draw three always counts as the hardest level.
int StarsOfDay(int level, int typeCard);
/// In coins, as text; "0" for a level that does not exist.
QString RewardOfDay(int stars);

/// The localised name of month 1 to 12.
QString getMonthStringFromNumber(int month);

} // namespace ChallengeCalendar
