/*
 * Moves one pooled cloud to the right at a random speed and switches it off beyond the right edge.
 * The spawner places the cloud before activating it, because OnEnable copies the position into
 * vectPos, from which Update then writes it each frame. FitToScreen sets the edge, the speed and
 * the scale at each enabling and again when the screen turns.
 */
#include "table/backgrounds/Cloud.h"

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/world/Camera.h"
#include "foundation/Constants.h"
#include "table/backgrounds/Scenery.h"
#include "table/backgrounds/Stage.h"

namespace {

constexpr float kWidth = 4;
constexpr float speedMin = 0.14F;
constexpr float speedMax = 0.26F;
constexpr float scaleMin = 0.3F;
constexpr float scaleMax = 0.5F;
constexpr float scaleMinLandscape = 0.5F;
constexpr float scaleMaxLandscape = 0.9F;

float OneOfFiveSizes(float smallest, float largest) {
    // RandomInt leaves out its upper bound, so this draws 0 to 4: between 0.3 and 0.5 the sizes
    // are 0.3, 0.35, 0.4, 0.45 and 0.5.
    constexpr int kSteps = 4;
    return smallest + float(engine::RandomInt(0, kSteps + 1)) * (largest - smallest) / kSteps;
}

Cloud::Orientation ScreenOrientation() {
    return stage::IsPortrait() ? Cloud::Orientation::Portrait : Cloud::Orientation::Landscape;
}

} // namespace

QRectF ViewBoundsAt(const world::Transform& transform) {
    const world::Camera& camera = world::Camera::Main();
    const float distance = transform.Position().distanceToPoint(world::Camera::kPosition);
    return {camera.ViewportToWorld({0, 0, distance}).toPointF(), camera.ViewportToWorld({1, 1, distance}).toPointF()};
}

void Cloud::Awake() {
    CreateScenery(this, picture, kWidth, stage::kSky)->SetOpacity(opacity);
}

void Cloud::OnEnable() {
    vectPos = LocalPosition().toPointF();
    FitToScreen();
}

void Cloud::Start() {
    // Both sizes are drawn together, so a turn of the screen finds the one it needs.
    scalePortrait = OneOfFiveSizes(scaleMin, scaleMax);
    scaleLandscape = OneOfFiveSizes(scaleMinLandscape, scaleMaxLandscape);
    const float scale = stage::IsPortrait() ? scalePortrait : scaleLandscape;
    SetLocalScale({scale, scale, 0});
}

void Cloud::Update() {
    if (currentOrientation != ScreenOrientation())
        FitToScreen();
    if (vectPos.x() > maxX + OFFSET_OUT_SCREEN)
        SetActive(false);
    vectPos.rx() += speed * engine::DeltaTime();
    SetLocalPosition(QVector3D(vectPos));
}

/// The scales are meant for a 2:1 screen and are corrected for others.
void Cloud::FitToScreen() {
    currentOrientation = ScreenOrientation();
    maxX = float(ViewBoundsAt(*this).right());
    speed = engine::RandomFloat(speedMin, speedMax);

    float scale = 0;
    if (currentOrientation == Orientation::Landscape) {
        // At a ratio of 1.8 the excess is -0.2 and the scale drops by 0.06; at 2.2 it grows by
        // only 0.03.
        const float excess = Constants::RATIO_SCREEN_LANDSCAPE - 2;
        scale = scaleLandscape + excess * (excess <= 0 ? 0.3F : 0.15F);
        speed *= 2;
    } else {
        // An upright 2:1 screen has the ratio 0.5 here. A ratio of 0.55 adds 0.02 to the scale,
        // and 0.45 takes 0.025 away.
        const float excess = Constants::RATIO_SCREEN_PORTRAIT - 0.5F;
        scale = scalePortrait + excess * (excess >= 0 ? 0.4F : 0.5F);
    }
    SetLocalScale({scale, scale, 0});
}
