#pragma once

#include "server/Context.h"

/// One-against-one matches on the same deal, from the invitation to the winner's coins. Every function that takes a
/// challenge's id refuses a player who is not in it.
namespace server::challenges {

inline constexpr char kMaxChallenges[] = "MAX_CHALLENGES";

/// Challenges a person, who has to accept, or a bot, who does so at once. Returns the challenge's id.
QString Issue(Context& context, PlayerId challenger, PlayerId opponent);
/// An accepted challenge that came out of matchmaking.
void StartRandom(Context& context, PlayerId challenger, PlayerId opponent);

void Accept(Context& context, PlayerId player, const QString& id);
void Decline(Context& context, PlayerId player, const QString& id);
void MarkStarted(Context& context, PlayerId player, const QString& id);
/// A player's result in a challenge.
struct Score {
    int points;
    int seconds;
    bool won;
};

void PostScore(Context& context, PlayerId player, const QString& id, const Score& score);
void CollectCoins(Context& context, PlayerId player, const QString& id);
void DropUnanswered(Context& context, PlayerId player, PlayerId other);
void ExpireOverdue(Context& context);
/// When the first running challenge ends.
std::optional<Millis> FirstEnd(Context& context);

bool HasRoomForMore(Context& context, PlayerId player);
bool CouldChallenge(Context& context, PlayerId challenger, PlayerId opponent);
bool IsRunningBetween(Context& context, PlayerId player, PlayerId other);

/// The player's running or completed challenges: uncollected wins first, then the newest.
QJsonArray List(Context& context, PlayerId player, bool running, int limit, int skip);

} // namespace server::challenges
