/*
 * Puts the services together and runs them through a frame in a fixed order. Step does the work of
 * one frame; RunInRealTime only hands it to a FrameClock, together with the time until something
 * is due and the wish to hold frames. The back key and the focus reach the game through callbacks
 * set up in the constructor.
 */
#include "engine/Runtime.h"

#include "engine/Clock.h"
#include "engine/FrameClock.h"
#include "engine/Mixer.h"
#include "engine/Preferences.h"
#include "engine/Scenes.h"
#include "engine/Scheduler.h"
#include "engine/Screen.h"
#include "engine/Window.h"
#include "engine/ui/Curtain.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>

#include <algorithm>
#include <optional>

namespace engine {
namespace {

bool HasGraphicsProcessor() {
    return !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty();
}

} // namespace

// Members are built from top to bottom and destroyed from bottom to top, so their order matters.
// The window takes the screen and must come after it; the frame clock takes the window and goes
// before it.
struct Runtime::Services {
    explicit Services(const RuntimeConfig& config)
        : clock(config.startDate), preferences(QDir(config.dataDir).filePath("preferences.json")),
          mixer(config.isAudible), screen(config.screen), window(screen) {}

    Clock clock;
    Preferences preferences;
    Mixer mixer;
    Screen screen;
    Scheduler scheduler;
    QQmlEngine qml;
    Window window;
    Scenes scenes;
    std::unique_ptr<FrameClock> frames;
};

Runtime::Runtime(const RuntimeConfig& config) : dataDir(config.dataDir), services(std::make_unique<Services>(config)) {
    QGuiApplication::setFont(QFont("Inter"));
    Qml().addImportPath(":/qml");
    Window& window = MainWindow();
    // The flag stays up until the next Step has run its updates and late updates, which then
    // clears it.
    window.OnBackKey.Add(&window, [this] { wasBackPressed = true; });
    window.OnFocusChanged.Add(&window, [this](bool hasFocus) { OnFocusChanged(hasFocus); });
    services->scenes.OnLeaving.Add(&window, [&window] { ui::Curtain::Drop(window); });
}

Runtime::~Runtime() {
    ShutDown();
}

void Runtime::ConfigureGraphics() {
    // The threaded loop would bring an animation driver of its own, and with it a second clock.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    // A backend already set in the environment wins. Software drawing is chosen only when no
    // render node exists.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND") && !HasGraphicsProcessor())
        qputenv("QT_QUICK_BACKEND", "software");
}

void Runtime::Step(double seconds) {
    // Cleared for each frame, so a step that still waits has to ask again every time.
    holdsFrames = false;
    services->clock.Advance(seconds);
    services->scheduler.StartNewcomers();
    OnFrameStart();
    services->scheduler.RunUpdates();
    OnLateUpdate();
    services->clock.AdvanceAnimations();
    wasBackPressed = false;

    services->scheduler.DestroyDue();
    services->scenes.FinishLoad();
    // What this frame created is filled in before it is first drawn.
    services->scheduler.StartNewcomers();
    OnFrameEnd();
    services->preferences.Save();
}

void Runtime::RunInRealTime() {
    services->frames =
        std::make_unique<FrameClock>(MainWindow(), FrameClock::Steps{.step = [this](double seconds) { Step(seconds); },
                                                                     .untilDue = [this] { return SecondsUntilDue(); },
                                                                     .holdsFrames = [this] { return holdsFrames; }});
    services->frames->Start();
}

// Turns game time into real time: with a call due at 12, the clock at 10 and a time scale of 0.5,
// the answer is 4 seconds. When game time stands still nothing can fall due, so there is no
// answer.
std::optional<double> Runtime::SecondsUntilDue() const {
    const Clock& clock = services->clock;
    const std::optional<double> due = services->scheduler.NextDue();
    if (!due || clock.TimeScale() <= 0)
        return std::nullopt;
    return std::max(*due - clock.Elapsed(), 0.0) / clock.TimeScale();
}

// The frame clock stops first, so that it starts no step during the teardown. Saving comes last,
// so that values set while objects are destroyed are written too. The destructor calls this again
// after an explicit call.
void Runtime::ShutDown() {
    if (services->frames)
        services->frames->Stop();
    services->scenes.DestroyEverything();
    services->preferences.Save();
}

QQmlEngine& Runtime::Qml() const {
    return services->qml;
}

Window& Runtime::MainWindow() const {
    return services->window;
}

void HoldFrames() {
    if (Runtime::Exists())
        Runtime::Current().HoldFrames();
}

bool WasBackPressed() {
    return Runtime::Current().WasBackPressed();
}

void Quit() {
    Runtime::Current().OnQuitRequested();
}

} // namespace engine
