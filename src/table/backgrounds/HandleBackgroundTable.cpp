/*
 * Chooses what lies behind the table: felt of one colour with an optional pattern, a still picture
 * with moving things over it, or the Vegas background. UpdateBackground picks the kind from the
 * game type and the player's style, then replaces the animation and the material of two flat
 * sheets, one for each way up. It ends in SetOrientation, which decides what is visible.
 * animationHasPicture records that the animation brings its own picture, so that the flat sheets
 * can stay hidden while it is active.
 */
#include "table/backgrounds/HandleBackgroundTable.h"

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/world/Camera.h"
#include "foundation/CGlobals.h"
#include "table/backgrounds/AnimatedScenes.h"
#include "table/backgrounds/Stage.h"
#include "table/backgrounds/VegasTableBackground.h"
#include "themes/style/HandleStyleTable.h"

namespace {

/// A sheet of `size` in its own units, scaled to cover its surface with repeats of `repeat` units of the stage.
world::SpriteRenderer* CreateTile(BackgroundSurface& surface, QSizeF size, double repeat) {
    // Expanding takes the larger of the two ratios, so the sheet covers the surface both ways: 20
    // by 10 on a surface of 10 by 18 becomes 36 by 18, a scale of 1.8.
    const double scale = size.scaled(surface.LocalRect().size(), Qt::KeepAspectRatioByExpanding).width() / size.width();
    auto* tile = engine::Create<world::SpriteRenderer>("tile", &surface);
    tile->SetSize(size);
    // Divided by the scale because the local scale set next enlarges the pattern too; the repeat
    // then comes out in units of the stage.
    tile->SetTileSize(QSizeF(repeat, repeat) / scale);
    tile->SetLocalScale({float(scale), float(scale), 1});
    tile->SetDepth(stage::kPattern);
    return tile;
}

} // namespace

void HandleBackgroundTable::Awake() {
    instance = this;
    sfondoTablePortrait = engine::Create<BackgroundSurface>("sfondoTablePortrait", this, true, matColor);
    sfondoTableLandscape = engine::Create<BackgroundSurface>("sfondoTableLandscape", this, false, matColor);
    tilePortrait = CreateTile(*sfondoTablePortrait, {20, 10}, 3.4);
    tileLandscape = CreateTile(*sfondoTableLandscape, {15.6, 7.8}, 5.4);
    containerAnim = engine::Create<world::Transform>("containerAnim", this);
    SetOrientation(stage::IsPortrait());

    engine::Screen::Current().OnTurned.Add(this, [this] { SetOrientation(stage::IsPortrait()); });
    engine::Runtime::Current().OnLateUpdate.Add(this, &HandleBackgroundTable::KeepScreenCovered);
}

/// Before the table is first drawn, so that its first picture already shows the chosen background.
void HandleBackgroundTable::Start() {
    styleTable = HandleStyleTable::instance;
    UpdateBackground();
}

void HandleBackgroundTable::Update() {
    // The flag is cleared as it is read, so several requests before one update cost a single
    // rebuild.
    if (std::exchange(refreshBackground, false))
        UpdateBackground();
}

void HandleBackgroundTable::UpdateBackground() {
    // Vegas comes before the test of styleTable because it needs no style.
    if (CGlobals::TYPE_GAME == ZR::TypeGame::VEGAS)
        ShowVegas();
    else if (!styleTable)
        return;
    else if (const DataStyleTable& style = styleTable->currentDataStyle; style.isColorBackground == 1)
        ShowColor(style.colorTable);
    else
        ShowScene(style.indexAnimTable);
    // animationHasPicture may have changed, and a new animation has yet to be matched to the way
    // the screen is turned.
    SetOrientation(stage::IsPortrait());
}

void HandleBackgroundTable::ShowVegas() {
    RemoveAnimation();
    animation = engine::Create<VegasTableBackground>("VEGAS", containerAnim);
    // Set after RemoveAnimation, which clears it.
    animationHasPicture = true;
    ShowFlat({VegasTableBackground::Picture()});
}

void HandleBackgroundTable::ShowColor(const QColor& color) {
    RemoveAnimation();
    matColor.color = color;
    ShowFlat(matColor);
    // Has to follow ShowFlat, which hides the tiles.
    UpdateTile();
}

