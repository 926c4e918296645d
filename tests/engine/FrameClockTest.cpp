/*
 * Checks when frames are run, from the bare arithmetic of the pace up to a clock attached to a
 * real window. FramePace is fed made-up times and asked how long to wait. The scheduler is asked
 * for the next moment at which something is due, which is what lets frames rest in between. The
 * FrameClock tests send mouse events to the window and check that clicks arrive whole and that a
 * press during a rest finds the game's time caught up.
 */
#include "engine/FrameClock.h"
#include "engine/Clock.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/Scheduler.h"
#include "engine/Window.h"
#include "support/Driver.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using engine::FramePace;
using testing::DoubleNear;
using testing::Optional;

constexpr double kPeriod = 1.0 / 60;
constexpr double kTolerance = 1e-9;

// Gives a pace that has just come to rest, by running exactly as many frames without a new picture
// as that takes.
FramePace Resting() {
    FramePace pace(kPeriod);
    for (int frame = 0; frame < FramePace::kStillFramesBeforeRest; ++frame)
        pace.Ran(frame * kPeriod, false);
    return pace;
}

TEST(FramePace, KeepsTheBeatOfTheScreenThroughATimerThatRoundsAndStartsAnewAfterAStall) {
    FramePace pace(kPeriod);
    pace.Ran(0, true);
    EXPECT_THAT(pace.Wait(0.004, std::nullopt), DoubleNear(kPeriod - 0.004, kTolerance));
    // One millisecond late, the next frame comes sooner so that the beat holds.
    pace.Ran(kPeriod + 0.001, true);
    // The wait leads to the beat at two periods, not to one period after the late frame: 0.0333 -
    // 0.0187 = 0.0147 s. Counting from the late frame would give 0.0157 and let the beat drift.
    EXPECT_THAT(pace.Wait(kPeriod + 0.002, std::nullopt), DoubleNear(kPeriod - 0.002, kTolerance));
    // Behind by most of a frame, it waits a whole one from now rather than catching up with two at once.
    pace.Ran(3 * kPeriod, true);
    EXPECT_THAT(pace.Wait(3 * kPeriod, std::nullopt), DoubleNear(kPeriod, kTolerance));
    // Nothing waits, but a frame that has just run is not drawn over again at once.
    EXPECT_THAT(pace.Wait(3 * kPeriod, 0.0), DoubleNear(kPeriod, kTolerance));
}

TEST(FramePace, RestsAfterStillFramesUntilTheNextThingDueAndWakesAtOnce) {
    FramePace pace(kPeriod);
    for (int frame = 0; frame < FramePace::kStillFramesBeforeRest - 1; ++frame)
        pace.Ran(frame * kPeriod, false);
    EXPECT_FALSE(pace.IsResting());
    pace.Ran(1, true);
    // This brings the still frames to the full number in all, but just one has come since the
    // changed picture, so the pace must not rest yet.
    pace.Ran(1 + kPeriod, false);
    EXPECT_FALSE(pace.IsResting()) << "a new picture counts the still frames anew";

    const double now = 2;
    struct Case {
        std::optional<double> untilDue;
        double wait;
    };
    // At rest the wait lasts until the next thing due, capped at the longest rest: 0.1 stays 0.1,
    // while 30 s and nothing due both give the cap. Something due now gives 0, without the whole
    // period that a pace on its beat would still wait.
    for (const auto& [untilDue, wait] : {Case{0.1, 0.1}, Case{std::nullopt, FramePace::kLongestRest},
                                         Case{30.0, FramePace::kLongestRest}, Case{0.0, 0.0}}) {
        FramePace rest = Resting();
        EXPECT_TRUE(rest.IsResting());
        EXPECT_THAT(rest.Wait(now, untilDue), DoubleNear(wait, kTolerance)) << untilDue.value_or(-1);
    }

    FramePace woken = Resting();
    woken.Wake();
    EXPECT_FALSE(woken.IsResting());
    // Waking does more than leave the rest: the next frame is due at once, with no remainder of a
    // period.
    EXPECT_EQ(woken.Wait(now, std::nullopt), 0);
}

