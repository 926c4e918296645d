#include "table/cards/CCard.h"

#include "deals/Deal.h"
#include "engine/Clock.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/Sound.h"
#include "rules/GameManagerSolitaire.h"
#include "rules/Suggestion.h"
#include "table/cards/Navigation.h"
#include "table/input/InputGame.h"
#include "table/layout/CSetLayout.h"
#include "table/layout/DrawDepth.h"

#include <cmath>
#include <numbers>

namespace {

/// Thinner than the step in z between two cards of a pile.
constexpr float kColliderThickness = 0.004f;
/// How far a refused card swings at first, in world units, and how much of that it loses in each frame of 60 Hz.
constexpr float shake_intensity = 0.1f;
constexpr float shake_decay = 0.007f;
/// The swings fade to nothing in this time, whatever the frame rate.
constexpr double kShakeSeconds = shake_intensity / shake_decay * engine::kFrameSeconds;
/// Full swings to each side and back: a quick "no", not a buzz.
constexpr double kShakeSwings = 3;

/// How far sideways a shaking card stands from its place that long after the shake began.
float ShakeOffset(double elapsed) {
    if (elapsed < 0 || elapsed >= kShakeSeconds)
        return 0;
    const double progress = elapsed / kShakeSeconds;
    return float(shake_intensity * (1 - progress) * std::sin(2 * std::numbers::pi * kShakeSwings * progress));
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
    shakeElapsed = 0;
}

void CCard::Update() {
    if (!startShake)
        return;
    shakeElapsed += engine::DeltaTime();
    if (shakeElapsed < kShakeSeconds) {
        SetLocalPosition(originPosition + QVector3D(ShakeOffset(shakeElapsed), 0, 0));
        return;
    }
    EndShake();
    InputGame::ENABLE_INPUT_GAME = true;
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
