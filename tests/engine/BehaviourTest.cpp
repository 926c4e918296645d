/*
 * Drives objects, timed calls, coroutines, events and sounds through simulated frames and checks
 * what happened, and in which order. Probe's callbacks and the small handlers append to one shared
 * list, steps, which is compared whole, so a missing, extra or misplaced call fails alike. Time
 * moves when the driver steps or waits, which is why counts such as 60 updates in a second can be
 * exact. The list outlives the fixture: Started empties it after a first frame, and TakeSteps
 * empties it as it reads.
 */
#include "engine/AudioSource.h"
#include "engine/Clock.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace {

using engine::Create;
using engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;

QStringList steps;

// Reads and empties the list in one go, so the next check sees just what happened since this one.
QStringList TakeSteps() {
    return std::exchange(steps, {});
}

// Captures the step by copy, because the handler may run frames later, when the caller's temporary
// string is gone.
auto Noting(const QString& step) {
    return [step] { steps << step; };
}

class Probe : public engine::Object {
public:
    void Note() { steps << objectName(); }
    int updates = 0;
    int fixedUpdates = 0;

private:
    void Awake() override { steps << objectName() + " awake"; }
    void OnEnable() override { steps << objectName() + " on"; }
    // Start notes "late start" if an Update has already run, so every expected "start" also proves
    // that Start came first.
    void Start() override { steps << objectName() + (updates == 0 ? " start" : " late start"); }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDisable() override { steps << objectName() + " off"; }
    void OnDestroy() override { steps << objectName() + " destroyed"; }
};

class Behaviours : public testing::Test {
protected:
    // The frame takes the probe through awake, enable, start and one update, and clearing drops
    // the notes of that. A test then sees only what it causes itself, but updates is already 1.
    Ref<Probe> Started(const QString& name) {
        const Ref probe = Create<Probe>(name);
        driver.Step();
        steps.clear();
        return probe;
    }

    test::Driver driver;
};

TEST_F(Behaviours, WakeAtTheirFirstActivationAndFollowTheirParents) {
    Probe* parent = Create<Probe>("parent");
    parent->SetActive(false);
    // Made under an inactive parent, the child neither wakes nor is found by Find. It wakes when
    // the parent is activated, after the parent's own "on".
    const Ref child = Create<Probe>("child", parent);
    driver.Step();
    EXPECT_THAT(TakeSteps(), ElementsAre("parent awake", "parent on", "parent off"));
    EXPECT_EQ(engine::Find<Probe>("child"), nullptr);

    parent->SetActive(true);
    EXPECT_THAT(TakeSteps(), ElementsAre("parent on", "child awake", "child on"));
    driver.Wait(1);
    EXPECT_THAT(TakeSteps(), ElementsAre("parent start", "child start"));
    // A second holds 60 frames but 50 fixed updates, so the fixed step is 0.02 s whatever the
    // frame length.
    EXPECT_EQ(child->updates, 60);
    EXPECT_EQ(child->fixedUpdates, 50);

    // Destroy takes effect in the next step: until then Find still gives the child, and afterwards
    // the Ref tests false and throws when it is used.
    parent->Destroy();
    EXPECT_EQ(engine::Find<Probe>("child"), child);
    driver.Step();
    EXPECT_THAT(TakeSteps(), ElementsAre("parent off", "parent destroyed", "child off", "child destroyed"));
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Note(), std::logic_error);
}

TEST_F(Behaviours, ASceneLoadWaitsForTheFrameAndSparesWhatIsKept) {
    const Ref leaving = Started("leaving");
    const Ref staying = Started("staying");
    staying->KeepAcrossScenes();
    engine::Scenes::Current().Define("next", [] { Create<Probe>("new"); });

    // The load is only requested here. The next step first takes down the old scene, then builds
    // the new one and starts its objects within the same frame.
    engine::LoadScene("next");
    EXPECT_THAT(steps, IsEmpty());
    driver.Step();
    EXPECT_THAT(steps, ElementsAre("leaving off", "leaving destroyed", "new awake", "new on", "new start"));
    EXPECT_TRUE(staying);
}

