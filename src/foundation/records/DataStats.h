// The player's statistics, ready to show. C1 is draw one, C3 draw three, Multi the matches against other players.
#pragma once

#include <QString>

namespace CloudServerWrapper {
class CswData;
}

struct DataStats {
    DataStats() = default;
    /// Reads a statistics reply. Throws when it has no "stats" object.
    explicit DataStats(const CloudServerWrapper::CswData& data);

    QString timePlayed = "00  :  00  :  00  :  00";
    QString playerHighScore_C1 = "0";
    QString playerComplPerc_C1 = "0";
    QString playerGames_C1 = "0";
    QString playerHighScore_C3 = "0";
    QString playerComplPerc_C3 = "0";
    QString playerGames_C3 = "0";
    QString playerHighScore_Multi = "0";
    QString playerWonPerc_Multi = "0";
    QString playerGames_Multi = "0";
    QString playerOpps_Multi = "0";
    QString countryComplPerc_C1 = "0";
    QString countryComplPerc_C3 = "0";
    QString countryWonPerc_Multi = "0";
    QString globalComplPerc_C1 = "0";
    QString globalComplPerc_C3 = "0";
};
