// An opaque sheet that covers the stage one way up: felt of one colour, or the middle of a wide picture.
#pragma once

#include "engine/Sprite.h"
#include "engine/world/Graphic.h"
#include "foundation/records/DataStyleTable.h"

class BackgroundSurface final : public world::Graphic {
public:
    /// The felt shows where there is no picture.
    struct Material {
        engine::Sprite mainTexture;
        QColor color = DataStyleTable::kClassicGreen;

        bool operator==(const Material&) const = default;
    };

    explicit BackgroundSurface(bool isPortrait, Material material);

    const Material& GetMaterial() const { return material; }
    void SetMaterial(const Material& newMaterial);
    QRectF LocalRect() const override;

protected:
    QImage Paint(QSize pixels) const override;

private:
    QSizeF size;
    Material material;
};
