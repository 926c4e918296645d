/*
 * Builds the banner strip, places it and fills it when an advert arrives. LoadAd asks the advert
 * service, and only a positive answer makes ShowAdvert activate the strip and raise OnAdLoaded; a
 * negative one passes in silence.
 */
#include "platform/adverts/BannerView.h"

#include "platform/Services.h"

namespace platform {
namespace {

constexpr QSizeF kStandardSize{320, 50};
constexpr QSizeF kFullBannerSize{468, 60};
/// The full banner is for tablets, whose screens hold more points.
constexpr QSizeF kTabletPoints{600, 1200};

} // namespace

BannerView* BannerView::Create(const QString& unitId, AdSize size) {
    auto* view = ui::Instantiate<BannerView>("BannerViewLayout");
    view->KeepAcrossScenes();
    view->unitId = unitId;
    view->SetSize(size);
    return view;
}

void BannerView::SetSize(AdSize size) {
    // Nothing sets the reference size back, so this relies on SetSize running once per view, from
    // Create.
    if (size == AdSize::FullBanner)
        SetReferenceSize(kTabletPoints);
    strip.SetSizeDelta(size == AdSize::FullBanner ? kFullBannerSize : kStandardSize);
    strip.Set("adaptive", size == AdSize::Adaptive);
}

void BannerView::SetPosition(AdPosition position) {
    // Anchors and pivot share this point, so a zero offset leaves the strip centred and flush with
    // its edge.
    const QPointF edge(0.5, position == AdPosition::Top ? 1 : 0);
    strip.SetAnchors(edge, edge);
    strip.SetPivot(edge);
    strip.SetAnchoredPosition({});
}

void BannerView::SetPosition(int x, int y) {
    constexpr QPointF kTopLeft(0, 1);
    strip.SetAnchors(kTopLeft, kTopLeft);
    strip.SetPivot(kTopLeft);
    // The given y grows downwards and the anchored one upwards, hence the minus. Dividing by the
    // scale turns pixels into points: at scale 2, (100, 40) becomes (50, -20).
    strip.SetAnchoredPosition(QPointF(x, -y) / scale());
}

void BannerView::LoadAd() {
    Services::Current().adverts.Request(unitId, {this, [this](bool hasAdvert) {
                                                     if (hasAdvert)
                                                         ShowAdvert();
                                                 }});
}

void BannerView::ShowAdvert() {
    notice.SetText(Services::Current().translate("SHEET_SIMULATED"));
    message.SetText(Services::Current().translate("SHEET_ADVERT"));
    strip.SetActive(true);
    OnAdLoaded();
}

float BannerView::HeightInPixels() const {
    return static_cast<float>(strip.Size().height() * scale());
}

} // namespace platform
