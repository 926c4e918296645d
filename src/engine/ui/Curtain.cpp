#include "engine/ui/Curtain.h"

#include "engine/Clock.h"
#include "engine/Runtime.h"

#include <QPainter>
#include <QQuickWindow>

namespace ui {
namespace {

/// In front of everything in the window, the stage and its letterbox included.
constexpr double kInFront = 1e6;

} // namespace

void Curtain::Drop(QQuickWindow& window) {
    QQuickItem& whole = *window.contentItem();
    if (whole.size().isEmpty())
        return;
    // A curtain that still falls belongs to the picture it is part of.
    new Curtain(whole, window.grabWindow());
}

Curtain::Curtain(QQuickItem& parent, QImage picture) : QQuickPaintedItem(&parent), picture(std::move(picture)) {
    setSize(parent.size());
    setZ(kInFront);
    engine::Runtime::Current().OnLateUpdate.Add(this, &Curtain::Fade);
}

void Curtain::paint(QPainter* painter) {
    painter->drawImage(boundingRect(), picture);
}

void Curtain::Fade() {
    // The first step after a scene's load carries the time that building the new scene took, which would all but end
    // the fade before its first picture.
    if (!hasWaitedForTheNewScene) {
        hasWaitedForTheNewScene = true;
        return engine::HoldFrames();
    }
    elapsed += engine::DeltaTime();
    if (elapsed >= kFadeSeconds) {
        engine::Runtime::Current().OnLateUpdate.Remove(this);
        deleteLater();
        return;
    }
    // Evenly, under a new screen whose own motion already eases out.
    setOpacity(1 - elapsed / kFadeSeconds);
}

} // namespace ui
