#pragma once

#include "deals/Deal.h"
#include "engine/Sprite.h"
#include "engine/world/Tween.h"
#include "table/cards/CardList.h"

#include <QHash>
#include <QRectF>

class Sound;

namespace world {
class BoxCollider;
class SpriteRenderer;
} // namespace world

/// One playing card on the table: its two faces, its identity, the place it lies on, and its moves.
class CCard : public world::Transform {
    Q_OBJECT

public:
    using Callback = world::Tween::Callback;

    static constexpr int ATLAS_WIDTH = 2048;
    static constexpr int ATLAS_HEIGHT = 1024;
    static inline const QQuaternion kFaceUp{};
    static inline const QQuaternion kFaceDown = world::kHalfTurn;

    /// Where each picture lies in the atlas, in fractions of it, from its bottom left.
    static inline QHash<QString, QRectF> cardsUV;
    /// The card pictures, in the order of the atlas text.
    static inline QStringList cardsName;

    static void buildCardsDictionary(const QString& atlasText, bool regen);
    /// `coords` are x, y, width and height in pixels from the top left.
    static QRectF getUVCoords(const QStringList& coords, float width, float height);

    void Initialize(const QString& name, const engine::Sprite& frontAtlas, const engine::Sprite& backTexture);
    void setAtlasInformations(const engine::Sprite& frontAtlas);
    /// Shows that picture of the atlas on the front; an unknown name changes nothing.
    void setTexture(const QString& pictureName);
    void setBackTexture(const engine::Sprite& texture);
    void SetVisible(bool visible);
    /// Of both faces.
    void SetOpacity(float opacity);
    float Opacity() const;
    void SetScaleTransform(float scale);

    /// A higher depth draws on top.
    void setDepth(int newDepth);
    /// Draws the card at its stored depth.
    void setDepth();
    /// Stores the depth at once; the card is drawn at it after the delay.
    void DeferredSetDepth(int newDepth, float delay);
    int DrawnDepth() const;

    /// Only an interactive card is hit by touches and by the rays of a drop.
    void setInteractive(bool enabled);
    void DeferredSetInteracrive() { setInteractive(true); }
    const world::BoxCollider& Collider() const { return *collider; }

    /// Face up, and not in the middle of turning.
    bool CardIsOpen() const;

    TweenTransformParams Pose() const { return TweenTransformParams::ToTweenParams(*this); }
    /// The pose of this card, at its present size, in another spot.
    TweenTransformParams PoseAt(QVector3D spot, QQuaternion side) const { return {spot, side, LocalScale()}; }
    void setTweenParam(const TweenTransformParams& from, const TweenTransformParams& to, float delay, float duration,
                       Callback onFinished = {});
    /// Glides from where it is to that spot and ends face up.
    void FlyTo(QVector3D spot, float duration, Callback onFinished = {});
    /// Refuses a tap: the card jumps from side to side, less and less, and comes to rest where it lay.
    void Shake();
    bool IsMoving() const;
    /// Ends every move at once where it was going, so that the card lies still where it belongs.
    void Settle();

    /// The far end of a hint's glide: turns back.
    void OnAnimSuggestionFinished1();
    void OnAnimSuggestionFinished2();
    /// The end of a flight onto the foundation of its suit, which holds it already.
    void OnAnimTrickSeedFinished();

    /// The identifier of the place it lies on; see Navigation.
    QString position;
    QString cardName;
    /// The suit word.
    QString seed;
    int value = 0;
    /// The card that the name stands for.
    deals::Card face;
    int depth = 0;
    bool interactive = false;
    Sound* sound = nullptr;
    QVector3D posBeforeSuggestion;
    int depthBeforeSuggestion = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetSeedAndValue();
    void EndShake();

    engine::Sprite atlas;
    world::SpriteRenderer* front = nullptr;
    world::SpriteRenderer* back = nullptr;
    world::BoxCollider* collider = nullptr;
    world::Tween* tween = nullptr;

    QVector3D originPosition;
    float temp_shake_intensity = 0;
    float shakeOffset = 0;
    double shakeElapsed = 0;
    int shakeSteps = 0;
    bool startShake = false;
};
