#pragma once

#include "engine/Object.h"
#include "platform/adverts/BannerPlacement.h"

namespace platform {
class BannerView;
}

/// One banner of the advert network. Showing, hiding and destroying it are all safe to repeat.
class Banner : public engine::Object {
public:
    /// Both are ignored while a banner view exists.
    void Initialize(const QString& adUnitId, platform::AdSize size, platform::AdPosition position);
    void Initialize(const QString& adUnitId, platform::AdSize size, int x, int y);

    /// Builds the view on first use, and asks for a new advert whenever it comes on screen.
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void LoadBanner();
    void SetPosition(int x, int y);
    void SetPosition(platform::AdPosition position);
    void RemoveListener();

    /// In pixels; 0 until an advert has loaded.
    float heightBanner = 0;
    bool isOnScreen = false;

protected:
    void OnDestroy() override { DestroyBanner(); }

private:
    static constexpr int kNoPosition = -1000;

    void BuildView();
    void OnAdLoaded();

    engine::Ref<platform::BannerView> bannerView;
    QString AD_UNIT_ID;
    platform::AdSize AD_SIZE = platform::AdSize::Standard;
    platform::AdPosition AD_POSITION = platform::AdPosition::Top;
    int X_POS = kNoPosition;
    int Y_POS = kNoPosition;
};
