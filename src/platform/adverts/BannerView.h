// The strip at the edge of the screen in which banner adverts appear. It shows nothing until one has loaded, and
// outlives scene loads.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Handles.h"
#include "platform/adverts/BannerPlacement.h"

namespace platform {

class BannerView : public ui::Canvas {
    Q_OBJECT
    QML_ELEMENT

public:
    static BannerView* Create(const QString& unitId, AdSize size);

    void SetPosition(AdPosition position);
    /// Of the top left corner, in pixels.
    void SetPosition(int x, int y);

    void LoadAd();
    [[nodiscard]] float HeightInPixels() const;

    engine::Event<> OnAdLoaded;

private:
    void SetSize(AdSize size);
    void ShowAdvert();

    QString unitId;
    ui::Rect strip{this, "strip"};
    ui::Text notice{this, "notice"};
    ui::Text message{this, "message"};
};

} // namespace platform
