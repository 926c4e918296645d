/*
 * Limits video rewards by a daily share per kind and by a gap shared by all kinds.
 */
#include "server/areas/Videos.h"

namespace server::videos {
namespace {

bool HasRoomInTheDay(Context& context, PlayerId player, Reward reward) {
    // The day is a sliding one that ends now, not a calendar day.
    return context.db.Value<int>("SELECT count(*) FROM video_rewards WHERE player = ? AND kind = ? AND rewarded_at > ?",
                                 player, reward, context.now - kDay) < context.settings.videoRewardsPerDay;
}

/// No video is shorter than the gap, so no two of a player's end closer together.
bool TakeGap(Context& context, PlayerId player) {
    // With abs, a stored time far in the future does not block the player.
    return context.db.Run("UPDATE players SET video_reward_at = @now WHERE id = ? AND abs(@now - video_reward_at) >= ?",
                          context.now, player, context.settings.videoRewardGap) > 0;
}

} // namespace

bool Claim(Context& context, PlayerId player, Reward reward) {
    // TakeGap writes, so it comes last: a full day leaves the gap untouched.
    if (!HasRoomInTheDay(context, player, reward) || !TakeGap(context, player))
        return false;
    context.db.Run("INSERT INTO video_rewards (player, kind, rewarded_at) VALUES (?, ?, ?)", player, reward,
                   context.now);
    context.db.Run("DELETE FROM video_rewards WHERE player = ? AND rewarded_at <= ?", player, context.now - kDay);
    return true;
}

} // namespace server::videos
