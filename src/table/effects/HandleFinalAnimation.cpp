#include "table/effects/HandleFinalAnimation.h"

#include "deals/Deal.h"
#include "engine/Clock.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/Constants.h"
#include "rules/GameManagerSolitaire.h"
#include "table/cards/CCard.h"
#include "table/cards/Navigation.h"
#include "table/cards/Place.h"
#include "table/layout/CSetLayoutSolitaire.h"

namespace {

constexpr float kFlightDelay = 0.1f;
constexpr float kFlightDuration = 0.5f;
constexpr double kRingDelay = 0.7;
constexpr float kRingDuration = 0.5f;
constexpr double kSpinDelay = 0.55;
constexpr float kDegreesPerSecond = 60;
constexpr float kGatherDuration = 0.25f;

struct Ring {
    QVector3D centre;
    float radius;
};

/// Ring 0 is the outermost.
Ring RingOf(int ring, bool isPortrait) {
    if (isPortrait)
        return {{0, 0.8f, 0}, Constants::RATIO_SCREEN_PORTRAIT / 0.48f * (2 - 0.2f * float(ring))};
    return {{0, 0.3f, 0}, 3.7f - 0.4f * float(ring)};
}

} // namespace

void HandleFinalAnimation::StartFinalAnimation(CSetLayout::ORIENTATION orientation) {
    Stop();
    stage = Stage::Rings;
    currentOrientation = orientation;
    gameManager.PutCardsDown();
    for (const QString& suit : Navigation::kSeeds)
        FlyToCentre(suit);
    StartCoroutine(AnimExplosionCards());
    CSetLayout::OnEndDeviceRotation.Add(this, &HandleFinalAnimation::FollowRotation);
}

void HandleFinalAnimation::Stop() {
    stage = Stage::None;
    startRotating = false;
    StopAllCoroutines();
    CSetLayout::OnEndDeviceRotation.Remove(this);
}

/// The frame stays behind, without its suit mark.
void HandleFinalAnimation::FlyToCentre(const QString& suit) {
    world::Transform& container = *gameManager.layoutTable->LayoutContainer;
    Seed& foundation = *gameManager.GetTransformFromSeed(suit);
    foundation.placeholder->setObjectName("placeHolder" + Navigation::Capitalised(suit));
    foundation.placeholder->Reparent(container);
    foundation.seedRenderer->SetActive(false);
    engine::Create<world::Tween>("tween", &foundation)
        ->Play(TweenTransformParams::ToTweenParams(foundation), TweenTransformParams::ToTweenParams(container),
               kFlightDelay, kFlightDuration);
}

engine::Routine HandleFinalAnimation::AnimExplosionCards() {
    co_await engine::Seconds{kRingDelay};
    FormRings(kRingDuration);
    co_await engine::Seconds{kSpinDelay};
    EnableRotation();
}

/// Each ring is turned half a card further than the one around it and lies over it, and each card points outwards.
void HandleFinalAnimation::FormRings(float duration) {
    constexpr float kDegreesPerCard = 360.f / deals::kKing;
    for (int ring = 0; ring < std::ssize(Navigation::kSeeds); ++ring) {
        const auto [centre, radius] = RingOf(ring, currentOrientation == CSetLayout::ORIENTATION::PORTRAIT);
        float degrees = float(ring) * kDegreesPerCard / 2;
        for (CCard* card : *gameManager.GetListSeed(Navigation::kSeeds.at(ring))) {
            const QVector3D spot = centre + world::TurnAboutZ(degrees).rotatedVector({radius, 0, 0});
            card->setDepth(ring * deals::kKing + card->value);
            card->setTweenParam(card->Pose(), card->PoseAt(spot, world::TurnAboutZ(degrees - 90)), 0, duration);
            degrees += kDegreesPerCard;
        }
    }
}

void HandleFinalAnimation::GatherBehindResult() {
    if (stage != Stage::Rings)
        return;
    stage = Stage::Gathered;
    Gather(kGatherDuration);
}

void HandleFinalAnimation::Gather(float duration) {
    const QVector3D centre = RingOf(0, currentOrientation == CSetLayout::ORIENTATION::PORTRAIT).centre;
    for (CCard* card : std::as_const(gameManager.layoutTable->cardsList))
        card->setTweenParam(card->Pose(), card->PoseAt(centre, card->Pose().rotation), 0, duration);
}

/// Laying the table out again has taken the foundations home, and the rings with them. The rings come back at once:
/// the next frame must not show them around the foundations.
void HandleFinalAnimation::FollowRotation(CSetLayout::ORIENTATION orientation) {
    currentOrientation = orientation;
    for (const Seed* foundation : gameManager.layoutTable->transformSeeds)
        foundation->placeholder->SetPosition(foundation->Position());
    stage == Stage::Gathered ? Gather(0) : FormRings(0);
    for (CCard* card : std::as_const(gameManager.layoutTable->cardsList))
        card->Settle();
}

void HandleFinalAnimation::Update() {
    if (!startRotating)
        return;
    for (CCard* card : std::as_const(gameManager.layoutTable->cardsList))
        card->Spin(kDegreesPerSecond * engine::DeltaTime());
}