// Overrides nothing, so whatever the scheduler reports as due comes from the timed calls and
// routines that a test gives it.
class Waiter : public engine::Object {};

engine::Routine Pause(double seconds) {
    co_await engine::Seconds{seconds};
}

// Puts the pause one routine deeper, so the scheduler must find the due time of the inner routine
// through the outer one.
engine::Routine PauseWithin(double seconds) {
    co_await Pause(seconds);
}

TEST(FrameWaits, AreTheEarliestTimedCallOrRoutineOfAnEnabledBehaviour) {
    test::Driver driver;
    const engine::Scheduler& scheduler = engine::Scheduler::Current();
    // NextDue gives a point in engine time, not a duration, so the expected value is worked out
    // from the current time at each check.
    const auto fromNow = [](double seconds) { return DoubleNear(engine::Time() + seconds, 1e-6); };
    Waiter* waiter = engine::Create<Waiter>("waiter");
    Waiter* hidden = engine::Create<Waiter>("hidden");
    driver.Step();
    EXPECT_EQ(scheduler.NextDue(), std::nullopt);

    waiter->Invoke("later", 2, [] {});
    EXPECT_THAT(scheduler.NextDue(), Optional(fromNow(2)));
    waiter->StartCoroutine(PauseWithin(0.5));
    EXPECT_THAT(scheduler.NextDue(), Optional(fromNow(0.5)));
    hidden->StartCoroutine(Pause(0.1));
    // The hidden routine's 0.1 s would be the earliest, but it must not shorten the rest, so 0.5
    // stays the answer.
    hidden->SetActive(false);
    EXPECT_THAT(scheduler.NextDue(), Optional(fromNow(0.5))) << "a hidden behaviour's routines wait with it";

    driver.Wait(1);
    // The nested pause ended at 0.5 s and no longer counts, which leaves one of the two seconds of
    // "later".
    EXPECT_THAT(scheduler.NextDue(), Optional(fromNow(1)));
    waiter->CancelInvoke("later");
    EXPECT_EQ(scheduler.NextDue(), std::nullopt);
}

TEST(FrameWaits, LeaveOutACheckThatHasNothingToDoWhileItStillRunsOnItsBeat) {
    test::Driver driver;
    const engine::Scheduler& scheduler = engine::Scheduler::Current();
    Waiter* waiter = engine::Create<Waiter>("waiter");
    driver.Step();
    bool hasWork = false;
    int checks = 0;
    // The last argument tells whether the check has work. While it says no, the check is left out
    // of NextDue and does not cut a rest short, but frames that come anyway still run it, at 0.2,
    // 0.4, 0.6 and 0.8 s.
    waiter->InvokeRepeating(
        "check", 0.2, 0.2, [&] { ++checks; }, [&] { return hasWork; });
    waiter->Invoke("later", 2, [] {});
    EXPECT_THAT(scheduler.NextDue(), Optional(DoubleNear(engine::Time() + 2, 1e-6)));

    driver.Wait(0.9);
    EXPECT_EQ(checks, 4) << "the frames that come run it on its beat";
    hasWork = true;
    // With work to do the check counts again. Its beat went on meanwhile, so it is next due at 1.0
    // s, 0.1 s after the wait of 0.9.
    EXPECT_THAT(scheduler.NextDue(), Optional(DoubleNear(engine::Time() + 0.1, 1e-6)));
}

