/*
 * Checks the table's felt, animated scenes and clouds through the test::Backgrounds harness.
 * Scenes are judged in two ways: by the objects under containerAnim, whose names tell which scene
 * runs, and by rendered pictures, which tell whether the scene moves and covers the screen. The
 * cloud tests take over the spawners, narrowing their rows or stopping their timers, so that the
 * count of clouds depends on the test's own calls. Time passes only where a test steps or waits,
 * so each check follows such a call when it needs the change to have taken effect.
 */
#include "engine/ui/Element.h"
#include "engine/world/Camera.h"
#include "support/Backgrounds.h"
#include "table/backgrounds/Cloud.h"
#include "table/backgrounds/CloudSpawner.h"
#include "table/backgrounds/HandleBackgroundTable.h"
#include "table/backgrounds/ObjectPooler.h"
#include "table/backgrounds/VegasTableBackground.h"
#include "table/backgrounds/fairground/AnimCloud.h"
#include "table/backgrounds/fairground/SpawnCloud.h"
#include "themes/style/HandleStyleTable.h"

#include <gtest/gtest.h>

namespace {

using enum ZR::BACKGROUND_ANIM;

constexpr std::array kScenes{SEA_BOTTOM, WINTER, FOREST, RAIN, SPRINGS, OCEAN};

// Lists the direct children of the container, so a scene left behind by a change shows up as an
// extra name.
QStringList Animations(const test::Backgrounds& table) {
    QStringList names;
    for (const engine::Object* animation : table.Handle().containerAnim->Children())
        names << animation->objectName();
    return names;
}

/// Whether the window's own colour shows through in a corner or in the middle.
bool HasHole(test::Backgrounds& table) {
    // Takes one picture with the background and one without; a sampled point that looks the same
    // in both was not covered. The background is switched on again before returning, so callers
    // can go on with the same table.
    const QImage covered = table.Picture();
    table.Handle().SetActive(false);
    table.Step();
    const QImage bare = table.Picture();
    table.Handle().SetActive(true);
    table.Step();
    const QRect all = covered.rect();
    return std::ranges::any_of(std::array{all.topLeft(), all.bottomRight(), all.center()},
                               [&](QPoint point) { return covered.pixel(point) == bare.pixel(point); });
}

TEST(Background, PatternLiesOnTheFeltOfTheShownOrientationOnly) {
    test::Backgrounds table;
    const HandleBackgroundTable& handle = table.Handle();
    table.ChooseScene(FOREST);
    table.ChooseFelt(Qt::red, 3, ZR::PATTERN_TABLE_COLOR::WHITE);

    EXPECT_TRUE(Animations(table).isEmpty());
    EXPECT_EQ(handle.tilePortrait->GetSprite().Name(), "Pattern/pattern_3");
    EXPECT_FLOAT_EQ(handle.tilePortrait->Opacity(), HandleStyleTable::patternColorWhite.alphaF());
    EXPECT_TRUE(handle.tilePortrait->IsActiveInHierarchy());
    EXPECT_FALSE(handle.tileLandscape->IsActiveInHierarchy());
    const QImage picture = table.Picture();
    const QColor middle = picture.pixelColor(picture.rect().center());
    // The white pattern may tint the red felt, so the check allows a range instead of the exact
    // colour.
    EXPECT_TRUE(middle.red() > 220 && middle.green() < 50);

    table.Turn();
    EXPECT_FALSE(handle.tilePortrait->IsActiveInHierarchy());
    EXPECT_TRUE(handle.tileLandscape->IsActiveInHierarchy());
    // Pattern 0 stands for a plain felt, so the tile goes off even in the orientation that is
    // shown.
    table.ChooseFelt(Qt::red, 0);
    EXPECT_FALSE(handle.tileLandscape->IsActiveInHierarchy());
}

TEST(Background, EachSceneReplacesTheLastAndMoves) {
    test::Backgrounds table;
    for (const ZR::BACKGROUND_ANIM scene : kScenes) {
        SCOPED_TRACE(int(scene));
        table.ChooseScene(scene);
        // Comparing with a list of one name proves both that the new scene runs and that the last
        // one is gone.
        EXPECT_EQ(Animations(table), QStringList{ZR::ToString(scene)});
        EXPECT_TRUE(table.Handle().sfondoTablePortrait->GetMaterial().mainTexture);
        for (const auto* layer : engine::FindAll<world::SpriteRenderer>())
            EXPECT_TRUE(layer->GetSprite()) << qPrintable(layer->objectName());
        // Two pictures one second apart must differ, which a still scene would fail.
        const QImage before = table.Picture();
        table.Wait(1);
        EXPECT_FALSE(table.Picture() == before);
    }
}

TEST(Background, UnknownSceneKeepsTheRunningOneAndVegasOverridesAll) {
    test::Backgrounds table;
    table.ChooseScene(RAIN);
    // A value outside the enumeration must change neither the running animation nor the still
    // picture behind it.
    table.ChooseScene(ZR::BACKGROUND_ANIM(1000));
    EXPECT_EQ(Animations(table), QStringList{"RAIN"});
    EXPECT_EQ(table.Handle().sfondoTablePortrait->GetMaterial().mainTexture.Name(), "LocalBackground/citySpotlight");

    table.PlayVegas();
    // Choosing a felt during Vegas must not bring the felt back or end the Vegas animation.
    table.ChooseFelt(Qt::red, 3);
    EXPECT_EQ(Animations(table), QStringList{"VEGAS"});
    EXPECT_FALSE(table.Handle().sfondoTablePortrait->IsActiveSelf());
}

TEST(Background, CoversTheScreenWhenTurnedZoomedOrPaused) {
    test::Backgrounds table({.screen = {480, 640}});
    // Two turns per call show both orientations, one at each field of view, and leave the table
    // the way up it was, so the next scene starts from the same state.
    const auto check = [&](const char* name) {
        for (const float fieldOfView : {66.5F, 56.F}) {
            table.Turn();
            world::Camera::Main().SetFieldOfView(fieldOfView);
            for (const bool isAnimated : {false, true}) {
                // With the container off, the still layer alone has to fill the screen.
                table.Handle().containerAnim->SetActive(isAnimated);
                table.Step();
                EXPECT_FALSE(HasHole(table)) << name << " at " << fieldOfView << ", animated: " << isAnimated;
            }
        }
    };
    check("felt");
    table.ChooseScene(OCEAN);
    check("ocean");
    table.PlayVegas();
    check("Vegas");
}

TEST(Background, OceanShowsOneVariantAndSurvivesLosingThem) {
    test::Backgrounds table;
    table.ChooseScene(OCEAN);
    const QList<engine::Object*> children = table.Handle().containerAnim->Children().first()->Children();
    // Children 1 and 2 are the variants for the two orientations, and a turn must swap which one
    // is active.
    EXPECT_FALSE(children[1]->IsActiveSelf());
    EXPECT_TRUE(children[2]->IsActiveSelf());
    table.Turn();
    EXPECT_TRUE(children[1]->IsActiveSelf());
    EXPECT_FALSE(children[2]->IsActiveSelf());

    table.ChooseScene(OCEAN);
    for (engine::Object* child : table.Handle().containerAnim->Children().first()->Children())
        child->Destroy();
    // Nothing is expected after this turn: the test passes if turning copes with the destroyed
    // variants.
    table.Turn();
}

TEST(Clouds, ChangeRowAndComeBackToThePool) {
    test::Backgrounds table;
    table.ChooseScene(OCEAN);
    CloudSpawner& spawner = *engine::Find<CloudSpawner>();
    // Stops the spawner's own timers and coroutines, so that the calls below are the sole source
    // of clouds.
    spawner.CancelInvoke();
    spawner.StopAllCoroutines();
    const int poolSize = ObjectPooler::SharedInstance->amountToPool;
    for (int cloud = 0; cloud < poolSize; ++cloud) {
        const int lastRow = spawner.lastIndexPos;
        spawner.Instantiate();
        EXPECT_NE(spawner.lastIndexPos, lastRow);
    }
    // With the pool used up, one more call must leave the count at the pool's size.
    spawner.Instantiate();
    EXPECT_EQ(engine::FindAll<Cloud>().size(), poolSize);
    table.WaitUntil(
        "an empty sky", [] { return engine::FindAll<Cloud>().empty(); }, 120);

    // With one row left, which is also the row used last, the rule against repeating a row cannot
    // be met; a cloud must come all the same.
    spawner.minY = spawner.maxY = float(spawner.lastIndexPos);
    spawner.Instantiate();
    EXPECT_EQ(engine::FindAll<Cloud>().size(), 1) << "a sky of one row still gets its cloud";
}

TEST(Clouds, KeepComingAfterADialogPausedTheAnimation) {
    test::Backgrounds table;
    table.ChooseScene(OCEAN);
    table.Wait(1);
    // Switching the container off stands for the pause, and the sky must hold at least two clouds
    // 16 seconds after it is back on.
    table.Handle().containerAnim->SetActive(false);
    table.Wait(1);
    table.Handle().containerAnim->SetActive(true);
    table.Wait(16);
    EXPECT_GE(engine::FindAll<Cloud>().size(), 2);
}

TEST(Fairground, DecorationsMoveWithinTheirBoundsAndCloudsGoWithTheMenu) {
    test::Backgrounds table;
    ui::Element* menu = ui::Instantiate("FairgroundFixture");
    double lowest = 0;
    double highest = 0;
    for (int second = 0; second < 20; ++second) {
        table.Wait(1);
        // Item y grows downwards, so the sign is turned to make a rise positive.
        const double height = -table.Item("rectImage").y();
        lowest = std::min(lowest, height);
        highest = std::max(highest, height);
    }
    // The height is sampled once a second and can miss the peak, hence the tolerance of 2.
    EXPECT_NEAR(lowest, -12, 2);
    EXPECT_NEAR(highest, 12, 2);
    // Over 20 seconds the angles reach 200 degrees in opposite directions, ten degrees a second.
    EXPECT_NEAR(table.Item("rectRuota").rotation(), -200, 1);
    EXPECT_NEAR(table.Item("rectCabine").childItems().first()->rotation(), 200, 1);

    SpawnCloud& spawner = *engine::Find<SpawnCloud>();
    // Starts the narrow range at the row used last, so the spawner has to choose next to a row it
    // may not repeat.
    spawner.yMin = spawner.lastIndexPos;
    spawner.yMax = spawner.yMin + 1;
    spawner.Instantiate();
    EXPECT_GE(engine::FindAll<AnimCloud>().size(), 3);
    menu->SetActive(false);
    table.Wait(20);
    // findChildren also returns inactive objects, so an empty list means that the clouds have left
    // the menu and are not just hidden.
    EXPECT_TRUE(menu->findChildren<AnimCloud*>().isEmpty());
}

} // namespace
