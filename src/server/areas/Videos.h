#pragma once

#include "server/Context.h"

/// Rewards that a client claims for a video it says was watched. The stand-in advertising network cannot confirm a
/// view to the server, as a real one would, so the server limits how often each is paid.
namespace server::videos {

/// Stored in the database by number.
enum class Reward { Magnet = 0, Shuffle = 1, DayUnlock = 2, DoubledWin = 3 };

/// Records a reward of that kind, unless the player had one of any kind too short a while ago or already had the day's
/// share of this kind; says whether it did.
[[nodiscard]] bool Claim(Context& context, PlayerId player, Reward reward);

} // namespace server::videos
