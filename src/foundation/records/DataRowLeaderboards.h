// One row of a leaderboard.
#pragma once

#include <QString>

struct DataRowLeaderboards {
    QString position;
    QString username;
    QString country;
    QString points;
    int trand = 0; ///< 1 rising, 0 stable, -1 falling.
    bool isCountryLeaderboard = false;
};
