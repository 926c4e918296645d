// Builds what lies behind the cards from the table theme: felt with an optional pattern, an animated scene, or the
// fairground of a Vegas game.
#pragma once

#include "engine/world/SpriteRenderer.h"
#include "foundation/ZR.h"
#include "table/backgrounds/BackgroundSurface.h"

class HandleStyleTable;

class HandleBackgroundTable final : public world::Transform {
public:
    static inline engine::Ref<HandleBackgroundTable> instance;

    void UpdateBackground();
    void UpdateTile();
    /// Shows the present background the way it is made for that orientation.
    void SetOrientation(bool isPortrait);

    engine::Ref<BackgroundSurface> sfondoTablePortrait;
    engine::Ref<BackgroundSurface> sfondoTableLandscape;
    /// Holds the running animation. End-of-game dialogs switch it off while they are open.
    engine::Ref<world::Transform> containerAnim;
    engine::Ref<world::SpriteRenderer> tilePortrait;
    engine::Ref<world::SpriteRenderer> tileLandscape;
    /// Asks for a rebuild at the next frame.
    bool refreshBackground = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowVegas();
    void ShowColor(const QColor& color);
    void ShowScene(int indexAnimTable);
    void ShowOcean();
    void Deferred();
    void ShowOceanVariant(bool isPortrait);
    void ShowFlat(const BackgroundSurface::Material& material);
    void HideTiles();
    void RemoveAnimation();
    void KeepScreenCovered();

    engine::Ref<HandleStyleTable> styleTable;
    engine::Ref<world::Transform> animation;
    BackgroundSurface::Material matColor;
    BackgroundSurface::Material matTexture;
    /// The ocean and the fairground bring their own picture, and the flat backgrounds stay hidden behind them.
    bool animationHasPicture = false;
};
