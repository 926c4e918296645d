#include "table/cards/CCard.h"

#include "deals/Deal.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/Sound.h"
#include "rules/GameManagerSolitaire.h"
#include "rules/Suggestion.h"
#include "table/cards/Navigation.h"
#include "table/input/InputGame.h"
#include "table/layout/CSetLayout.h"
#include "table/layout/DrawDepth.h"

#include <algorithm>
#include <cmath>

namespace {

/// Thinner than the step in z between two cards of a pile.
constexpr float kColliderThickness = 0.004f;
/// How far a refused card jumps at first, in world units, and how much of that it loses in each step of the shake.
constexpr float shake_intensity = 0.1f;
constexpr float shake_decay = 0.007f;
/// The shake steps at the rate that the app is drawn for, so that it lasts as long whatever the real frame rate.
constexpr double kShakeStepSeconds = engine::kFrameSeconds;

/// The sideways part of a random point inside the unit sphere: most often near the middle, now and then near an edge.
float RandomSidewaysInSphere() {
    for (;;) {
        const QVector3D point(engine::RandomFloat(-1, 1), engine::RandomFloat(-1, 1), engine::RandomFloat(-1, 1));
        if (point.lengthSquared() <= 1)
            return point.x();
    }
}

world::SpriteRenderer* AddFace(CCard& card, const QString& name, QQuaternion side) {
    auto* face = engine::Create<world::SpriteRenderer>(name, &card);
    face->SetLocalRotation(side);
    face->SetOneSided(true);
    face->SetSolid(true);
    return face;
}

} // namespace

void CCard::buildCardsDictionary(const QString& atlasText, bool regen) {
    if (!regen && !cardsUV.isEmpty())
        return;
    cardsUV.clear();
    cardsName.clear();
    for (const QString& line : atlasText.split('\n', Qt::SkipEmptyParts)) {
        const QStringList pieces = line.split('=', Qt::SkipEmptyParts);
        if (pieces.size() != 2)
            continue;
        const QString name = pieces[0].trimmed();
        cardsUV.insert(name,
                       getUVCoords(pieces[1].trimmed().split(' ', Qt::SkipEmptyParts), ATLAS_WIDTH, ATLAS_HEIGHT));
        if (name != "back")
            cardsName.append(name);
    }
}

QRectF CCard::getUVCoords(const QStringList& coords, float width, float height) {
    const auto number = [&](int index) { return float(coords.value(index).toInt()); };
    return {number(0) / width, (height - (number(1) + number(3))) / height, number(2) / width, number(3) / height};
}

void CCard::Awake() {
    front = AddFace(*this, "front", kFaceUp);
    back = AddFace(*this, "back", kFaceDown);
    collider = engine::Create<world::BoxCollider>("collider", this);
    collider->SetLocalScale({1, 1, kColliderThickness});
    tween = engine::Create<world::Tween>("tween", this);
    sound = engine::Create<Sound>("sound", this);
}

void CCard::Initialize(const QString& name, const engine::Sprite& frontAtlas, const engine::Sprite& backTexture) {
    cardName = name;
    SetSeedAndValue();
    setAtlasInformations(frontAtlas);
    setBackTexture(backTexture);
    setTexture(name);
}

void CCard::SetSeedAndValue() {
    if (const auto card = deals::ParseCardName(cardName)) {
        seed = deals::SuitWord(card->suit);
        value = card->value;
        face = *card;
    }
}

void CCard::setAtlasInformations(const engine::Sprite& frontAtlas) {
    atlas = frontAtlas;
}

void CCard::setTexture(const QString& pictureName) {
    const auto uv = cardsUV.constFind(pictureName);
    if (uv == cardsUV.constEnd())
        return;
    const QSizeF whole = atlas.Size();
    const QRectF area(uv->x() * whole.width(), (1 - uv->y() - uv->height()) * whole.height(),
                      uv->width() * whole.width(), uv->height() * whole.height());
    front->SetSprite(atlas.Region(area, pictureName));
}

