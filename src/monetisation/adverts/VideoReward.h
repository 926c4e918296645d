#pragma once

#include "engine/Object.h"

namespace platform {
class FullScreenAd;
}

/// The rewarded video of the advert network. A new request replaces the one before, which is no longer heard.
class VideoReward : public engine::Object {
public:
    static constexpr const char* PIGGY_BANK = "PiggyBank";
    static constexpr const char* DAY_CHALLENGE = "ClearTimer";
    static constexpr const char* MAGNETIC = "Magnetic";
    static constexpr const char* SHUFFLE = "Shuffle";
    static constexpr const char* EXTRA_COINS_SINGLE = "Double";

    void LoadVideoReward(const QString& rewardType);
    /// Does nothing unless the video has loaded.
    void Show();
    void RemoveListener();

private:
    engine::Ref<platform::FullScreenAd> rewardedAd;
};
