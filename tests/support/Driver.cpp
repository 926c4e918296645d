/*
 * Runs the game in this process on an offscreen window and plays it frame by frame, with the
 * engine's clock moving only as Step advances it. Waiting, clicking and typing come down to Step
 * and to events sent straight to the window. Finding a widget by its path goes through Item, which
 * throws when nothing matches, with the texts on the screen in the message. Between frames
 * Machine::Settle does what Qt's event loop and renderer would otherwise do, and a log watch turns
 * unexpected messages into test failures.
 */
#include "support/Driver.h"

#include "app/QmlModules.h"
#include "engine/Clock.h"
#include "engine/Mixer.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/Window.h"
#include "support/Widgets.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <private/qquickwindow_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <iostream>
#include <mutex>

namespace test {
namespace {

[[noreturn]] void Fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

/// Keeps what is logged, and fails the test on what should never be: exceptions, and warnings from Qt or QML.
class LogWatch {
public:
    explicit LogWatch(QStringList expected) : expected(std::move(expected)) {
        // Qt takes a plain function as its handler, so the lambda cannot capture this object and
        // finds it through the static pointer, which must be set first.
        current = this;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            current->Note(type, context.category, text);
        });
        QLoggingCategory::setFilterRules("rendello.info=true");
    }

    ~LogWatch() { qInstallMessageHandler(previous); }

    QStringList lines;
    QStringList expected;

private:
    void Note(QtMsgType type, const QString& category, const QString& text) {
        // Qt calls the handler on whichever thread logs.
        const std::scoped_lock lock(mutex);
        // Kept before any filtering, so Log() shows expected problems too.
        lines.append(text);
        if (type == QtInfoMsg || std::ranges::any_of(expected, [&](auto& part) { return text.contains(part); }))
            return;
        // A warning in category "rendello" is only printed, while one from QML fails the test. The
        // exception category fails it too, whatever its name begins with.
        const bool isGamesOwn = category.startsWith("rendello") && category != engine::kExceptionCategory;
        if (isGamesOwn || type == QtDebugMsg)
            std::cerr << "log: " << text.toStdString() << '\n';
        else
            ADD_FAILURE() << category.toStdString() << ": " << text.toStdString();
    }

    static inline LogWatch* current = nullptr;
    QtMessageHandler previous;
    std::mutex mutex;
};

/// Nothing is drawn unless a picture is asked for, which keeps minutes of play within a second.
class NoRepaints : public QObject {
    // Returning true swallows the window's repaint requests; other events pass.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

std::unique_ptr<QGuiApplication> StartApplication(const Setup& setup, const QString& scratch) {
    // The platform plugin and the Quick backend are chosen from the environment as the application
    // starts, so these settings have to come before it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("XDG_RUNTIME_DIR", scratch.toLocal8Bit());
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "UTC");
    engine::Runtime::ConfigureGraphics();
    engine::SeedRandom(setup.seed);
    QLocale::setDefault(QLocale(setup.locale));

    // QGuiApplication keeps using its argc and argv for as long as it lives, hence the static
    // storage.
    static char name[] = "rendello-tests";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    return std::make_unique<QGuiApplication>(count, arguments);
}

} // namespace

// The order of the members matters. They are built from the top and destroyed from the bottom: the
// scratch folder outlasts the runtime that may keep its data there, the log watch still hears
// warnings during the shutdown, and the repaint filter outlives the window it is installed on.
struct Driver::Machine {
    explicit Machine(const Setup& setup)
        : log(setup.expectedProblems), application(StartApplication(setup, scratch.path())),
          runtime({.dataDir = setup.dataDir.isEmpty() ? scratch.path() : setup.dataDir,
                   .screen = setup.screen,
                   .startDate = setup.date,
                   .isAudible = false}) {}

    /// Delivers posted events and lays the screen out, as happens between two real frames.
    void Settle() {
        QCoreApplication::processEvents();
        // Objects given to deleteLater() wait for an event loop to regain control. None runs here,
        // so their deletion is delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Layout normally happens just before a frame is drawn. With repaints blocked, positions
        // would stay stale without this call.
        QQuickWindowPrivate::get(&window)->polishItems();
    }

    QTemporaryDir scratch;
    LogWatch log;
    QStringList sounds;
    bool hasQuit = false;
    Qt::MouseButtons buttons;
    std::unique_ptr<QGuiApplication> application;
    NoRepaints noRepaints;
    engine::Runtime runtime;
    engine::Window& window = runtime.MainWindow();
};