void HandleBackgroundTable::ShowScene(int indexAnimTable) {
    const auto scene = ZR::BACKGROUND_ANIM(indexAnimTable);
    if (scene == ZR::BACKGROUND_ANIM::OCEAN) {
        ShowOcean();
        return;
    }
    // An unknown scene keeps the picture and the animation that were there.
    if (scene >= ZR::BACKGROUND_ANIM::SEA_BOTTOM && scene <= ZR::BACKGROUND_ANIM::SPRINGS) {
        matTexture.mainTexture = ScenePicture(scene);
        RemoveAnimation();
        animation = CreateSceneAnimation(scene, containerAnim);
    }
    ShowFlat(matTexture);
}

void HandleBackgroundTable::ShowOcean() {
    constexpr double kVariantDelay = 0.15;
    RemoveAnimation();
    animation = CreateSceneAnimation(ZR::BACKGROUND_ANIM::OCEAN, containerAnim);
    animationHasPicture = true;
    ShowFlat({ScenePicture(ZR::BACKGROUND_ANIM::OCEAN)});
    Invoke("Deferred", kVariantDelay, &HandleBackgroundTable::Deferred);
}

void HandleBackgroundTable::Deferred() {
    SetOrientation(stage::IsPortrait());
}

void HandleBackgroundTable::UpdateTile() {
    // Only a plain colour carries a pattern; over a picture the tiles stay hidden, as ShowFlat
    // left them.
    if (!styleTable || styleTable->currentDataStyle.isColorBackground != 1)
        return;
    const DataStyleTable& style = styleTable->currentDataStyle;
    // Index 0 means felt without a pattern; index 3, for example, loads "Pattern/pattern_3".
    if (style.indexPatternTable == 0) {
        HideTiles();
        return;
    }
    const engine::Sprite pattern = engine::LoadSprite("Pattern/pattern_" + QString::number(style.indexPatternTable));
    // Both tiles are prepared at once, because a turn of the screen only switches the surfaces
    // they belong to and doesn't come back here.
    for (world::SpriteRenderer* tile : {tilePortrait, tileLandscape}) {
        tile->SetActive(true);
        tile->SetSprite(pattern);
        tile->SetColor(style.patternColorStyle != 0 ? styleTable->patternColorWhite : styleTable->patternColorBlack);
    }
}

void HandleBackgroundTable::SetOrientation(bool isPortrait) {
    // While the animation is switched off, the flat backgrounds stand in for a picture that went with it.
    const bool showsFlat = !animationHasPicture || !animation || !animation->IsActiveInHierarchy();
    // At most one sheet is active: the one that fits the screen, or neither while the animation
    // shows its own picture.
    sfondoTablePortrait->SetActive(showsFlat && isPortrait);
    sfondoTableLandscape->SetActive(showsFlat && !isPortrait);
    if (auto* vegas = dynamic_cast<VegasTableBackground*>(animation.Get()))
        vegas->UpdateLayout(isPortrait);
    else if (animation)
        ShowOceanVariant(isPortrait);
}

void HandleBackgroundTable::ShowOceanVariant(bool isPortrait) {
    enum Child { kLandscape = 1, kPortrait };
    const QList<engine::Object*> children = animation->Children();
    // Scenes other than the ocean have a single child, "moving", and stop here; the ocean has
    // three, so places 1 and 2 exist.
    if (children.size() <= kPortrait)
        return;
    children[kLandscape]->SetActive(!isPortrait);
    children[kPortrait]->SetActive(isPortrait);
}

void HandleBackgroundTable::ShowFlat(const BackgroundSurface::Material& material) {
    sfondoTablePortrait->SetMaterial(material);
    sfondoTableLandscape->SetMaterial(material);
    HideTiles();
}

void HandleBackgroundTable::HideTiles() {
    tilePortrait->SetActive(false);
    tileLandscape->SetActive(false);
}

void HandleBackgroundTable::RemoveAnimation() {
    // The member is emptied before the old animation is destroyed, so it doesn't point at an
    // object on its way out.
    if (world::Transform* old = std::exchange(animation, nullptr))
        old->Destroy();
    animationHasPicture = false;
}

/// Follows the camera's zoom, and whoever switches `containerAnim`.
void HandleBackgroundTable::KeepScreenCovered() {
    // When the camera shows 1.2 times the height of the stage, the whole background is scaled by
    // 1.2 and still reaches the edges.
    const float zoom = float(world::Camera::Main().VisibleSize().height()) / stage::kHeight;
    if (zoom != LocalScale().y())
        SetLocalScale({zoom, zoom, 1});
    // An animation without its own picture leaves the flat sheets visible whether it is active or
    // not, so only the other kind needs this check at each late update.
    if (animationHasPicture)
        SetOrientation(stage::IsPortrait());
}
