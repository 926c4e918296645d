#pragma once

#include "engine/Object.h"

namespace platform {
class FullScreenAd;
}

/// The full-screen advert shown at start-up or after a game. It holds one at a time, whichever it was loaded for.
class Interstitial : public engine::Object {
public:
    /// Does nothing while an advert is loading, waiting to be shown or open.
    void LoadInterstitial(bool isSplash);
    /// Does nothing unless an advert has loaded.
    void ShowInterstitial();
    void DestroyInterstitial();
    void RemoveListener();

    bool isLoaded = false;
    bool isLoading = false;

private:
    void OnAdLoaded();
    void OnAdOpening();
    void OnAdClosed();

    engine::Ref<platform::FullScreenAd> interstitial;
    bool isOpen = false;
};