TEST_F(Behaviours, TimedCallsFireInDueOrderOnHiddenObjectsAndDieWithThem) {
    const Ref probe = Started("member");
    probe->SetActive(false);
    steps.clear();
    // Everything up to 0.012 s falls due within one frame of about 0.0167 s. The calls run by due
    // time, not by order of request, so "first" at 0.011 precedes "second" at 0.012. "member" is
    // also due at 0.012 but was asked for later, so it comes last.
    probe->Invoke("same", 0.012, Noting("second"));
    probe->Invoke("same", 0.011, Noting("first"));
    probe->Invoke("member", 0.012, &Probe::Note);
    probe->Invoke("cancelled", 0.01, Noting("cancelled"));
    probe->Invoke("late", 1, Noting("late"));
    probe->CancelInvoke("cancelled");
    driver.Step();
    EXPECT_THAT(TakeSteps(), ElementsAre("first", "second", "member"));
    EXPECT_FALSE(probe->IsInvoking("same"));
    EXPECT_TRUE(probe->IsInvoking("late"));

    // The probe goes at 0.5 s, before "late" is due at 1 s, so that call never fires. It was
    // hidden already, which is why no "off" comes before "destroyed".
    probe->Destroy(0.5);
    driver.Wait(2);
    EXPECT_THAT(steps, ElementsAre("member destroyed"));
}

TEST_F(Behaviours, ARepeatingCallCatchesUpAndCanCancelItself) {
    const Ref probe = Started("probe");
    int calls = 0;
    // With a period of 0.001 s, a frame has to make up some 16 calls. That gives 1000 after a
    // second, and the next second would reach 2000 if the handler did not cancel its own call at
    // 1500.
    probe->InvokeRepeating("tick", 0.001, 0.001, [&] {
        if (++calls == 1500)
            probe->CancelInvoke("tick");
    });
    driver.Wait(1);
    EXPECT_EQ(calls, 1000);
    driver.Wait(1);
    EXPECT_EQ(calls, 1500);
}

engine::Routine Pause(double seconds) {
    co_await engine::Seconds{seconds};
    steps << "inner";
}

engine::Routine Sequence(Probe* owner) {
    steps << "begun";
    co_await engine::NextFrame{};
    steps << "next frame";
    co_await Pause(1);
    steps << "outer";
    // Stops the very routine that is running. It carries on to its next co_await and is not
    // resumed from there, so "never" must not appear.
    owner->StopAllCoroutines();
    co_await engine::NextFrame{};
    steps << "never";
}

TEST_F(Behaviours, RoutinesNestStopThemselvesAndEndWhenHidden) {
    const Ref probe = Started("probe");
    // The routine runs up to its first co_await inside StartCoroutine, so "begun" is there before
    // any frame.
    probe->StartCoroutine(Sequence(probe));
    EXPECT_THAT(TakeSteps(), ElementsAre("begun"));
    // The nested pause begins one frame in and so ends just after this second, which leaves
    // "inner" and "outer" to the next one.
    driver.Wait(1);
    EXPECT_THAT(TakeSteps(), ElementsAre("next frame"));
    driver.Wait(1);
    EXPECT_THAT(TakeSteps(), ElementsAre("inner", "outer"));

    probe->StartCoroutine(Pause(0.1));
    // Hiding the probe ends its routines for good: showing it again does not resume the pause, and
    // "inner" stays out.
    probe->SetActive(false);
    probe->SetActive(true);
    driver.Wait(1);
    EXPECT_THAT(steps, ElementsAre("probe off", "probe on"));
}

engine::Routine Drop(double pause) {
    co_await engine::Seconds{pause};
}

/// Like a riffle: pairs of pauses, each in a routine of its own.
engine::Routine Riffle(int pairs, double pause, double* endedAt) {
    for (int pair = 0; pair < pairs; ++pair) {
        co_await Drop(pause);
        co_await engine::Seconds{pause};
    }
    *endedAt = engine::Time();
}

TEST_F(Behaviours, PausesInARowKeepTheirPaceOnFramesThatDoNotDivideThem) {
    constexpr int kPairs = 23;
    constexpr double kPause = 0.1;
    // A slow device's frames: each pause of 0.1 s ends 0.02 s late, which would add up to almost a second.
    constexpr double kFrame = 0.03;
    for (const bool afterAWait : {false, true}) {
        const Ref probe = Started("probe");
        double endedAt = -1;
        const double start = engine::Time();
        // The lambda captures nothing and takes its values as parameters, which are copied into
        // the coroutine's frame. Captures would live in the temporary lambda, which is gone before
        // the routine resumes.
        probe->StartCoroutine([](bool wait, double* ended) -> engine::Routine {
            if (wait)
                co_await engine::NextFrame{};
            co_await Riffle(kPairs, kPause, ended);
        }(afterAWait, &endedAt));
        // The bound of 400 frames, 12 s, ends the loop if the routine never finishes. endedAt then
        // stays at -1 and the lower check fails.
        for (int frame = 0; frame < 400 && endedAt < 0; ++frame)
            driver.Runtime().Step(kFrame);
        // 46 pauses of 0.1 s make 4.6 s, and the leading NextFrame adds 0.03. The end may be late
        // by less than one frame in all, so each pause has to count from when the last was due,
        // not from the frame that noticed it.
        const double expected = 2 * kPairs * kPause + (afterAWait ? kFrame : 0);
        EXPECT_GE(endedAt - start, expected - 1e-6) << afterAWait;
        EXPECT_LT(endedAt - start, expected + kFrame) << afterAWait;
        probe->Destroy();
        driver.Step();
    }
}

