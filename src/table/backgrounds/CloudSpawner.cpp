/*
 * Sends clouds out at varying heights, one soon after Start and then one after each random pause.
 * Instantiate takes a cloud from the pool, places it at the left and activates it; the cloud later
 * switches itself off. CreateCloudySky builds the lifted parent, the pool with its recipe for a
 * cloud, and the spawner, which reaches the pool through ObjectPooler::SharedInstance.
 */
#include "table/backgrounds/CloudSpawner.h"

#include "engine/Random.h"
#include "foundation/Constants.h"
#include "table/backgrounds/Cloud.h"
#include "table/backgrounds/CloudRows.h"
#include "table/backgrounds/ObjectPooler.h"
#include "table/backgrounds/Stage.h"

namespace {

float StartX() {
    // An upright screen with a ratio of 0.5 starts its clouds at x = -5; a landscape one with a
    // ratio of 2 starts them at -13 - 1.5 * 2 = -16.
    return stage::IsPortrait() ? -5 - (Constants::RATIO_SCREEN_PORTRAIT - 0.5F) * 2
                               : -13 - (Constants::RATIO_SCREEN_LANDSCAPE - 0.5F) * 2;
}

} // namespace

void CloudSpawner::Start() {
    constexpr float kGroundClearance = 3;
    constexpr float kTopClearance = 1;
    constexpr double kFirstDelay = 0.5;
    const QRectF view = ViewBoundsAt(*this);
    minY = float(view.top()) + kGroundClearance;
    maxY = float(view.bottom()) - kTopClearance;
    Invoke("Instantiate", kFirstDelay, &CloudSpawner::Instantiate);
}

/// Not in Start: the routine ends whenever an end-of-game dialog hides the animation.
void CloudSpawner::OnEnable() {
    StartCoroutine(KeepSpawning());
}

engine::Routine CloudSpawner::KeepSpawning() {
    while (true) {
        co_await engine::Seconds{double(engine::RandomInt(minInterval, maxInterval))};
        Instantiate();
    }
}

void CloudSpawner::Instantiate() {
    auto* cloud = dynamic_cast<Cloud*>(ObjectPooler::SharedInstance->GetPooledObject());
    // Without a cloud to use, this turn is skipped and the routine tries again after its next
    // pause.
    if (!cloud)
        return;
    // The cast to int makes the rows: heights between 1.2 and 4.8 fall into row 1, 2, 3 or 4.
    lastIndexPos = DrawOtherRow(lastIndexPos, [this] { return int(engine::RandomFloat(minY, maxY)); });
    cloud->SetLocalPosition({StartX(), float(lastIndexPos), 0});
    cloud->SetActive(true);
}

CloudSpawner* CreateCloudySky(QObject* parent, const QString& picture, float opacity) {
    constexpr int kClouds = 6;
    // Lifts the lowest row above the horizon.
    constexpr float kLift = 2.6F;

    auto* sky = engine::Create<world::Transform>("sky", parent);
    sky->SetLocalPosition({0, kLift, 0});
    auto* pool = engine::Create<ObjectPooler>("pool", sky);
    pool->spawnPoint = sky;
    pool->objectToPool = [=] { return new Cloud(picture, opacity); };
    pool->amountToPool = kClouds;
    return engine::Create<CloudSpawner>("spawner", parent);
}
