#include "table/effects/HandleFinalAnimation.h"

#include "deals/Deal.h"
#include "engine/Clock.h"
#include "engine/Screen.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/Constants.h"
#include "rules/GameManagerSolitaire.h"
#include "rules/UI_RootTableMenu.h"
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
/// Quicker than the result opens, so that nothing shows around it once it stands.
constexpr float kFadeDuration = 0.1f;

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

QPointF OnScreen(QVector3D point) {
    const QVector3D viewport = world::Camera::Main().WorldToViewport(point);
    const QSize size = engine::Screen::Current().Size();
    return {viewport.x() * size.width(), (1 - viewport.y()) * size.height()};
}

/// However the card is turned, it stays inside the circle through its corners.
bool LiesWithin(const CCard& card, const QRectF& area) {
    const QVector3D centre = card.Position();
    const float halfDiagonal = QVector2D(card.WorldScale()).length() / 2;
    const QPointF middle = OnScreen(centre);
    const double reach = QLineF(middle, OnScreen(centre + QVector3D(halfDiagonal, 0, 0))).length();
    return area.adjusted(reach, reach, -reach, -reach).contains(middle);
}

/// Takes the card's opacity one frame's step towards the goal.
void FadeTowards(CCard& card, float goal, float step) {
    const float opacity = card.Opacity();
    if (opacity != goal)
        card.SetOpacity(opacity < goal ? std::min(opacity + step, goal) : std::max(opacity - step, goal));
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

void HandleFinalAnimation::KeepBehindResult() {
    if (stage == Stage::Rings)
        stage = Stage::BehindResult;
}

/// The result's panel covers the middle of the screen, but on most shapes the outer rings reach past it.
void HandleFinalAnimation::FadeWhatShowsAroundResult() {
    const std::optional<QRectF> cover = gameManager.uiRoot->ResultCover();
    if (!cover)
        return;
    const float step = float(engine::DeltaTime()) / kFadeDuration;
    for (CCard* card : std::as_const(gameManager.layoutTable->cardsList))
        FadeTowards(*card, LiesWithin(*card, *cover) ? 1.f : 0.f, step);
}

/// Laying the table out again has taken the foundations home, and the rings with them. The rings come back at once:
/// the next frame must not show them around the foundations.
void HandleFinalAnimation::FollowRotation(CSetLayout::ORIENTATION orientation) {
    currentOrientation = orientation;
    for (const Seed* foundation : gameManager.layoutTable->transformSeeds)
        foundation->placeholder->SetPosition(foundation->Position());
    FormRings(0);
    for (CCard* card : std::as_const(gameManager.layoutTable->cardsList))
        card->Settle();
}

void HandleFinalAnimation::Update() {
    if (startRotating)
        for (CCard* card : std::as_const(gameManager.layoutTable->cardsList))
            card->Spin(kDegreesPerSecond * engine::DeltaTime());
    if (stage == Stage::BehindResult)
        FadeWhatShowsAroundResult();
}
