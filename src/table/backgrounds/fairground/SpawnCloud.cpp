/*
 * Sends one cloud as soon as it is enabled; each call then schedules the next after a random
 * pause, until OnDisable cancels the chain.
 */
#include "table/backgrounds/fairground/SpawnCloud.h"

#include "engine/Random.h"
#include "foundation/Constants.h"
#include "table/backgrounds/CloudRows.h"
#include "table/backgrounds/fairground/AnimCloud.h"

void SpawnCloud::OnEnable() {
    // A ratio of 0.5 gives -240 and 0.75 gives -312.5, so a wider screen starts its clouds further
    // left.
    const double justOffScreen = (Constants::RATIO_SCREEN_PORTRAIT - 0.5) * -290 - 240;
    rect.SetAnchoredPosition({justOffScreen, rect.AnchoredPosition().y()});
    Instantiate();
}

void SpawnCloud::Instantiate() {
    constexpr int kRowHeight = 80;
    const float next = engine::RandomFloat(minInterval, maxInterval);
    const float speed = engine::RandomFloat(speedMin, speedMax);
    lastIndexPos = DrawOtherRow(lastIndexPos, [this] { return engine::RandomInt(yMin, yMax); });
    ui::Instantiate<AnimCloud>("AnimCloudLayout", rect.Item())->Initialize(xEndPos, lastIndexPos * kRowHeight, speed);
    Invoke("Instantiate", next, &SpawnCloud::Instantiate);
}
