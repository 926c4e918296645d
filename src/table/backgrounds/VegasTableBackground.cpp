/*
 * Builds the whole fairground in Awake and afterwards only switches and moves its parts. Two
 * surfaces hold the same picture, one for each orientation, and UpdateLayout shows one of them and
 * fits the awning to it. Start makes the first such call; a later turn of the screen needs another
 * from outside. The wheel's hub follows the screen by itself, through SetPosOnChangeRotation.
 */
#include "table/backgrounds/VegasTableBackground.h"

#include "engine/Clock.h"
#include "engine/Resources.h"
#include "foundation/Constants.h"
#include "table/backgrounds/BackgroundSurface.h"
#include "table/backgrounds/CloudSpawner.h"
#include "table/backgrounds/Scenery.h"
#include "table/backgrounds/SetPosOnChangeRotation.h"
#include "table/backgrounds/Stage.h"

namespace {

struct AwningPlace {
    float y;
    float scale;
};

AwningPlace PlaceOfAwning(bool isPortrait) {
    constexpr float kWidestTablet = 1.45F;
    // The landscape ratio decides even when the screen is upright: 4:3, about 1.33, counts as a
    // tablet, 16:9 does not.
    const bool isTablet = Constants::RATIO_SCREEN_LANDSCAPE < kWidestTablet;
    if (isPortrait)
        return {isTablet ? -1.4F : -1.1F, 0.7F};
    return isTablet ? AwningPlace{-2.1F, 0.9F} : AwningPlace{-2.2F, 1.1F};
}

} // namespace

engine::Sprite VegasTableBackground::Picture() {
    return engine::LoadSprite("LocalBackground/fairground");
}

void VegasTableBackground::Awake() {
    const BackgroundSurface::Material night{Picture()};
    portrait = engine::Create<BackgroundSurface>("portrait", this, true, night);
    landscape = engine::Create<BackgroundSurface>("landscape", this, false, night);
    CreateCloudySky(this, "Vegas/nuvola", 0.16F);
    CreateFerrisWheel();
    CreateAwning();
}

void VegasTableBackground::Start() {
    UpdateLayout(stage::IsPortrait());
}

// Needs the surfaces and the awning, so it must not run before Awake.
void VegasTableBackground::UpdateLayout(bool isPortrait) {
    portrait->SetActive(isPortrait);
    landscape->SetActive(!isPortrait);
    const AwningPlace place = PlaceOfAwning(isPortrait);
    transTendone->SetLocalPosition({transTendone->LocalPosition().x(), place.y, 0});
    transTendone->SetLocalScale({place.scale, place.scale, 0});
}

/// The rail and the cloth are offset so that at each of the four places only the hem hangs into the screen.
void VegasTableBackground::CreateAwning() {
    constexpr float kRailY = stage::kHeight / 2 - 1.3F;
    // Measured inside the scaled tendone: with y -2.2 and scale 1.1 the cloth's centre is at 4.47
    // - 2.2 + 3.85 = 6.12, above the stage's top edge at 5.77.
    constexpr float kClothY = 3.5F;
    constexpr float kClothWidth = 32;
    auto* rail = engine::Create<world::Transform>("rail", this);
    rail->SetLocalPosition({0, kRailY, 0});
    transTendone = engine::Create<world::Transform>("tendone", rail);
    CreateScenery(transTendone, "LocalBackground/Layers/awning", kClothWidth, stage::kAwning)
        ->SetLocalPosition({0, kClothY, 0});
}

void VegasTableBackground::CreateFerrisWheel() {
    // The other lengths are in the units of the pictures.
    constexpr float kPictureUnit = 0.0115F;
    constexpr float kRadius = 100;
    constexpr float kHubAboveStandCentre = 57;
    constexpr int kCabins = 8;
    constexpr int kCabinColours = 4;

    auto* hub = engine::Create<SetPosOnChangeRotation>("hub", this);
    hub->posPortrait = {-1.2F, -2.55F, 0};
    hub->posLandscape = {-2, -2.55F, 0};
    // Brings picture lengths down to stage units: the wheel's width of 220 becomes about 2.5.
    hub->SetLocalScale({kPictureUnit, kPictureUnit, 1});
    wheel = CreateScenery(hub, "Vegas/ruota", 220, stage::kScenery);
    // The cabins sit 45 degrees apart and the four pictures repeat after half a turn, so opposite
    // cabins look alike.
    for (int index = 0; index < kCabins; ++index) {
        const QString picture = QString("Vegas/cabina_%1").arg(index % kCabinColours + 1);
        CreateScenery(wheel, picture, 56, stage::kScenery)
            ->SetLocalPosition(world::TurnAboutZ(360.F * index / kCabins).rotatedVector({kRadius, 0, 0}));
    }
    CreateScenery(hub, "Vegas/ruotaBase", 130, stage::kScenery)->SetLocalPosition({0, -kHubAboveStandCentre, 0});
}

void VegasTableBackground::Update() {
    constexpr float kDegreesPerSecond = 6;
    // The cabins are children of the wheel and turn with it, so they are set level after the spin;
    // before it, they would show that frame's tilt.
    wheel->Spin(kDegreesPerSecond * engine::DeltaTime());
    for (world::Transform* cabin : wheel->Children<world::Transform>())
        cabin->SetRotation({});
}