TEST(FrameClock, LetsAClickThatArrivesWithTheMoveToItAndADragThroughWhole) {
    test::Driver driver;
    engine::Window& window = driver.Runtime().MainWindow();
    QQmlEngine qml;
    QQmlComponent component(&qml);
    component.setData("import QtQuick\nMouseArea { width: 200; height: 200; hoverEnabled: true;"
                      " property int clicks: 0; onClicked: clicks++ }",
                      {});
    // Stays the owner of the item, since setParentItem makes the stage only its visual parent.
    // Declared after the QML engine and before the clock, it is destroyed between them.
    std::unique_ptr<QQuickItem> area(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(area) << qPrintable(component.errorString());
    area->setParentItem(&window.Stage());
    // Lifts the area above whatever else the stage holds, so that the mouse events reach it.
    area->setZ(1000);
    engine::FrameClock clock(window, {.step = [](double) {},
                                      .untilDue = [] { return std::optional<double>(); },
                                      .holdsFrames = [] { return false; }});
    clock.Start();

    // As a tap on a touch pad or a quick hand sends them: the move to the button, then at once its press and release.
    QTest::mouseMove(&window, {60, 60});
    QTest::mouseClick(&window, Qt::LeftButton, {}, {60, 60});
    EXPECT_EQ(area->property("clicks").toInt(), 1);
    EXPECT_FALSE(area->property("pressed").toBool());

    // A press away from the last move, which first brings the mouse there, then a short drag.
    QTest::mousePress(&window, Qt::LeftButton, {}, {100, 100});
    QTest::mouseMove(&window, {104, 102});
    QTest::mouseMove(&window, {110, 104});
    QTest::mouseRelease(&window, Qt::LeftButton, {}, {110, 104});
    // The drag ends inside the area of 200 by 200, so its release counts as a second click.
    EXPECT_EQ(area->property("clicks").toInt(), 2);
    EXPECT_FALSE(area->property("pressed").toBool());
    clock.Stop();
}

/// Sees each press after the frame clock has, as the items do.
class PressWatch : public QObject {
public:
    explicit PressWatch(std::function<void()> onPress) : onPress(std::move(onPress)) {}

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            onPress();
        // Only watches: returning false lets the press go on to the window.
        return false;
    }
    std::function<void()> onPress;
};

TEST(FrameClock, BringsTheGameToTheMomentOfAPressThatComesWhileTheFramesRest) {
    test::Driver driver;
    engine::Window& window = driver.Runtime().MainWindow();
    QElapsedTimer real;
    double stepped = 0;
    double lastStepAt = 0;
    std::optional<double> behindAtPress;
    // Installed first, so that it sees the press after the clock's own filter.
    PressWatch watch([&] { behindAtPress = real.nsecsElapsed() / 1e9 - stepped; });
    window.installEventFilter(&watch);
    engine::FrameClock clock(window, {.step =
                                          [&](double seconds) {
                                              stepped += seconds;
                                              lastStepAt = real.nsecsElapsed() / 1e9;
                                          },
                                      .untilDue = [] { return std::optional<double>(); },
                                      .holdsFrames = [] { return false; }});
    // The timer has to run before the clock starts, because the step function reads it.
    real.start();
    clock.Start();
    // At rest a frame comes every quarter of a second: press well after one of them.
    constexpr double kIntoTheRest = 0.1;
    // On the beat, frames come far less than 0.1 s apart, so such a gap shows that the clock is at
    // rest. lastStepAt begins at 0, and the second condition keeps the time before any step from
    // passing for a gap. The loop gives up after about a second.
    for (int wait = 0; wait < 200 && !(real.nsecsElapsed() / 1e9 - lastStepAt >= kIntoTheRest && lastStepAt > 0.1);
         ++wait)
        QTest::qWait(5);
    ASSERT_GE(real.nsecsElapsed() / 1e9 - lastStepAt, kIntoTheRest);

    QTest::mousePress(&window, Qt::LeftButton, {}, {50, 50});
    ASSERT_TRUE(behindAtPress);
    // The press comes at least 0.1 s after the last step, so a lag below 0.02 s means that the
    // clock stepped the game before passing the press on.
    EXPECT_LT(*behindAtPress, 0.02) << "a motion that the press starts would lose that much of its beginning";
    QTest::mouseRelease(&window, Qt::LeftButton, {}, {50, 50});
    clock.Stop();
    window.removeEventFilter(&watch);
}

} // namespace
