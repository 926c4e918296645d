/*
 * Keeps one landscape size and transposes it for portrait. A lock takes precedence over the
 * device's orientation, and every change of lock or window ends in Refresh, which sets the scale
 * before it tells listeners.
 */
#include "engine/Screen.h"

#include <QJSEngine>

namespace engine {
namespace {

Orientation OrientationOf(QSizeF size) {
    return size.width() >= size.height() ? Orientation::LandscapeLeft : Orientation::Portrait;
}

} // namespace

Screen::Screen(QSize size)
    : landscapeSize(size.width() >= size.height() ? size : size.transposed()), windowSize(size),
      device(OrientationOf(size)), wasLandscape(device != Orientation::Portrait) {}

Screen* Screen::create(QQmlEngine*, QJSEngine*) {
    // The screen belongs to C++; without this the QML engine could delete it.
    QJSEngine::setObjectOwnership(&Current(), QJSEngine::CppOwnership);
    return &Current();
}

QSize Screen::Size() const {
    return IsLandscape() ? landscapeSize : landscapeSize.transposed();
}

double Screen::Aspect() const {
    return static_cast<double>(landscapeSize.width()) / landscapeSize.height();
}

void Screen::LockOrientation(Orientation orientation) {
    locked = orientation;
    Refresh();
}

void Screen::RotateAutomatically() {
    locked.reset();
    Refresh();
}

void Screen::FitInto(QSizeF window) {
    windowSize = window;
    device = OrientationOf(window);
    Refresh();
}

void Screen::Refresh() {
    // The smaller ratio lets the whole screen fit: 800 by 400 in a window of 1000 by 600 gives
    // 1.25, not 1.5.
    pixelScale = std::min(windowSize.width() / Width(), windowSize.height() / Height());
    emit resized();
    // Going from one landscape orientation to the other is no turn.
    if (std::exchange(wasLandscape, IsLandscape()) != IsLandscape()) {
        emit turned();
        OnTurned();
    }
}

} // namespace engine