Driver::Driver(const Setup& setup) : machine(std::make_unique<Machine>(setup)) {
    engine::Window& window = machine->window;
    // The callbacks hold a plain pointer to the Machine, which stays valid because it lives on the
    // heap and does not move with the Driver.
    engine::Mixer::Current().OnPlayed.Add(
        &window, [state = machine.get()](const engine::AudioClip& clip) { state->sounds.append(clip.name); });
    Runtime().OnQuitRequested.Add(&window, [state = machine.get()] { state->hasQuit = true; });
    // Installed before the window is shown, so that even the first repaint is blocked.
    window.installEventFilter(&machine->noRepaints);
    window.show();
    window.requestActivate();
    machine->Settle();
}

// Defined here because unique_ptr needs the complete Machine to delete it.
Driver::~Driver() = default;

engine::Runtime& Driver::Runtime() const {
    return machine->runtime;
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // This slows the play in real time only; the game still advances by one frame's worth.
        if (framePause > 0)
            QThread::msleep(framePause);
        Runtime().Step(engine::kFrameSeconds);
        machine->Settle();
    }
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: a wait worth 2.4 frames steps 2, and one under half a frame steps
    // none.
    Step(qRound(seconds / engine::kFrameSeconds));
}

void Driver::WaitUntil(const QString& what, const std::function<bool()>& condition, double limit) {
    // The condition is tested before the first step and again after each one, so something already
    // true costs no frame. The limit counts engine time, not real time, and even a limit of 0
    // allows one step.
    for (const double end = engine::Time() + limit; !condition(); Step())
        if (engine::Time() > end)
            Fail(QString("waited in vain for %1; the screen reads: %2").arg(what, Texts().join(" | ")));
}

void Driver::WaitFor(const QString& path, double limit) {
    WaitUntil(
        path, [&] { return Shows(path); }, limit);
    // The extra frames come after the widget first appears; WaitUntilGone and WaitForScene return
    // without them.
    Wait(kSettleSeconds);
}

void Driver::WaitUntilGone(const QString& path, double limit) {
    WaitUntil(
        path + " to go", [&] { return !Shows(path); }, limit);
}

void Driver::WaitForScene(const QString& name, double limit) {
    WaitUntil(
        "the scene " + name, [&] { return engine::ActiveScene() == name; }, limit);
}

void Driver::SkipCalendar(qint64 seconds) {
    engine::Clock::Current().SkipCalendar(seconds);
    Step();
}

QList<QQuickItem*> Driver::FindAll(const QString& path) const {
    return FindWidgets(machine->window.Stage(), path);
}

QQuickItem& Driver::Item(const QString& path) const {
    const QList<QQuickItem*> found = FindAll(path);
    if (found.isEmpty())
        Fail(QString("%1 is not shown; the screen reads: %2").arg(path, Texts().join(" | ")));
    // When several widgets match, the last one found is used.
    return *found.last();
}

bool Driver::IsEnabled(const QString& path) const {
    return Item(path).isEnabled();
}

QString Driver::Text(const QString& path) const {
    // A widget with a text property gives just that, even when it is empty; one without gives the
    // visible texts inside it, joined by spaces.
    const QVariant text = Item(path).property("text");
    return text.isValid() ? text.toString() : Texts(path).join(' ');
}

QStringList Driver::Texts(const QString& path) const {
    return VisibleTexts(Item(path));
}

QPointF Driver::PointToClick(QQuickItem& item) {
    // Pending layout has to be done before scrolling, and scrolling before the centre is measured,
    // or the point would miss the item.
    machine->Settle();
    ScrollIntoView(item);
    const QPointF point = item.mapToScene(item.boundingRect().center());
    QQuickItem* target = PressTarget(*machine->window.contentItem(), point);
    if (!item.isEnabled())
        Fail(Describe(item) + " is disabled");
    if (!target)
        Fail(Describe(item) + " is off the screen or takes no clicks");
    // The press may land on the item, on something within it, or on a button around it: a label
    // inside a button passes because the button, its ancestor, has a "pressed" property. Anything
    // else there, such as a panel on top, would take the click, so the test fails.
    const bool isInsideButton = target->isAncestorOf(&item) && target->property("pressed").isValid();
    if (target != &item && !item.isAncestorOf(target) && !isInsideButton)
        Fail(QString("a click on %1 would reach %2").arg(Describe(item), Describe(*target)));
    return machine->window.Stage().mapFromScene(point);
}

