/*
 * Derives each date's deal and mode from the date alone, so no schedule is stored. A game runs
 * from DealDay, which records the first hand-out in dealt_days, to FinishDay, which refuses a
 * result without that row and then either marks the day won and pays for it or counts a loss.
 * Losses and the lock's end live in the player's row and are read through LockOf, which drops a
 * lock whose time is up. RewardMonth pays from the same won days that Calendar shows.
 */
#include "server/areas/Daily.h"

#include "server/areas/Deal.h"
#include "server/areas/Results.h"
#include "server/areas/Statistics.h"
#include "server/areas/Videos.h"
#include "server/areas/Wallet.h"

namespace server::daily {
namespace {

struct Day {
    Deal deal;
    Mode mode;
};

/// SplitMix64's finaliser: unlike the standard distributions, it gives the same days on every machine and version.
constexpr quint64 Scramble(quint64 value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

// Each draw returns the remainder and leaves the quotient for the next: with 47 left, draw(5)
// returns 2 and leaves 9, from which draw(3) returns 0 and leaves 3. The braces evaluate level, id
// and mode in that order. Reordering the draws, or changing the number of levels or deals, would
// give past dates other deals; a new dailyDrawThreeOneIn, drawn last, changes only the modes.
Day DayOf(const Settings& settings, QDate date) {
    quint64 bits = Scramble(date.toJulianDay());
    const auto draw = [&](int choices) { return static_cast<int>(std::exchange(bits, bits / choices) % choices); };
    return {.deal = {.level = draw(deals::kLevelCount) + 1, .id = draw(deals::kDealsPerLevel)},
            .mode = draw(settings.dailyDrawThreeOneIn) == 0 ? Mode::DrawThree : Mode::DrawOne};
}

// A draw-three day pays as much as the highest level, whatever its own level is.
int RewardFor(const Settings& settings, const Day& day) {
    const int level = day.mode == Mode::DrawThree ? deals::kLevelCount : day.deal.level;
    return settings.Coins("COINS_DAY_COMPLETE_" + QString::number(level));
}

// Goes back from the 1st, which every month has. From 31 March itself, one month back would land
// on the last day of February instead of 1 February.
QDate FirstOfMonth(const Context& context, int monthsAgo) {
    const QDate today = DateOf(context.now);
    return QDate(today.year(), today.month(), 1).addMonths(-monthsAgo);
}

QDate OldestOpenDay(const Context& context) {
    return FirstOfMonth(context, context.settings.dailyMonths - 1);
}

struct Lock {
    int losses = 0;
    Millis until = 0;

    bool IsClosed() const { return until > 0; }

    // `countdown` is the moment the lock ends, in seconds like `utcNow`, not the time left; an
    // open lock gives 0.
    QJsonObject Times(Millis now) const {
        // Rounded up, so that a client that waits this long finds the lock open.
        return {{"utcNow", now / kSecond}, {"countdown", (until + kSecond - 1) / kSecond}};
    }
};

Lock LockOf(Context& context, PlayerId player) {
    const auto [losses, until] =
        context.db.Row<int, Millis>("SELECT day_losses, day_lock_until FROM players WHERE id = ?", player);
    // An ended lock takes its losses with it, so the player starts again from none. The row itself
    // keeps the old values until the next SaveLock.
    const bool hasEnded = until > 0 && until <= context.now;
    return hasEnded ? Lock{} : Lock{losses, until};
}

void SaveLock(Context& context, PlayerId player, const Lock& lock) {
    context.db.Run("UPDATE players SET day_losses = ?, day_lock_until = ? WHERE id = ?", lock.losses, lock.until,
                   player);
}

void CountLoss(Context& context, PlayerId player) {
    Lock lock = LockOf(context, player);
    if (lock.IsClosed())
        return;
    if (++lock.losses >= context.settings.dailyLossLimit)
        lock.until = context.now + context.settings.dailyLock;
    SaveLock(context, player, lock);
}

/// The won days of a month, counted from 0.
QList<qint64> WonDays(Context& context, PlayerId player, QDate firstDay) {
    QList<qint64> days;
    for (const auto& [day] : context.db.Rows<qint64>(
             "SELECT day - @first FROM dealt_days WHERE player = ? AND won AND day >= @first AND day < @first + ?",
             firstDay.toJulianDay(), player, firstDay.daysInMonth()))
        days << day;
    return days;
}

QJsonArray WinRates(Context& context, QDate firstDay) {
    // Days without a row, which were dealt to nobody, keep 0; the query's bounds keep every index
    // inside the list.
    QVariantList rates(firstDay.daysInMonth(), 0);
    for (const auto& [day, dealt, won] : context.db.Rows<int, qint64, qint64>(
             "SELECT day - @first, dealt, won FROM day_totals WHERE day >= @first AND day < @first + ?",
             firstDay.toJulianDay(), firstDay.daysInMonth()))
        rates[day] = Percent(won, dealt);
    return QJsonArray::fromVariantList(rates);
}

/// Adds the month's members to `calendar` and returns its id.
QString AddMonth(Context& context, PlayerId player, QDate firstDay, QJsonObject& calendar) {
    const QList<qint64> wonDays = WonDays(context, player, firstDay);
    QJsonArray results;
    QJsonArray levels;
    QJsonArray modes;
    for (int index = 0; index < firstDay.daysInMonth(); ++index) {
        const Day day = DayOf(context.settings, firstDay.addDays(index));
        results.append(wonDays.contains(index) ? 1 : 0);
        levels.append(day.deal.level);
        modes.append(static_cast<int>(day.mode));
    }
    const bool paid = context.db.Exists("SELECT 1 FROM paid_months WHERE player = ? AND first_day = ?", player,
                                        firstDay.toJulianDay());
    const QString id = firstDay.toString("yyyyMM");
    // `collect` turns true once the month's reward has been paid. The current month cannot be
    // complete before its last day, as DealDay refuses later dates.
    calendar[id] = QJsonObject{{"complete", wonDays.size() == firstDay.daysInMonth()},
                               {"collect", paid},
                               {"daysResult", results},
                               {"daysLevel", levels}};
    calendar["optCards_" + id] = modes;
    calendar["stats_" + id] = WinRates(context, firstDay);
    return id;
}

} // namespace

QJsonObject Calendar(Context& context, PlayerId player) {
    const Lock lock = LockOf(context, player);
    const QDate today = DateOf(context.now);
    QJsonObject calendar = lock.Times(context.now);
    calendar["counterLost"] = lock.losses;
    calendar["locked"] = lock.IsClosed();
    calendar["currentDay"] = today.day();
    calendar["currentMonth"] = today.month();
    calendar["currentYear"] = today.year();
    QJsonArray ids;
    for (int monthsAgo = 0; monthsAgo < context.settings.dailyMonths; ++monthsAgo)
        ids.append(AddMonth(context, player, FirstOfMonth(context, monthsAgo), calendar));
    calendar["idMonths"] = ids;
    return calendar;
}

QJsonObject DealDay(Context& context, PlayerId player, QDate date) {
    Require(date.isValid() && date <= DateOf(context.now), "DAY_NOT_VALID");
    Require(date >= OldestOpenDay(context), "ID COLLECTION CHALLENGE DO NOT EXSIST"); // The clients spell it so.
    if (const Lock lock = LockOf(context, player); lock.IsClosed()) {
        QJsonObject reply = lock.Times(context.now);
        reply["locked"] = true;
        return reply;
    }
    // Only a hand-out that adds a row raises the day's total, so asking again for the same day
    // does not lower its win rate.
    const qint64 day = date.toJulianDay();
    // The first hand-out stays, as every later game of the day fits after it.
    if (context.db.Run("INSERT INTO dealt_days (player, day, dealt_at) VALUES (?, ?, ?) ON CONFLICT DO NOTHING", player,
                       day, context.now) > 0)
        context.db.Run("INSERT INTO day_totals VALUES (?, 1, 0) ON CONFLICT DO UPDATE SET dealt = dealt + 1", day);
    return DayOf(context.settings, date).deal.ToJsonWithTextId(context);
}

void FinishDay(Context& context, PlayerId player, QDate date, bool won, int seconds) {
    const qint64 day = date.toJulianDay();
    // Neither the lock nor the open months are checked here: a hand-out on record is enough, so a
    // result may arrive late.
    const auto dealtAt = context.db.Value<std::optional<Millis>>(
        "SELECT dealt_at FROM dealt_days WHERE player = ? AND day = ?", player, day);
    Require(dealtAt.has_value());
    results::Admit(context, player, {dealtAt, seconds, won});
    statistics::AddTime(context, player, seconds);
    if (!won)
        return CountLoss(context, player);
    // `AND NOT won` makes a second win match no row, so it is refused before the totals and the
    // reward.
    Require(context.db.Run("UPDATE dealt_days SET won = 1 WHERE player = ? AND day = ? AND NOT won", player, day) > 0);
    context.db.Run("UPDATE day_totals SET won = won + 1 WHERE day = ?", day);
    wallet::AddToPiggy(context, player, RewardFor(context.settings, DayOf(context.settings, date)));
}

// The lock is checked first, so no video is claimed for an open one. The empty Lock clears the
// losses together with the end.
void ClearLock(Context& context, PlayerId player) {
    // Lifting a lock is a video's reward: once for each lock, while it holds.
    Require(LockOf(context, player).IsClosed() && videos::Claim(context, player, videos::Reward::DayUnlock));
    SaveLock(context, player, {});
}

void RewardMonth(Context& context, PlayerId player, QDate firstDay) {
    Require(WonDays(context, player, firstDay).size() == firstDay.daysInMonth());
    // The new row is what makes a month pay once: a repeat inserts nothing and is refused before
    // the coins.
    Require(context.db.Run("INSERT INTO paid_months VALUES (?, ?) ON CONFLICT DO NOTHING", player,
                           firstDay.toJulianDay()) > 0);
    wallet::AddToPiggy(context, player, context.settings.Coins("COINS_MONTH_COMPLETE"));
}

void DropOldMonths(Context& context) {
    // The days of a closed month are kept for a year more, so that a game dealt just before its month closed can
    // still be won, and its result still counts when it waited in the client's queue through a long absence.
    constexpr int kMonthsKeptClosed = 12;
    // With 3 open months in March 2024, the oldest open day is 1 January 2024, and days from 1
    // January 2023 on are kept.
    const qint64 oldest = OldestOpenDay(context).addMonths(-kMonthsKeptClosed).toJulianDay();
    context.db.Run("DELETE FROM dealt_days WHERE day < ?", oldest);
    context.db.Run("DELETE FROM day_totals WHERE day < ?", oldest);
}

} // namespace server::daily
