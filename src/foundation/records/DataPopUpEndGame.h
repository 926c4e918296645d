// What an end-of-game dialog shows. Each kind of game names the fields it has:
// `DataPopUpEndGame{.typeGame = VEGAS, .score = cards, .coinsGain = coins}`.
#pragma once

#include "foundation/ZR.h"

struct DataPopUpEndGame {
    ZR::TypeGame typeGame = ZR::TypeGame::SINGLE;
    QString date;
    int levelStarDayChallenge = 0;
    int score = 0;
    int scoreTime = 0;
    int scoreCards = 0;
    int coinsGain = 0;
};
