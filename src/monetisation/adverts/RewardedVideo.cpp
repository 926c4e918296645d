/*
 * Registers the handlers of one request with the events of HandleAds under the owner's name, then
 * asks for the video. Failure and close are the endings, and either one removes the whole set.
 */
#include "monetisation/adverts/RewardedVideo.h"

#include "monetisation/adverts/HandleAds.h"

namespace {

void StopListening(const QObject* owner) {
    HandleAds::OnEventFailedLoadVideoReward.Remove(owner);
    HandleAds::OnEventFailedShowVideoReward.Remove(owner);
    HandleAds::OnEventOpenVideoReward.Remove(owner);
    HandleAds::OnEventCloseVideoReward.Remove(owner);
    HandleAds::OnEventUserEarnedVideoReward.Remove(owner);
}

} // namespace

void RewardedVideo::Play(const QObject* owner) const {
    const auto endWith = [owner](std::function<void()> lastStep) {
        return [owner, lastStep = std::move(lastStep)] {
            // Listening stops before the last step runs, so a step that calls Play again keeps its
            // new handlers.
            StopListening(owner);
            lastStep();
        };
    };
    HandleAds::OnEventFailedLoadVideoReward.Add(owner, endWith(std::bind_front(onFail, kFailedToLoad)));
    HandleAds::OnEventFailedShowVideoReward.Add(owner, endWith(std::bind_front(onFail, kFailedToShow)));
    HandleAds::OnEventOpenVideoReward.Add(owner, onOpen);
    HandleAds::OnEventUserEarnedVideoReward.Add(owner, onEarned);
    HandleAds::OnEventCloseVideoReward.Add(owner, endWith(onClose));
    // Comes last, so that even an immediate failure finds its handler.
    HandleAds::instance->LoadVideoReward(type);
}