TEST_F(Behaviours, FramesStillReachEveryoneAfterOthersWithoutStepsOfTheirOwnAreGone) {
    std::vector<Ref<engine::Object>> quiet;
    std::vector<Ref<Probe>> probes;
    for (const QString name : {"a", "b", "c", "d"}) {
        quiet.emplace_back(Create<engine::Object>("quiet " + name));
        probes.emplace_back(Create<Probe>(name));
    }
    driver.Step();
    TakeSteps();
    quiet[0]->Destroy();
    probes[1]->Destroy();
    driver.Step();
    const Ref last = probes.back();
    last->updates = 0;
    last->StartCoroutine(Sequence(last));
    driver.Wait(1);
    EXPECT_EQ(last->updates, 60);
    // Two single steps and the 60 frames of the wait make 62. The last probe had its count reset
    // after those steps and shows 60.
    EXPECT_EQ(probes[2]->updates, 62);
    EXPECT_THAT(TakeSteps(), ElementsAre("b off", "b destroyed", "begun", "next frame"));
}

TEST_F(Behaviours, AnExceptionEndsOnlyItsOwnHandler) {
    driver.ExpectProblem("broken");
    const Ref probe = Started("probe");
    const auto fail = [] { throw std::runtime_error("broken"); };
    engine::Event<> event;
    event.Add(probe.Get(), fail);
    event.Add(probe.Get(), Noting("event"));
    probe->Invoke("fail", 0, fail);
    // The event's first handler throws, yet its second still notes "event". With the timed call
    // before it, that makes two entries in the log.
    probe->Invoke("raise", 0, [&] { event(); });
    driver.Step();
    EXPECT_THAT(steps, ElementsAre("event"));
    EXPECT_EQ(driver.Log().count("broken"), 2);
}

TEST_F(Behaviours, ASubscriptionIsAddedOnceAndEndsWithItsOwner) {
    const Ref first = Started("first");
    const Ref second = Started("second");
    engine::Event<int> event;
    // The first owner is added twice with the same method, but the event calls it once, in its
    // first place.
    for (Probe* owner : {first, second, first})
        event.Add(owner, &Probe::Note);
    event(1);
    EXPECT_THAT(TakeSteps(), ElementsAre("first", "second"));

    first->Destroy();
    driver.Step();
    event.Remove(second, &Probe::Note);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST_F(Behaviours, AnEventMayBeChangedAndRaisedWhileItIsRaised) {
    const Ref removed = Started("removed");
    const Ref added = Started("added");
    engine::Event<int> event;
    // Raising 1 takes this handler off before it runs, so the nested raise does not enter it
    // again. That raise notes "2", as "removed" is already out. The outer raise then notes "1" and
    // passes over the subscriber added meanwhile, which is first called for 3.
    event.AddOnce(added.Get(), [&](int value) {
        event.Remove(removed);
        event(value + 1);
        event.Add(added.Get(), &Probe::Note);
    });
    event.Add(removed.Get(), &Probe::Note);
    event.Add(engine::ProcessOwner(), [](int value) { steps << QString::number(value); });
    event(1);
    event(3);
    EXPECT_THAT(steps, ElementsAre("2", "1", "3", "added"));
}

TEST_F(Behaviours, TheBackKeyShowsForExactlyOneFrame) {
    int frames = 0;
    driver.Runtime().OnLateUpdate.Add(engine::ProcessOwner(), [&] { frames += engine::WasBackPressed() ? 1 : 0; });
    driver.Back();
    EXPECT_EQ(frames, 1);
}

TEST_F(Behaviours, ASoundLastsAsLongAsItsClipEvenWithoutADevice) {
    auto* source = Create<engine::AudioSource>("source");
    source->SetClip(engine::LoadClip("Soundtracks/track_1"));
    ASSERT_GE(source->Clip().seconds, 30);
    source->PlayDelayed(1);
    driver.Wait(0.9);
    EXPECT_THAT(driver.SoundsPlayed(), IsEmpty());
    // The sound is now 0.1 s into its clip. The five paused seconds do not count, so after the
    // next wait 0.9 s are left, and the last second runs past the end.
    driver.Wait(0.2);
    source->Pause();
    driver.Wait(5);
    source->UnPause();
    driver.Wait(source->Clip().seconds - 1);
    EXPECT_TRUE(source->IsPlaying());
    driver.Wait(1);
    EXPECT_FALSE(source->IsPlaying());
}

} // namespace
