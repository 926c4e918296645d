// One month of daily challenges. Each list has one entry per day.
#pragma once

#include <QList>
#include <QString>

struct DataMonthResult {
    static constexpr int kDayWon = 1;

    QString idMonth;
    bool complete = false;
    bool collect = false;
    QList<int> resultDays;
    QList<int> levelDays;
    QList<int> typeCardsDays;
    QList<int> statsDays;
    int totComplete = static_cast<int>(resultDays.count(kDayWon));
};
