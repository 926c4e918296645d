/*
 * Counts games into SQL tables and reads them back as JSON figures. AddGame is the base: it
 * updates the player's record for the mode and then the country's, and AddChallenge calls it
 * before it updates the pair's row. Country figures are running sums of their own, so a player who
 * changes country needs MoveCountry to carry the figures across. Overview and OfOpponent only
 * read.
 */
#include "server/areas/Statistics.h"

#include "server/areas/Friends.h"
#include "server/areas/Players.h"
#include "server/areas/Wallet.h"

namespace server::statistics {
namespace {

constexpr Mode kAllModes[] = {Mode::DrawOne, Mode::DrawThree, Mode::Challenge};

// Wins come first, then games, because std::apply passes them to Percent in that order. Both are
// qint64, so the compiler would not notice a swap.
QJsonObject WinRate(Mode mode, const std::tuple<qint64, qint64>& winsAndGames) {
    return {{mode == Mode::Challenge ? "wonPerc" : "complPerc", std::apply(Percent, winsAndGames)}};
}

// Negative figures take away, which MoveCountry relies on.
void AddToCountry(Context& context, Mode mode, const QString& country, qint64 games, qint64 wins) {
    context.db.Run("INSERT INTO country_records VALUES (?, ?, @games, @wins) "
                   "ON CONFLICT DO UPDATE SET games = games + @games, wins = wins + @wins",
                   mode, country, games, wins);
}

QJsonObject Records(Context& context, PlayerId player) {
    QJsonObject records;
    for (const Mode mode : kAllModes) {
        const auto [games, wins, highScore] = context.db.Row<qint64, qint64, int>(
            "SELECT games, wins, high_score FROM records WHERE player = ? AND mode = ?", player, mode);
        QJsonObject record = WinRate(mode, {wins, games});
        record["games"] = games;
        record["highScore"] = highScore;
        // There is one row per opponent, so this counts different rivals and not matches: five
        // challenges against one opponent count as 1.
        if (mode == Mode::Challenge)
            record["opps"] = context.db.Value<int>("SELECT count(*) FROM rivalries WHERE player = ?", player);
        records[KeyOf(mode)] = record;
    }
    return records;
}

// Rows have a direction: this one holds the player's wins, and the opponent's wins stand in the
// row with the two ids exchanged.
std::tuple<qint64, qint64> WinsAndGamesAgainst(Context& context, PlayerId player, PlayerId opponent) {
    return context.db.Row<qint64, qint64>("SELECT wins, games FROM rivalries WHERE player = ? AND opponent = ?", player,
                                          opponent);
}

} // namespace

// From 10 games, 4 wins and a high score of 500, a lost game with 620 points leads to 11, 4 and
// 620.
void AddGame(Context& context, PlayerId player, Mode mode, bool won, int points) {
    context.db.Run("INSERT INTO records VALUES (?, ?, 1, @won, @points) ON CONFLICT DO UPDATE "
                   "SET games = games + 1, wins = wins + @won, high_score = max(high_score, @points)",
                   player, mode, won, points);
    // A bot's game goes into its own record but is not added to a country's.
    if (const players::Profile profile = players::ProfileOf(context, player); !profile.botNumber)
        AddToCountry(context, mode, profile.country, 1, won);
}

// Writes only this player's side; the opponent's takes a call with the ids exchanged.
void AddChallenge(Context& context, PlayerId player, PlayerId opponent, bool won, int points) {
    AddGame(context, player, Mode::Challenge, won, points);
    context.db.Run("INSERT INTO rivalries VALUES (?, ?, 1, @won) "
                   "ON CONFLICT DO UPDATE SET games = games + 1, wins = wins + @won",
                   player, opponent, won);
}

void AddTime(Context& context, PlayerId player, int seconds) {
    context.db.Run("UPDATE players SET seconds_played = min(seconds_played + ?, ?) WHERE id = ?", seconds,
                   kLargestFigure, player);
}

// With 30 games and 12 wins in a mode, the old country loses 30 and 12 and the new one gains them,
// so the sums over all countries stay the same.
void MoveCountry(Context& context, PlayerId player, const QString& from, const QString& to) {
    for (const auto& [mode, games, wins] :
         context.db.Rows<Mode, qint64, qint64>("SELECT mode, games, wins FROM records WHERE player = ?", player)) {
        AddToCountry(context, mode, from, -games, -wins);
        AddToCountry(context, mode, to, games, wins);
    }
}

qint64 SingleWins(Context& context, PlayerId player) {
    return context.db.Value<qint64>("SELECT sum(wins) FROM records WHERE player = ? AND mode <> ?", player,
                                    Mode::Challenge);
}

QJsonObject Overview(Context& context, PlayerId player) {
    const auto [country, seconds] =
        context.db.Row<QString, int>("SELECT country, seconds_played FROM players WHERE id = ?", player);
    QJsonObject own = Records(context, player);
    own["time"] = seconds;
    QJsonObject national;
    for (const Mode mode : kAllModes) {
        national[KeyOf(mode)] =
            WinRate(mode, context.db.Row<qint64, qint64>(
                              "SELECT wins, games FROM country_records WHERE mode = ? AND country = ?", mode, country));
    }
    // Everybody's figures are summed from the country rows, so the bot games that AddGame keeps
    // out of those are missing here too.
    QJsonObject global;
    for (const Mode mode : kDrawModes) {
        global[KeyOf(mode)] = WinRate(
            mode,
            context.db.Row<qint64, qint64>("SELECT sum(wins), sum(games) FROM country_records WHERE mode = ?", mode));
    }
    return {{"playerStats", own}, {"countryStats", national}, {"globalStats", global}};
}

QJsonObject OfOpponent(Context& context, PlayerId player, PlayerId opponent) {
    const players::Profile profile = players::ProfileOf(context, opponent);
    QJsonObject stats{{"oppDisplayName", profile.name},
                      {"oppCountry", profile.country},
                      {"oppAvatar", profile.avatar},
                      {"oppCoins", wallet::Coins(context, opponent)},
                      {"isFriend", friends::AreFriends(context, player, opponent)},
                      {"isBlocked", friends::HasBlocked(context, player, opponent)},
                      {"isFriendPending", friends::HasAsked(context, player, opponent)},
                      {"persStats", Records(context, opponent)}};
    // Without a challenge between the two, the key is left out. Each rate comes from that player's
    // own row, so the two need not add up to 100.
    if (const auto [wins, games] = WinsAndGamesAgainst(context, player, opponent); games > 0) {
        stats["headToHeadStats"] =
            QJsonObject{{"games", games},
                        {"playerWonRate", Percent(wins, games)},
                        {"oppWonRate", std::apply(Percent, WinsAndGamesAgainst(context, opponent, player))}};
    }
    return stats;
}

} // namespace server::statistics
