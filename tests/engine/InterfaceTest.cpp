/*
 * Loads a small QML screen and checks how its C++ side works with it: activation, clicks, layout,
 * motions, clips and the handles that set properties. Fixture binds handles to the layout's ids,
 * and the test fixture registers the QML types and instantiates the screen anew for each test. The
 * driver supplies the game's time, the input and the rendered picture. Creating the screen already
 * adds to the shared list steps, so a test that compares the list either counts those first
 * entries or clears it.
 */
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Handles.h"
#include "engine/ui/Motion.h"
#include "support/Driver.h"

#include <QQmlEngine>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

QStringList steps;

class Part : public ui::Element {
    Q_OBJECT

    void OnEnable() override { steps << "part on"; }
    void OnDisable() override { steps << "part off"; }
    void OnDestroy() override { steps << "part destroyed"; }
};

class Fixture : public ui::Canvas {
    Q_OBJECT

public:
    // Throws out of a method that QML calls, where the exception must be caught and logged instead
    // of running on through the QML engine.
    Q_INVOKABLE void Break() { throw std::runtime_error("broken"); }

    // Each string is the id that the layout must provide. One that is missing is reported by name
    // as the layout loads.
    ui::Widget self{this, "fixture"};
    ui::Text title{this, "title"};
    ui::Widget frame{this, "frame"};
    ui::Button button{this, "button"};
    ui::InputField field{this, "field"};
    ui::Rect corner{this, "corner"};
    ui::Image picture{this, "picture"};
    ui::Widget group{this, "group"};
    ui::Widget cover{this, "cover"};
    ui::Animator player{this, "player"};
    ui::Child<ui::Motion> motion{this, "motion"};

private:
    // Sets a text through a handle, which proves that the handles are bound to their items by the
    // time Awake runs.
    void Awake() override { title.SetText("awake"); }
    void OnEnable() override { steps << "screen on"; }
    void OnDisable() override { steps << "screen off"; }
};

class Interface : public testing::Test {
protected:
    Interface() {
        // Both types must be known to QML before the layout that uses them is instantiated. The
        // driver, a member, is already built when this body runs.
        qmlRegisterType<Fixture>("Rendello.Tests", 1, 0, "Fixture");
        qmlRegisterType<Part>("Rendello.Tests", 1, 0, "Part");
        screen = ui::Instantiate<Fixture>("EngineFixture");
    }

    test::Driver driver{{.screen = {800, 1600}}};
    engine::Ref<Fixture> screen;
};

TEST_F(Interface, ElementsFollowTheirParentsAndGoAtTheEndOfTheFrame) {
    EXPECT_EQ(driver.Text("Fixture/title"), "awake");
    screen->SetActive(false);
    // Turning the group off under a hidden screen notes nothing. When the screen comes back, the
    // part stays off until its group is on again, hence "screen on" and "part on" from two
    // separate calls.
    screen->group.SetActive(false);
    screen->SetActive(true);
    screen->group.SetActive(true);
    screen->Destroy();
    // The Ref holds until the frame ends, and the last "off" and "destroyed" entries come with it.
    EXPECT_TRUE(screen);
    driver.Step();
    EXPECT_FALSE(screen);
    EXPECT_THAT(steps, ElementsAre("screen on", "part on", "screen off", "part off", "screen on", "part on",
                                   "screen off", "part off", "part destroyed"));
}

TEST_F(Interface, AMissingIdIsReportedWhenTheLayoutLoads) {
    driver.ExpectProblem("no fitting widget");
    driver.ExpectProblem("missing widget title");
    ui::Instantiate("EmptyFixture");
    EXPECT_TRUE(driver.Log().join('\n').contains("id title"));
}

TEST_F(Interface, AClickReachesOnlyAVisibleEnabledUncoveredButton) {
    int clicks = 0;
    screen->button.OnClick.Add(screen.Get(), [&] { ++clicks; });
    driver.Click("=Press");
    EXPECT_EQ(clicks, 1);

    // The first click got through because the cover was inactive. Once active it lies over the
    // button, and a button that is covered or not interactable cannot be clicked.
    screen->cover.SetActive(true);
    EXPECT_FALSE(driver.CanClick("button"));
    screen->cover.SetActive(false);
    screen->button.SetInteractable(false);
    EXPECT_FALSE(driver.CanClick("button"));

    driver.Type("field", "Grüße");
    EXPECT_EQ(screen->field.GetText(), "Grüße");
}

TEST_F(Interface, AnExceptionInAnInvokableIsLoggedAndTheScreenGoesOn) {
    driver.ExpectProblem("broken");
    driver.Click("breaker");
    // The second click shows that the screen still takes input after the first exception.
    driver.Click("breaker");
    EXPECT_EQ(driver.Log().count("broken"), 2);
}

TEST_F(Interface, QmlAnimationsAndTimersRunOnTheGameClock) {
    driver.Wait(0.5);
    EXPECT_NEAR(screen->property("slid").toDouble(), 50, 4);
    // Makes 60.3 s in all. For a tick every half second, the 120th comes at 60.0 and the 121st at
    // 60.5, so the count is well clear of both and a slow drift over the minute would show.
    driver.Wait(59.8);
    EXPECT_EQ(screen->property("ticks").toInt(), 120);
}

