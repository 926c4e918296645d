/*
 * Animates the parent element by writing its anchoredPosition on each update. Enabling clears t0
 * and starts the delay; while t0 is unset the parent keeps its own height, afterwards the height
 * is eased to endPos.
 */
#include "table/effects/StarAnimation.h"

#include "engine/Clock.h"
#include "engine/Screen.h"
#include "table/layout/TableGeometry.h"

#include <numbers>

namespace {

constexpr const char* kPosition = "anchoredPosition";

} // namespace

void StarAnimation::Awake() {
    // Kept from before the first update, which overwrites the property.
    origin = parentItem()->property(kPosition).toPointF();
}

void StarAnimation::OnEnable() {
    t0.reset();
    StartCoroutine(SetFlag1());
}

engine::Routine StarAnimation::SetFlag1() {
    co_await engine::Seconds{Delay};
    t0 = engine::Time();
}

void StarAnimation::Update() {
    const QPointF shift = FixLocation();
    const double y = t0 ? EaseAnimations(2 * origin.y(), endPos - shift.y()) : origin.y();
    parentItem()->setProperty(kPosition, QPointF(origin.x() - shift.x(), y));
}

QPointF StarAnimation::FixLocation() const {
    const ScreenShape shape = ScreenShape::Current();
    const bool isWide = shape.isPortrait ? shape.shortRatio >= 0.68f : shape.longRatio >= 1.3f;
    return isWide ? QPointF(FixPosX, FixPosY) : QPointF();
}

double StarAnimation::EaseAnimations(double from, double to) const {
    // At speed 2 the slide takes half a second; the cap then holds it at the end. Halfway, 1 -
    // cos(45°) gives 0.29, so it starts gently and speeds up.
    const double progress = std::min((engine::Time() - *t0) * Speed, 1.0);
    return std::lerp(from, to, 1 - std::cos(progress * std::numbers::pi / 2));
}

void StarAnimation::HandleRotation() {
    engine::Screen& screen = engine::Screen::Current();
    screen.LockOrientation(screen.DeviceOrientation());
}
