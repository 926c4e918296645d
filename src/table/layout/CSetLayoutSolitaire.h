// Builds the Klondike table.
#pragma once

#include <QString>

#include <array>

struct CSetLayoutSolitaire {
    static inline const QString COMBINATION_FOR_CHEATING;
};