TEST_F(Interface, TheCanvasAndItsRectanglesFollowATurnUnlessTheScreenIsLocked) {
    // The offset counts from the bottom right corner, with y upwards. On a canvas of 400 by 800 an
    // item of 50 by 30 lands at 400 - 10 - 50 = 340 and 800 - 20 - 30 = 750. After the turn the
    // same sum gives 740 and 350.
    screen->corner.SetAnchoredPosition({-10, 20});
    EXPECT_EQ(screen->size(), QSizeF(400, 800));
    EXPECT_EQ(screen->corner.Item()->position(), QPointF(340, 750));

    driver.Turn();
    EXPECT_EQ(screen->size(), QSizeF(800, 400));
    EXPECT_EQ(screen->corner.Item()->position(), QPointF(740, 350));

    engine::Screen::Current().LockOrientation(engine::Orientation::LandscapeLeft);
    // The device turns back, but the lock keeps the canvas in landscape. Releasing the lock
    // applies the turn at once, without a frame in between.
    driver.Turn();
    EXPECT_TRUE(screen->IsLandscape());
    EXPECT_TRUE(driver.CanClick("button"));
    engine::Screen::Current().RotateAutomatically();
    EXPECT_FALSE(screen->IsLandscape());
}

TEST_F(Interface, AMotionNotifiesInOrderAndAnInterruptedOneNeverEnds) {
    steps.clear();
    ui::Motion& motion = *screen->motion;
    motion.OnOpenStart.Add(&motion, [] { steps << "opening"; });
    motion.OnOpenEnd.Add(&motion, [] { steps << "open"; });
    motion.OnCloseStart.Add(&motion, [] { steps << "closing"; });
    motion.OnCloseEnd.Add(&motion, [] { steps << "closed"; });

    motion.Open();
    driver.Wait(0.1);
    // Closing after 0.1 s interrupts the opening, so "open" is left out of the first round.
    motion.Close();
    driver.Wait(1);
    EXPECT_EQ(screen->opacity(), 0);
    motion.SetAutoCloseDelay(0.5);
    motion.Open();
    // Long enough for the opening to end but not for the delay of 0.5 s after it, so the screen is
    // fully shown here and closes by itself in the next second.
    driver.Wait(0.5);
    EXPECT_EQ(screen->opacity(), 1);
    driver.Wait(1);
    EXPECT_THAT(steps, ElementsAre("opening", "closing", "closed", "opening", "open", "closing", "closed"));
}

TEST_F(Interface, AMotionBuiltInALongFrameStillShowsItsWayIn) {
    ui::Motion& motion = *screen->motion;
    motion.Open();
    // The frame that built what opens, and the one that drew it first.
    driver.Runtime().Step(0.2);
    driver.Runtime().Step(0.2);
    // Were both long frames counted in full, the motion would be 0.4 s along and its way in hardly
    // seen.
    EXPECT_LT(screen->opacity(), 0.5);
    driver.Wait(0.25);
    EXPECT_EQ(screen->opacity(), 1);
}

TEST_F(Interface, AClipStartsFromAFractionAndReportsItsEnd) {
    QString finished;
    screen->player->OnFinished.Add(screen.Get(), [&](const QString& name) { finished = name; });
    // Starts halfway: the rest of the clip lasts between 0.9 and 1.1 s, so it is still playing at
    // the first check and has ended by the second.
    screen->player->Play("once", 0.5);
    driver.Wait(0.9);
    EXPECT_TRUE(screen->player->IsPlaying("once"));
    driver.Wait(0.2);
    EXPECT_EQ(finished, "once");
}

TEST_F(Interface, AHandleSetsAgainWhatSomethingElseChangedMeanwhile) {
    screen->title.SetText("mine");
    screen->title.Item()->setProperty("text", "theirs");
    // Equal to the last text this handle set, but not to what the item shows now. Skipping it as
    // unchanged would leave "theirs" standing.
    screen->title.SetText("mine");
    EXPECT_EQ(driver.Text("Fixture/title"), "mine");

    // The layout's own animation moves it on in every frame.
    screen->self.Set("slid", 5.0);
    driver.Step(3);
    // Makes sure that the animation really moved the value, without which setting 5 again would
    // prove nothing.
    ASSERT_NE(screen->property("slid").toDouble(), 5.0);
    screen->self.Set("slid", 5.0);
    EXPECT_EQ(screen->property("slid").toDouble(), 5.0);

    // A property of a group, whose change signal comes from the group's own object.
    screen->frame.Set("border.color", QColor(Qt::red));
    QObject* border = screen->frame.Item()->property("border").value<QObject*>();
    border->setProperty("color", QColor(Qt::blue));
    screen->frame.Set("border.color", QColor(Qt::red));
    EXPECT_EQ(border->property("color").value<QColor>(), QColor(Qt::red));
}

TEST_F(Interface, APictureIsTintedAndPartlyFilled) {
    QImage white(8, 8, QImage::Format_RGB32);
    white.fill(Qt::white);
    screen->picture.SetSprite(engine::Sprite::FromImage(white));
    // The sprite is white, so a red tint must come out as pure red. Past the filled half, the
    // background shows black.
    screen->picture.SetColor(Qt::red);
    screen->picture.SetFillAmount(0.5);

    const QImage shown = driver.Picture();
    EXPECT_EQ(shown.pixelColor(50, 500), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(150, 500), QColor(Qt::black));
}

} // namespace

#include "InterfaceTest.moc"
