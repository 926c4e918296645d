#pragma once

#include "engine/world/DrawList.h"
#include "engine/world/Transform.h"

#include <QImage>
#include <QRectF>

#include <span>

namespace world {

/// A flat picture in the world. Subclasses paint it; it is painted again only when it changed or is needed in another
/// size.
class Graphic : public Transform {
    Q_OBJECT

public:
    ~Graphic() override;

    /// All active graphics, in the order in which they became active.
    static std::span<Graphic* const> Active();
    /// Changes whenever a graphic becomes active or inactive or changes its depth.
    static quint64 OrderVersion() { return orderVersion; }

    /// Higher depths draw on top, whatever their z; among equals the later created one does.
    int Depth() const { return depth; }
    void SetDepth(int newDepth);
    float Opacity() const { return opacity; }
    void SetOpacity(float newOpacity);
    /// A one-sided graphic is not drawn while it is turned away from the camera.
    void SetOneSided(bool value);
    /// A solid graphic casts a soft shadow, and hides any other solid one that lies exactly under it.
    void SetSolid(bool value);
    bool IsSolid() const { return solid; }

    bool FacesCamera() const;
    /// Numbers the graphics in the order of their creation.
    quint64 Serial() const { return serial; }

    /// The area covered, in its own space, with y upwards.
    virtual QRectF LocalRect() const = 0;

    struct Raster {
        /// Null when there is nothing to draw.
        QImage image;
        /// The size of the picture itself; the shadow lies around it.
        QSize size;
    };
    /// The picture at that size in pixels. While the size keeps changing from one frame to the next, the last picture
    /// is handed out again, for the caller to stretch.
    const Raster& RasterFor(QSize pixels);

    /// Kept by the draw list.
    Sighting& LastSighting() { return sighting; }

protected:
    virtual QImage Paint(QSize pixels) const = 0;
    /// The picture has to be painted again.
    void Repaint();
    /// The rectangle changed: the camera has to see the graphic again.
    void Reshape();

    void OnEnable() final;
    void OnDisable() final;
    void OnMoved() final;

private:
    static inline quint64 nextSerial = 0;
    static inline quint64 orderVersion = 0;

    quint64 serial = nextSerial++;
    int depth = 0;
    float opacity = 1;
    bool oneSided = false;
    bool solid = false;
    Raster raster;
    QSize lastWanted;
    Sighting sighting;
};

} // namespace world
