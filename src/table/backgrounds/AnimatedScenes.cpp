/*
 * Describes each animated table as data, a still picture and a span of swarm styles, and builds
 * the moving part from it. kScenes ties the styles to their picture by the value of
 * BACKGROUND_ANIM, and CreateSceneAnimation makes one Swarm from each style. The ocean also gets
 * clouds and two sheets with its picture; for the other scenes the caller shows ScenePicture
 * behind the animation.
 */
#include "table/backgrounds/AnimatedScenes.h"

#include "engine/Resources.h"
#include "table/backgrounds/BackgroundSurface.h"
#include "table/backgrounds/CloudSpawner.h"
#include "table/backgrounds/Swarm.h"

#include <array>
#include <span>

namespace {

// clang-format off
constexpr SwarmStyle kSeaBottom[] = {
    {.picture = "LocalBackground/Layers/jellyfish", .count = 2, .width = {0.8F, 1.2F}, .opacity = {0.5F, 0.7F},
     .velocity = {0, 0.2}, .sway = {0.2, 0.12}, .period = 6, .rock = 6},
    {.picture = "LocalBackground/Layers/fish_pink", .count = 2, .width = {0.5F, 0.7F}, .band = {0.3F, 0.7F},
     .velocity = {0.35, 0}, .sway = {0, 0.15}, .rock = 4},
    {.picture = "LocalBackground/Layers/fish_yellow", .count = 3, .width = {0.55F, 0.9F}, .band = {0.2F, 0.6F},
     .velocity = {-0.5, 0}, .sway = {0, 0.1}, .period = 4, .rock = 4},
    {.picture = "LocalBackground/Layers/fish_orange", .count = 3, .width = {0.75F, 1.15F}, .band = {0.2F, 0.5F},
     .velocity = {0.55, 0}, .sway = {0, 0.12}, .rock = 5},
    {.picture = "LocalBackground/Layers/bubble", .count = 14, .width = {0.1F, 0.3F}, .opacity = {0.5F, 0.9F},
     .velocity = {0, 1}, .sway = {0.1, 0}, .period = 3},
};

// The larger flakes also fall faster, 0.85 against 0.6, which gives the snowfall depth.
constexpr SwarmStyle kWinter[] = {
    {.picture = "LocalBackground/Layers/snow", .count = 44, .width = {0.1F, 0.2F}, .opacity = {0.5F, 0.9F},
     .velocity = {0.1, -0.6}, .sway = {0.2, 0}},
    {.picture = "LocalBackground/Layers/snowflake", .count = 10, .width = {0.18F, 0.32F}, .opacity = {0.6F, 0.9F},
     .velocity = {0.15, -0.85}, .sway = {0.3, 0}, .period = 6, .spin = 40},
};

// The fireflies are held to a band from 0.12 to 0.55; the leaves name no band and keep the style's
// default.
constexpr SwarmStyle kForest[] = {
    {.picture = "LocalBackground/Layers/firefly", .count = 14, .width = {0.22F, 0.42F}, .band = {0.12F, 0.55F},
     .velocity = {0.12, 0}, .sway = {0.3, 0.25}, .period = 6, .twinkles = true},
    {.picture = "LocalBackground/Layers/leaf_green", .count = 7, .width = {0.24F, 0.38F},
     .velocity = {0.15, -0.55}, .sway = {0.5, 0.08}, .rock = 35, .spin = 15},
    {.picture = "LocalBackground/Layers/leaf_gold", .count = 9, .width = {0.26F, 0.44F},
     .velocity = {0.2, -0.65}, .sway = {0.6, 0.1}, .period = 6, .rock = 40, .spin = 20},
};

// The ripples have no velocity and stay in a low band. The tilt of the drops follows their path:
// 0.7 sideways for 8 downwards is an angle of about 5 degrees, so a change to the velocity needs a
// new tilt.
constexpr SwarmStyle kRain[] = {
    {.picture = "LocalBackground/Layers/ripple", .count = 8, .width = {0.4F, 0.7F}, .opacity = {0.25F, 0.4F},
     .band = {0.02F, 0.14F}, .period = 1.3F, .twinkles = true},
    {.picture = "LocalBackground/Layers/raindrop", .count = 52, .width = {0.05F, 0.085F}, .opacity = {0.3F, 0.6F},
     .velocity = {0.7, -8}, .tilt = 5},
};

// The pale petals are smaller, fainter and slower than the pink ones, so they seem further away.
constexpr SwarmStyle kPetals[] = {
    {.picture = "LocalBackground/Layers/petal_pale", .count = 22, .width = {0.16F, 0.28F}, .opacity = {0.7F, 0.95F},
     .velocity = {0.45, -0.5}, .sway = {0.3, 0.1}, .rock = 30, .spin = 50},
    {.picture = "LocalBackground/Layers/petal_pink", .count = 18, .width = {0.2F, 0.36F}, .opacity = {0.8F, 1},
     .velocity = {0.6, -0.65}, .sway = {0.4, 0.12}, .period = 6, .rock = 30, .spin = 60},
};

// The bands stack the scene: wavelets from 0.03 to 0.29, the boat near their upper edge at 0.27 to
// 0.28, and the gulls from 0.48 up. Equal ends of the width give the boat a fixed size.
constexpr SwarmStyle kOcean[] = {
    {.picture = "LocalBackground/Layers/wavelet", .count = 12, .width = {0.45F, 0.85F}, .opacity = {0.35F, 0.55F},
     .band = {0.03F, 0.29F}, .velocity = {0.15, 0}, .sway = {0.1, 0.04}, .twinkles = true},
    {.picture = "LocalBackground/Layers/gull", .count = 4, .width = {0.3F, 0.5F}, .opacity = {0.7F, 0.95F},
     .band = {0.48F, 0.75F}, .velocity = {-0.4, 0}, .sway = {0, 0.2}, .rock = 10},
    {.picture = "LocalBackground/Layers/sailboat", .count = 1, .width = {1.3F, 1.3F}, .band = {0.27F, 0.28F},
     .velocity = {0.14, 0}, .sway = {0, 0.04}, .period = 4, .rock = 3},
};
// clang-format on

struct Scene {
    const char* picture;
    // Points into the constant tables above, which live as long as the program.
    std::span<const SwarmStyle> swarms;
};

/// In the order of BACKGROUND_ANIM.
constexpr std::array kScenes{
    Scene{"LocalBackground/underSea3", kSeaBottom}, Scene{"LocalBackground/winterMod", kWinter},
    Scene{"LocalBackground/forest2", kForest},      Scene{"LocalBackground/citySpotlight", kRain},
    Scene{"LocalBackground/petals", kPetals},       Scene{"LocalBackground/ocean", kOcean},
};

} // namespace