void Driver::Click(const QString& path, double settle) {
    const QPointF point = PointToClick(Item(path));
    Press(point);
    Release(point);
    Wait(settle);
}

bool Driver::CanClick(const QString& path) {
    try {
        // Runs the same checks as Click without pressing, but may still scroll the item into view.
        PointToClick(Item(path));
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

void Driver::Type(const QString& path, const QString& text) {
    // One frame is enough to give the field focus. Selecting all and deleting then replaces the
    // old text instead of adding to it.
    Click(path, engine::kFrameSeconds);
    PressKey(Qt::Key_A, Qt::ControlModifier);
    PressKey(Qt::Key_Backspace);
    // Going by code points sends a character beyond 16 bits, such as an emoji, as one key press
    // and not as two surrogate halves.
    for (const char32_t character : text.toUcs4()) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
        QCoreApplication::sendEvent(&machine->window, &press);
    }
    Step();
}

void Driver::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers);
        QCoreApplication::sendEvent(&machine->window, &event);
    }
}

void Driver::Back(double settle) {
    PressKey(Qt::Key_Escape);
    Wait(settle);
}

void Driver::Turn(double settle) {
    PressKey(Qt::Key_R, Qt::ControlModifier);
    machine->Settle();
    Wait(settle);
}

void Driver::SetFocus(bool hasFocus) {
    QFocusEvent event(hasFocus ? QEvent::FocusIn : QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&machine->window, &event);
    Step();
}

void Driver::SendMouse(int type, QPointF point) {
    engine::Window& window = machine->window;
    // Points are in the stage's coordinates, while Qt wants the window's. The timestamp is engine
    // time, so intervals between events follow the frames stepped and not the speed of the
    // machine.
    const QPointF local = window.Stage().mapToScene(point);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        &window, static_cast<ulong>(engine::Time() * 1000), local, window.mapToGlobal(local), machine->buttons,
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, static_cast<QEvent::Type>(type));
}

void Driver::Press(QPointF point) {
    // Qt expects the buttons as they are after the event, so Press and Release update them before
    // sending. Move leaves them alone and is thus a drag or a hover.
    machine->buttons = Qt::LeftButton;
    SendMouse(QEvent::MouseButtonPress, point);
}

void Driver::Move(QPointF point) {
    SendMouse(QEvent::MouseMove, point);
}

void Driver::Release(QPointF point) {
    machine->buttons = Qt::NoButton;
    SendMouse(QEvent::MouseButtonRelease, point);
}

void Driver::Wheel(QPointF point, int notches) {
    const QPointF local = machine->window.Stage().mapToScene(point);
    // One notch is 120 units, so 2 notches send 240; a negative number scrolls the other way.
    QWheelEvent event(local, machine->window.mapToGlobal(local), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    event.setTimestamp(static_cast<quint64>(engine::Time() * 1000));
    QCoreApplication::sendEvent(&machine->window, &event);
}

void Driver::Tap(QPointF point) {
    Press(point);
    // Unlike Click, which presses and releases within one frame, this lets the game see the button
    // held for two.
    Step(2);
    Release(point);
    Step();
}

void Driver::Drag(QPointF from, QPointF to, double hold, int frames) {
    Press(from);
    Wait(hold);
    for (int frame = 1; frame <= frames; ++frame) {
        // With 4 frames the pointer goes 25, 50, 75 and 100 percent of the way, so it is already
        // at the end when released. With 0 frames it is released there without a move.
        Move(from + (to - from) * frame / frames);
        Step();
    }
    Release(to);
    Step();
}

QImage Driver::Picture() {
    // The pointer leaves, so that nothing is shown hovered.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&machine->window, &leave);
    machine->Settle();
    return machine->window.grabWindow();
}

void Driver::Draw() {
    QEvent request(QEvent::UpdateRequest);
    // The filter would swallow this request too. It returns right after the event, which is
    // handled before sendEvent comes back, so later frames stay undrawn.
    machine->window.removeEventFilter(&machine->noRepaints);
    QCoreApplication::sendEvent(&machine->window, &request);
    machine->window.installEventFilter(&machine->noRepaints);
}

void Driver::ExpectProblem(const QString& text) {
    // Matches any later message that contains the text; an empty text would match them all.
    machine->log.expected.append(text);
}

QStringList Driver::Log() const {
    return machine->log.lines;
}

QStringList Driver::SoundsPlayed() const {
    return machine->sounds;
}

bool Driver::HasQuit() const {
    return machine->hasQuit;
}

} // namespace test
