#pragma once

#include "server/areas/Deal.h"

/// Single and Vegas games: handing out deals, and paying for results exactly once.
namespace server::games {

inline constexpr int kVegasStakes = 3;

struct SingleResult {
    Mode mode;
    /// The server's deal; absent for one that the client chose by itself.
    std::optional<Deal> deal;
    bool won;
    int points;
    int seconds;
    /// When the device says the game ended, in its own words; empty when it did not say.
    QString endedAt;
};

struct VegasResult {
    int stake;
    bool won;
    /// The coins that the game's foundation cards paid.
    int winnings;
};

QJsonObject DealSingle(Context& context, PlayerId player, int level);
void FinishSingle(Context& context, PlayerId player, const SingleResult& result);
/// Closes the offer to multiply the last win's reward, and pays if it was accepted.
void AnswerAdOffer(Context& context, PlayerId player, bool accepted);

QJsonObject OpenVegasStake(Context& context, PlayerId player, int stake);
void SettleVegasStake(Context& context, PlayerId player, const VegasResult& result);

} // namespace server::games
