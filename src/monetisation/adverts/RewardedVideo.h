// How a screen offers a rewarded video: it says what each outcome means to it, and listens only until the video ends.
#pragma once

#include <QString>

#include <functional>

class QObject;

struct RewardedVideo {
    static constexpr const char* kEarned = "OnUserEarned";
    static constexpr const char* kFailedToLoad = "OnFailLoad";
    static constexpr const char* kFailedToShow = "OnFailShow";

    /// Asks HandleAds::instance, which must exist, for the video. The handlers end with `owner`, and replace those of
    /// its previous request.
    void Play(const QObject* owner) const;

    /// One of VideoReward's types.
    QString type;
    std::function<void()> onOpen = [] {};
    /// Comes before onClose, and only if the player watched to the end.
    std::function<void()> onEarned = [] {};
    std::function<void()> onClose = [] {};
    /// Comes in place of all the others, with kFailedToLoad or kFailedToShow for the analytics.
    std::function<void(const QString& result)> onFail = [](const QString&) {};
};
