/*
 * Tests the shared widgets on the pages of a showcase, without the game around them, and the
 * contrast rule that text colours follow. Each page is chosen through a property and then worked
 * by pointer and keys. Paths that begin with "=" find an item by its text, the others by name and
 * index.
 */
#include "engine/ui/Element.h"
#include "support/Driver.h"
#include "widgets/Contrast.h"
#include "widgets/Theme.h"

#include <gtest/gtest.h>

namespace {

using widgets::Contrast;
using widgets::kReadableContrast;

class Widgets : public testing::Test {
protected:
    // The half second lets the new page settle before a test looks for its items.
    void Show(const QString& page) {
        showcase->setProperty("page", page);
        driver.Wait(0.5);
    }

    QColor ColorOf(const QString& path) { return driver.Item(path).property("color").value<QColor>(); }

    // Must come before the showcase, as members are initialised in this order and the showcase is
    // instantiated while the driver exists.
    test::Driver driver{{.screen = {800, 450}}};
    ui::Element* showcase = ui::Instantiate("Showcase");
};

TEST(Ink, ReadsOnEveryColour) {
    EXPECT_NEAR(Contrast(Qt::black, Qt::white), 21, 0.01);
    // Covers 24 hues at 52 lightness steps, with pure black and pure white at the two ends.
    for (int hue = 0; hue < 360; hue += 15) {
        for (int lightness = 0; lightness <= 255; lightness += 5) {
            const QColor ground = QColor::fromHsl(hue, 200, lightness).toRgb();
            EXPECT_GE(Contrast(widgets::InkOn(ground), ground), kReadableContrast) << ground.name().toStdString();
            // Red is asked for even on red grounds, so the function has to depart from the wanted
            // colour where it can't be read.
            EXPECT_GE(Contrast(widgets::ReadableOn(Qt::red, ground), ground), kReadableContrast);
        }
    }
}

TEST_F(Widgets, ALabelFollowsItsGroundThroughAChangeOfStyleOrParent) {
    Show("lists");
    QQuickItem& label = driver.Item("=Marta");
    EXPECT_FALSE(ColorOf("=Marta") == Qt::white);

    // The dark panel turns the label's ink white; the light top bar is set for the move below.
    widgets::Theme::Instance().SetColors({.panel = QColor(0x202020), .topBar = QColor(0xEEEEEE)});
    EXPECT_TRUE(ColorOf("=Marta") == Qt::white);

    // The same label gets a new parent, so it has to look for its ground again and not keep the
    // one it had.
    label.setParentItem(driver.Item("=Jonas").parentItem());
    EXPECT_FALSE(ColorOf("=Marta") == Qt::white);
}

TEST_F(Widgets, AListScrollsToItsLastRowByWheelAndByDrag) {
    Show("lists");
    QQuickItem& list = driver.Item("ScrollArea[0]");
    const QPointF middle(200, 330);

    driver.Wheel(middle, -20);
    driver.Wait(0.5);
    EXPECT_TRUE(list.property("atYEnd").toBool());
    driver.Wheel(middle, 20);
    driver.Wait(0.5);
    EXPECT_EQ(list.property("contentY").toDouble(), 0);

    // Drags up by 360 pixels; the second that follows lets the list run on to its end.
    driver.Drag({200, 420}, {200, 60});
    driver.Wait(1);
    EXPECT_TRUE(list.property("atYEnd").toBool());
}

TEST_F(Widgets, AnEmptyListSaysWhyUntilItGetsARow) {
    Show("lists");
    EXPECT_TRUE(driver.Shows("=Nothing here yet."));

    // A bare element is enough, as the message depends on there being a row and not on what it
    // holds.
    ui::Place(*new ui::Element, &driver.Item("emptyList"));
    driver.Wait(0.1);
    EXPECT_FALSE(driver.Shows("=Nothing here yet."));
}

TEST_F(Widgets, NothingBehindADialogCanBeClicked) {
    Show("buttons");
    // Shows that the button can be pressed without the dialog, or the refusal below would prove
    // nothing.
    EXPECT_TRUE(driver.CanClick("PrimaryButton[0]"));
    Show("dialog");
    EXPECT_FALSE(driver.CanClick("PrimaryButton[0]"));
    EXPECT_TRUE(driver.CanClick("btClose"));
}

TEST_F(Widgets, BothTextInputsTakeTyping) {
    Show("lists");
    driver.Type("TextField[0]", "Marta");
    driver.Type("TextArea[0]", "Hello");
    EXPECT_EQ(driver.Text("TextField[0]"), "Marta");
    EXPECT_TRUE(driver.Text("TextArea[0]").contains("Hello"));
}

} // namespace