void CCard::setBackTexture(const engine::Sprite& texture) {
    back->SetSprite(texture);
}

void CCard::SetVisible(bool visible) {
    front->SetActive(visible);
}

void CCard::SetOpacity(float opacity) {
    front->SetOpacity(opacity);
    back->SetOpacity(opacity);
}

float CCard::Opacity() const {
    return front->Opacity();
}

void CCard::SetScaleTransform(float scale) {
    SetLocalScale({scale, scale, scale});
}

void CCard::setDepth(int newDepth) {
    depth = newDepth;
    setDepth();
}

void CCard::setDepth() {
    CancelInvoke("setDepth");
    front->SetDepth(DrawDepth::kCards + depth);
    back->SetDepth(DrawDepth::kCards + depth);
}

void CCard::DeferredSetDepth(int newDepth, float delay) {
    depth = newDepth;
    CancelInvoke("setDepth");
    Invoke("setDepth", delay, [this] { setDepth(); });
}

int CCard::DrawnDepth() const {
    return front->Depth() - DrawDepth::kCards;
}

void CCard::setInteractive(bool enabled) {
    interactive = enabled;
    collider->SetActive(enabled);
}

bool CCard::CardIsOpen() const {
    return Rotation().x() == 0 && Rotation().y() == 0;
}

void CCard::setTweenParam(const TweenTransformParams& from, const TweenTransformParams& to, float delay, float duration,
                          Callback onFinished) {
    tween->Play(from, to, delay, duration, std::move(onFinished));
}

void CCard::FlyTo(QVector3D spot, float duration, Callback onFinished) {
    setTweenParam(Pose(), PoseAt(spot, kFaceUp), 0, duration, std::move(onFinished));
}

bool CCard::IsMoving() const {
    return startShake || tween->IsPlaying();
}

void CCard::Settle() {
    // A move's callback may start another, as a hint does to come back.
    while (tween->IsPlaying())
        tween->Finish();
    if (startShake)
        EndShake();
    setDepth();
}

void CCard::Shake() {
    originPosition = LocalPosition();
    startShake = true;
    temp_shake_intensity = shake_intensity;
    shakeElapsed = 0;
    shakeSteps = 0;
}

/// Each step puts the card at a new random spot beside its place, a little nearer than the last, until the intensity is
/// spent. The steps follow the clock: a faster screen shows a spot for more than one picture, a slower one skips some.
void CCard::Update() {
    if (!startShake)
        return;
    shakeElapsed += engine::DeltaTime();
    const int due = std::max(1, int(std::ceil(shakeElapsed / kShakeStepSeconds - 1e-6)));
    if (shakeSteps >= due)
        return;
    for (; shakeSteps < due; ++shakeSteps) {
        if (temp_shake_intensity <= 0) {
            EndShake();
            InputGame::ENABLE_INPUT_GAME = true;
            return;
        }
        shakeOffset = RandomSidewaysInSphere() * temp_shake_intensity;
        temp_shake_intensity -= shake_decay;
    }
    SetLocalPosition(originPosition + QVector3D(shakeOffset, 0, 0));
}

void CCard::EndShake() {
    startShake = false;
    if (position != Navigation::OPENCARD)
        originPosition.setX(0);
    SetLocalPosition(originPosition);
}

void CCard::OnAnimSuggestionFinished1() {
    FlyTo(posBeforeSuggestion, CSetLayout::GLOBAL_ANIMATION_SPEED, [this] { OnAnimSuggestionFinished2(); });
}

void CCard::OnAnimSuggestionFinished2() {
    Suggestion::ENABLE_BT_SUGGESTION = true;
    setDepth(depthBeforeSuggestion);
}

void CCard::OnAnimTrickSeedFinished() {
    // At the slow speed the next card is already on its way, so the one below is not always the second last.
    const CardList& foundation = *GameManagerSolitaire::instance->GetListSeed(seed);
    setDepth(DrawDepth::Above(foundation.value(foundation.indexOf(this) - 1)));
}
