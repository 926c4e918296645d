/*
 * Turns a statistics reply into texts ready for display. The "stats" object is required, but the
 * player, country and global groups inside it are optional, as are the modes and values below
 * them. A gap at any of these levels is read as 0, so a new player's reply needs no special case.
 */
#include "foundation/records/DataStats.h"

#include "backend/CswData.h"
#include "foundation/Util.h"

namespace {

// Gives the bare number without a percent sign: 42 becomes "42", and a missing mode or key becomes
// "0".
QString Percentage(const CswData& group, const QString& mode, const QString& key) {
    return QString::number(group.ObjectOrEmpty(mode).IntOr(key, 0));
}

// Takes the same digits as Percentage and adds thousands separators, which is why it serves scores
// and numbers of games.
QString Count(const CswData& group, const QString& mode, const QString& key) {
    return Util::InserThousandInToString(Percentage(group, mode, key));
}

} // namespace

DataStats::DataStats(const CswData& data) {
    const CswData stats = data.GetCswData("stats");

    const CswData player = stats.ObjectOrEmpty("playerStats");
    // A missing time is formatted as zero.
    timePlayed = Util::FormatTimer(player.IntOr("time", 0));
    playerHighScore_C1 = Count(player, "1", "highScore");
    playerComplPerc_C1 = Percentage(player, "1", "complPerc");
    playerGames_C1 = Count(player, "1", "games");
    playerHighScore_C3 = Count(player, "3", "highScore");
    playerComplPerc_C3 = Percentage(player, "3", "complPerc");
    playerGames_C3 = Count(player, "3", "games");
    playerHighScore_Multi = Count(player, "MULTI", "highScore");
    playerWonPerc_Multi = Percentage(player, "MULTI", "wonPerc");
    playerGames_Multi = Count(player, "MULTI", "games");
    playerOpps_Multi = Count(player, "MULTI", "opps");

    const CswData country = stats.ObjectOrEmpty("countryStats");
    countryComplPerc_C1 = Percentage(country, "1", "complPerc");
    countryComplPerc_C3 = Percentage(country, "3", "complPerc");
    countryWonPerc_Multi = Percentage(country, "MULTI", "wonPerc");

    const CswData global = stats.ObjectOrEmpty("globalStats");
    globalComplPerc_C1 = Percentage(global, "1", "complPerc");
    globalComplPerc_C3 = Percentage(global, "3", "complPerc");
}
