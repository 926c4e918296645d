// The logical screen. As on a phone its shape is fixed for the run and only turns; the window shows it scaled.
// QML knows it as the singleton `Display`.
#pragma once

#include "engine/Current.h"
#include "engine/Event.h"

#include <QObject>
#include <QRectF>
#include <QSize>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

namespace engine {

enum class Orientation { Portrait, LandscapeLeft, LandscapeRight };

class Screen : public QObject, public CurrentService<Screen> {
    Q_OBJECT
    QML_NAMED_ELEMENT(Display)
    QML_SINGLETON
    Q_PROPERTY(bool landscape READ IsLandscape NOTIFY turned)
    Q_PROPERTY(double aspect READ Aspect CONSTANT)

public:
    /// `size` also says which way up the screen starts.
    explicit Screen(QSize size);
    static Screen* create(QQmlEngine*, QJSEngine*);

    /// In logical pixels, the way the screen is turned now.
    QSize Size() const;
    int Width() const { return Size().width(); }
    int Height() const { return Size().height(); }
    bool IsLandscape() const { return ShownOrientation() != Orientation::Portrait; }

    /// The long side over the short side.
    double Aspect() const;

    /// A window has no notch, so this is the whole screen.
    QRectF SafeArea() const { return {QPointF(), Size()}; }

    /// How the device is held: a wide window is landscape, a tall one portrait.
    Orientation DeviceOrientation() const { return device; }
    Orientation ShownOrientation() const { return locked.value_or(device); }

    void LockOrientation(Orientation orientation);
    /// Keeps the screen the way it is shown now, also where a lock already holds it against the device.
    void LockShownOrientation() { LockOrientation(ShownOrientation()); }
    void RotateAutomatically();
    bool IsOrientationLocked() const { return locked.has_value(); }

    /// Real pixels per logical pixel.
    double PixelScale() const { return pixelScale; }

    /// For the window: tells its size in real pixels.
    void FitInto(QSizeF window);

    Event<> OnTurned;

signals:
    void turned();
    /// The size or the pixel scale changed.
    void resized();

private:
    void Refresh();

    QSize landscapeSize;
    QSizeF windowSize;
    Orientation device;
    std::optional<Orientation> locked;
    bool wasLandscape;
    double pixelScale = 1;
};

} // namespace engine
