#pragma once

#include "engine/Event.h"
#include "engine/Sprite.h"
#include "engine/world/Transform.h"
#include "table/cards/CardList.h"
#include "table/layout/CLayoutLoader.h"

#include <array>

/// The part of the table that does not depend on the card game: which layout file applies, the turning of the screen,
/// the camera on unusual screens, and the pictures of the cards.
class CSetLayout : public engine::Object {
    Q_OBJECT

public:
    enum class ORIENTATION { LANDSCAPE, PORTRAIT, LANDSCAPE_RIGHT, LANDSCAPE_LEFT };

    /// The base durations of card moves in seconds: slow, normal and fast.
    static constexpr std::array SPEEDS{0.75f, 0.6f, 0.45f};
    static inline float GLOBAL_ANIMATION_SPEED = SPEEDS[1];
    /// The theme has new card pictures, which the table applies at its next frame.
    static inline bool REFRESH_CARD_TEXTURE_FRONT = false;
    static inline bool REFRESH_CARD_TEXTURE_BACK = false;
    static inline engine::Event<ORIENTATION> OnStartDeviceRotation;
    static inline engine::Event<ORIENTATION> OnEndDeviceRotation;

    /// Builds the table for a game and asks for its deal: a new one, or the last one again.
    void CreateTable(ORIENTATION orientation, bool newSequence);
    /// Lays the standing table out again.
    void ChangeTableOrientation(ORIENTATION orientation);
    /// The same, unless a rotation is being handled.
    void ChangeOrientation(ORIENTATION orientation);
    /// Pins the screen as it is, or lets it turn again.
    void LockOrientation(bool lock);
    /// The same for the length of an animation. A lock that the player has set is left alone.
    void HoldOrientation(bool hold);
    /// Turns the screen and pins it there.
    void ForceOrientation(ORIENTATION orientation);
    /// Takes "Portrait", "PortraitUpsideDown", "LandscapeLeft" or "LandscapeRight".
    void ForceOrientation(const QString& orientationName);
    /// Starts a rotation if the screen has turned.
    void CheckOrientation();
    /// Lays the table out at once for a screen that has turned, without the wait for the turn to finish.
    void FollowTurnNow();
    void DeferredUpdateTableOrientation() { UpdateTableOrientation(); }
    void CustomDestroy();

    /// The orientation that fits the screen as it is now.
    static ORIENTATION ScreenOrientation();
    ORIENTATION getCurrentOrientation() const { return currentLayoutOrientation; }
    const CLayoutLoader& GetLoader() const { return loader; }
    /// How much an object of that name shrinks on small screens.
    float ResizeRatio(const QString& objectName) const;

    /// The parent of everything on the table.
    world::Transform* LayoutContainer = nullptr;
    /// The 52 cards in the order of the deal; empty between games.
    CardList cardsList;
    bool canRotate = true;
    bool rotationInProgress = false;
    ORIENTATION currentLayoutOrientation = ORIENTATION::PORTRAIT;
    ORIENTATION beforeForceOrientation = ORIENTATION::PORTRAIT;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    virtual void Initialize();
    virtual void EndTableOrientation();
    virtual void BuildTable(bool newSequence) = 0;
    virtual void AdjustLayout() = 0;

    engine::Sprite atlas;
    engine::Sprite backCardTexture;
    CLayoutLoader loader;

private:
    void OnScreenTurned();
    void InitTable(ORIENTATION orientation);
    void FitCameraToScreen();
    void SetSfondoOrientation(bool isPortrait);

    void CheckChangeOrientation();
    void CheckAspectRatio();
    void UpdateTableOrientation();

    void ChangeDeckFront();
    void ChangeDeckBack();
    void ChangeTextureCardsFront(const CardList& cards);

    QString currentUV;
    ORIENTATION precLayoutOrientation = ORIENTATION::PORTRAIT;
};
