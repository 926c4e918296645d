/*
 * Ranks players in each mode, and countries across all modes, by the points gained in a week.
 * AddPoints raises the player's row in week_scores, moves the player between the tallies in
 * score_bands, drops the kept top list if the new total could show there, and credits the country.
 * Standings reads all this back, and PassMidnight notes ranks or ends the week. The tables must
 * change together, since RankOf adds band tallies to a count of week_scores rows. Players rank by
 * points and then by earlier stamp throughout, so lists, own places and previous ranks agree.
 */
#include "server/areas/Leaderboards.h"

#include "server/areas/Inbox.h"
#include "server/areas/Players.h"

namespace server::leaderboards {
namespace {

using Rank = std::optional<int>;

// SQLite counts rows one by one. So the players are also tallied in bands of points, and a rank is the sum of the
// higher bands plus a count within the player's own.
constexpr qint64 kBandWidth = 128;

// Adds `change` to the number of players in the band that holds `points`: 100 points fall in band
// 0 and 150 in band 1. The named parameter is bound once and used twice.
void Tally(Context& context, Mode mode, qint64 points, int change) {
    context.db.Run(
        "INSERT INTO score_bands VALUES (?, ?, @change) ON CONFLICT DO UPDATE SET players = players + @change", mode,
        points / kBandWidth, change);
}

// For 300 points the band is 2, which spans 256 to 383. With 4 players in higher bands and 2 ahead
// within the band, the rank is 7. Equal points count as ahead only with an earlier stamp, so no
// two players share a rank as long as stamps differ.
int RankOf(Context& context, Mode mode, qint64 points, Millis stamp) {
    const qint64 band = points / kBandWidth;
    const int inHigherBands =
        context.db.Value<int>("SELECT sum(players) FROM score_bands WHERE mode = ? AND band > ?", mode, band);
    const int aheadInBand =
        context.db.Value<int>("SELECT count(*) FROM week_scores WHERE mode = ? AND points >= @points "
                              "AND points < ? AND (points > @points OR stamp < ?)",
                              mode, points, (band + 1) * kBandWidth, stamp);
    return inHigherBands + aheadInBand + 1;
}

// `points` may be negative, when a player's points leave a country. Either way the stamp is
// renewed, so the country falls behind others that already had the same total.
void AddToCountry(Context& context, const QString& country, qint64 points) {
    context.db.Run("INSERT INTO country_scores (country, points, stamp) VALUES (?, @points, @stamp) "
                   "ON CONFLICT DO UPDATE SET points = points + @points, stamp = @stamp",
                   country, points, context.NextStamp());
}

// Only the figure shown is capped; the rank comes from the caller, who works with the full points.
QJsonObject Place(qint64 points, qsizetype rank, Rank previousRank) {
    QJsonObject place{{"POINTS", std::min(points, kLargestFigure)}, {"rank", rank}};
    if (previousRank)
        place["PREV_RANK"] = *previousRank;
    return place;
}

QJsonArray TopPlayers(Context& context, Mode mode) {
    if (const auto kept = context.topLists.byMode.find(mode); kept != context.topLists.byMode.end())
        return kept->second;
    QJsonArray top;
    for (const auto& [name, country, points, previousRank] : context.db.Rows<QString, QString, qint64, Rank>(
             "SELECT name, country, points, previous_rank FROM week_scores JOIN players ON id = player "
             "WHERE mode = ? ORDER BY points DESC, stamp LIMIT ?",
             mode, context.settings.leaderboardSize)) {
        // The size is read before the append, so the first row gets rank 1.
        QJsonObject place = Place(points, top.size() + 1, previousRank);
        place["userName"] = name;
        place["customCountry"] = country;
        top.append(place);
    }
    return context.topLists.byMode[mode] = top;
}

// `points` is the player's new total. In a full list whose last entry has 500, a total of 480
// changes nothing, while 500 or more drops the list to be rebuilt on the next read. A list shorter
// than leaderboardSize has room for any score, so it is dropped too.
void ForgetTopListIfReached(Context& context, Mode mode, qint64 points) {
    const auto kept = context.topLists.byMode.find(mode);
    if (kept == context.topLists.byMode.end())
        return;
    const QJsonArray& top = kept->second;
    if (top.size() < context.settings.leaderboardSize || points >= top.last()["POINTS"].toInteger())
        context.topLists.byMode.erase(kept);
}

QJsonObject OwnPlace(Context& context, PlayerId player, const QString& uuid, Mode mode) {
    const auto score = context.db.Find<qint64, Millis, Rank>(
        "SELECT points, stamp, previous_rank FROM week_scores WHERE player = ? AND mode = ?", player, mode);
    if (!score)
        return {};
    const auto [points, stamp, previousRank] = *score;
    QJsonObject place = Place(points, RankOf(context, mode, points, stamp), previousRank);
    place["playerId"] = uuid;
    return place;
}

QJsonObject CountryBoard(Context& context, const QString& ownCountry) {
    QJsonArray top;
    QJsonObject own;
    int rank = 0;
    // The query has no limit because the player's own country may rank below the part that is
    // shown. If that country has no points this week, `own` stays empty.
    for (const auto& [country, points, previousRank] : context.db.Rows<QString, qint64, Rank>(
             "SELECT country, points, previous_rank FROM country_scores ORDER BY points DESC, stamp")) {
        QJsonObject place = Place(points, ++rank, previousRank);
        place["country"] = country;
        if (rank <= context.settings.leaderboardSize)
            top.append(place);
        if (country == ownCountry)
            own = place;
    }
    return {{"countryLdrbrd", top}, {"playerCountry", own}};
}

QDate NextMonday(QDate day) {
    // Qt numbers Monday 1 and Sunday 7. A Wednesday gives 7 - 3 + 1 = 5 days ahead and a Sunday 1,
    // while a Monday gives 7, so the result is later than `day` even on a Monday.
    return day.addDays(Qt::Sunday - day.dayOfWeek() + 1);
}

void NoteRanks(Context& context) {
    context.db.Run("UPDATE week_scores SET previous_rank = ranked.rank FROM (SELECT player, mode, row_number() OVER "
                   "(PARTITION BY mode ORDER BY points DESC, stamp) AS rank FROM week_scores) AS ranked "
                   "WHERE ranked.player = week_scores.player AND ranked.mode = week_scores.mode");
    context.db.Run("UPDATE country_scores SET previous_rank = ranked.rank FROM (SELECT country, row_number() OVER "
                   "(ORDER BY points DESC, stamp) AS rank FROM country_scores) AS ranked "
                   "WHERE ranked.country = country_scores.country");
}

void HonourWinners(Context& context) {
    QJsonObject winners;
    for (const Mode mode : kDrawModes) {
        const auto winner = context.db.Value<std::optional<PlayerId>>(
            "SELECT player FROM week_scores WHERE mode = ? ORDER BY points DESC, stamp LIMIT 1", mode);
        if (!winner)
            continue;
        const players::Profile profile = players::ProfileOf(context, *winner);
        winners[KeyOf(mode)] =
            QJsonObject{{"userName", profile.name}, {"avatar", profile.avatar}, {"customCountry", profile.country}};
        // This runs once for each mode, so a player who leads two modes gets two messages.
        inbox::Send(context, *winner, inbox::kWeekWon);
    }
    if (winners.isEmpty())
        return;
    winners["country"] =
        context.db.Value<QString>("SELECT country FROM country_scores ORDER BY points DESC, stamp LIMIT 1");
    inbox::Announce(context, inbox::kWeekChampions, {{"supplData", winners}});
}

} // namespace

void AddPoints(Context& context, PlayerId player, Mode mode, int points) {
    // Without this, a result worth nothing would renew the stamp and cost the player their place
    // in a tie.
    if (points == 0)
        return;
    const auto total =
        context.db.Value<qint64>("INSERT INTO week_scores (player, mode, points, stamp) VALUES (?, ?, @points, @stamp) "
                                 "ON CONFLICT DO UPDATE SET points = points + @points, stamp = @stamp RETURNING points",
                                 player, mode, points, context.NextStamp());
    // The total exceeds the gain only if the player had points before, and those must leave their
    // old band. A player with 100 who gains 50 leaves band 0 and joins band 1; a first score of 50
    // is only added.
    if (total > points)
        Tally(context, mode, total - points, -1);
    Tally(context, mode, total, +1);
    ForgetTopListIfReached(context, mode, total);
    AddToCountry(context, players::ProfileOf(context, player).country, points);
}

void ForgetTopLists(Context& context) {
    context.topLists.byMode.clear();
}

void MoveCountry(Context& context, PlayerId player, const QString& from, const QString& to) {
    const auto points = context.db.Value<qint64>("SELECT sum(points) FROM week_scores WHERE player = ?", player);
    // A player without points is on no top list and has nothing to move between countries.
    if (points == 0)
        return;
    ForgetTopLists(context);
    AddToCountry(context, from, -points);
    AddToCountry(context, to, points);
    // A country whose last points have left would otherwise stay on the board with 0.
    context.db.Run("DELETE FROM country_scores WHERE points = 0");
}

QJsonObject Standings(Context& context, PlayerId player) {
    const players::Profile profile = players::ProfileOf(context, player);
    QJsonObject boards{{"countryLdrbrd", CountryBoard(context, profile.country)}};
    for (const Mode mode : kDrawModes) {
        boards[KeyOf(mode)] = QJsonObject{{"singleLdrbrd", TopPlayers(context, mode)},
                                          {"playerRank", OwnPlace(context, player, profile.uuid, mode)}};
    }
    const Millis weekEnd = NextMonday(DateOf(context.now)).startOfDay(Qt::UTC).toMSecsSinceEpoch();
    return {{"weekEndsInMillis", weekEnd - context.now}, {"leaderboards", boards}};
}

void PassMidnight(Context& context, QDate lastDay) {
    ForgetTopLists(context);
    // The comparison is with the Monday after `lastDay`, not with today's weekday, so a week is
    // still closed if several midnights pass at once: from a Friday to the next Tuesday, for
    // example.
    if (DateOf(context.now) < NextMonday(lastDay))
        return NoteRanks(context);
    // The winners are read from the tables that are emptied next, so this must come first. The
    // bands go along with the scores, or last week's players would push down every new rank.
    HonourWinners(context);
    context.db.Run("DELETE FROM week_scores");
    context.db.Run("DELETE FROM score_bands");
    context.db.Run("DELETE FROM country_scores");
}

} // namespace server::leaderboards
