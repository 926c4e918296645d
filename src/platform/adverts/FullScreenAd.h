// One interstitial or rewarded video, from its request to its close. It can be shown once.
#pragma once

#include "engine/Event.h"
#include "engine/Object.h"

namespace platform {

class FullScreenAd : public engine::Object {
public:
    enum class Kind { Interstitial, RewardedVideo };

    FullScreenAd(Kind kind, QString unitId) : kind(kind), unitId(std::move(unitId)) {}

    void LoadAd();
    [[nodiscard]] bool IsLoaded() const { return isLoaded; }
    void Show();

    /// Ends every subscription of `listener`.
    void RemoveListener(const QObject* listener);

    engine::Event<> OnAdLoaded;
    engine::Event<> OnAdFailedToLoad;
    engine::Event<> OnAdOpening;
    /// Only for a video, in place of OnAdOpening.
    engine::Event<> OnAdFailedToShow;
    /// With an amount and a type, just before OnAdClosed, for a video watched to its end.
    engine::Event<int, const QString&> OnUserEarnedReward;
    engine::Event<> OnAdClosed;

private:
    void OnAnswer(bool hasAdvert);
    void OnSheetClosed(bool wasWatchedToEnd);

    Kind kind;
    QString unitId;
    bool isLoaded = false;
};

} // namespace platform
