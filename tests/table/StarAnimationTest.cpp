#include "table/effects/StarAnimation.h"
#include "engine/Screen.h"
#include "engine/ui/Element.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace {

QPointF PlaceOfStar(const test::Driver& driver) {
    return driver.Item("star").property("anchoredPosition").toPointF();
}

TEST(StarAnimation, SlidesInAfterItsDelayAndShiftsOnlyOnWideScreensHoweverOftenTheScreenTurns) {
    test::Driver driver({.screen = {450, 800}});
    ui::Instantiate("StarFixture");
    driver.Wait(0.4);
    EXPECT_EQ(PlaceOfStar(driver), QPointF(50, 40));
    driver.Wait(0.6);
    EXPECT_EQ(PlaceOfStar(driver), QPointF(50, 100));

    // A screen of 16:9 is wide only when it lies on its side.
    for (const QPointF expected : {QPointF(20, 90), QPointF(50, 100), QPointF(20, 90), QPointF(50, 100)}) {
        driver.Turn();
        EXPECT_EQ(PlaceOfStar(driver), expected) << engine::Screen::Current().IsLandscape();
    }
}

// A lock holds the screen upright while the device lies on its side; the pin follows the device.
TEST(StarAnimation, PinsTheScreenTheWayTheDeviceIsHeld) {
    test::Driver driver({.screen = {450, 800}});
    engine::Screen& screen = engine::Screen::Current();
    screen.LockOrientation(engine::Orientation::Portrait);
    driver.Turn();
    ui::Instantiate("StarFixture");
    driver.Step();
    engine::Find<StarAnimation>()->HandleRotation();
    EXPECT_TRUE(screen.IsLandscape());
    EXPECT_EQ(screen.ShownOrientation(), screen.DeviceOrientation());
    driver.Turn();
    EXPECT_TRUE(screen.IsLandscape()) << "the pin holds";
}

} // namespace