engine::Sprite ScenePicture(ZR::BACKGROUND_ANIM scene) {
    // at() throws for a scene without an entry, so the value has to be checked before it gets
    // here, as HandleBackgroundTable::ShowScene does.
    return engine::LoadSprite(kScenes.at(std::size_t(scene)).picture);
}

world::Transform* CreateSceneAnimation(ZR::BACKGROUND_ANIM scene, QObject* parent) {
    auto* animation = engine::Create<world::Transform>(ZR::ToString(scene), parent);
    // Holds everything that moves, swarms and clouds alike, as child 0 of the animation, however
    // many of them there are.
    auto* moving = engine::Create<world::Transform>("moving", animation);
    for (const SwarmStyle& style : kScenes.at(std::size_t(scene)).swarms)
        engine::Create<Swarm>("swarm", moving, style);

    if (scene == ZR::BACKGROUND_ANIM::OCEAN) {
        CreateCloudySky(moving, "LocalBackground/Layers/cloud", 0.55F);
        const BackgroundSurface::Material sea{ScenePicture(scene)};
        // The order matters: HandleBackgroundTable::ShowOceanVariant finds the sheets by their
        // place, landscape as child 1 and portrait as child 2.
        engine::Create<BackgroundSurface>("landscape", animation, false, sea);
        engine::Create<BackgroundSurface>("portrait", animation, true, sea);
    }
    return animation;
}
