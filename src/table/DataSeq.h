#pragma once

#include <QString>

/// The deal about to be played. A menu fills it before it loads the table, or the table does when it chooses the deal;
/// the result of the game is reported with it.
struct DataSeq {
    /// Stands for an absent deal or id.
    static constexpr const char* kNone = "NA";

    /// Empty or "NA" when there is none.
    static inline QString deckOfCardsString;
    /// "NA" for a random deal.
    static inline QString idSeq;
    /// 1 to 4; -1 for a random deal.
    static inline int levelSeq = 0;
    /// The day of the daily challenge, or "NA".
    static inline QString idDay;
    /// The server's "showAd" value for the deal of a single game; otherwise 0.
    static inline int extraCoinsSingle = 0;
};
