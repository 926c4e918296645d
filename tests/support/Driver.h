// Runs the engine without a display, on a clock stepped by hand, and works it as a person does: through real input
// events. Game adds the app on top. There can be one at a time.
//
// A widget is named by a path of QML ids, object names or class names, each somewhere below the one before:
// "btOk", "StartMenu/btPlay", "MessagesMenu/row[2]". A step that starts with '=' matches a widget's text: "=Play".
// Only what is visible can be found. A widget that is missing, covered or disabled throws, which fails the test.
#pragma once

#include "support/Printers.h"

#include <QDateTime>
#include <QImage>
#include <QJsonObject>
#include <QStringList>
#include <QTimeZone>

#include <functional>
#include <memory>

class QQuickItem;

namespace engine {
class Runtime;
}

namespace test {

struct Setup {
    QSize screen{450, 800};
    /// The device's language, such as "de_DE".
    QString locale = "en_US";
    QDateTime date{{2026, 3, 10}, {12, 0}, QTimeZone::utc()};
    quint32 seed = 1;
    /// Empty means a fresh temporary folder.
    QString dataDir;
    /// The content of the settings file.
    QJsonObject settings;
    /// Further command-line arguments.
    QStringList arguments;
    /// Problems that the game logs from its start, as with Driver::ExpectProblem.
    QStringList expectedProblems;
};

class Driver {
public:
    explicit Driver(const Setup& setup = {});
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    virtual ~Driver();

    engine::Runtime& Runtime() const;

    void Step(int frames = 1);
    void Wait(double seconds);

    /// Steps until `condition` holds; throws, naming `what`, after `limit` seconds of game time.
    void WaitUntil(const QString& what, const std::function<bool()>& condition, double limit = 30);
    void WaitFor(const QString& path, double limit = 30);
    void WaitUntilGone(const QString& path, double limit = 30);
    void WaitForScene(const QString& name, double limit = 30);

    /// Moves the calendar on without playing the time in between.
    void SkipCalendar(qint64 seconds);

    /// Lets each frame take this much real time, for tests that wait on sockets or other processes.
    void SetFramePause(int milliseconds) { framePause = milliseconds; }

    QList<QQuickItem*> FindAll(const QString& path) const;
    QQuickItem& Item(const QString& path) const;
    bool Shows(const QString& path) const { return !FindAll(path).isEmpty(); }
    bool IsEnabled(const QString& path) const;
    QString Text(const QString& path) const;

    /// Every visible text at or below `path`, or on the whole screen.
    QStringList Texts(const QString& path = {}) const;

    /// Scrolls the widget into view, clicks it, and waits `settle` seconds: long enough for a motion, by default.
    void Click(const QString& path, double settle = kSettleSeconds);

    /// Whether a click on the widget would reach it.
    bool CanClick(const QString& path);
    void Type(const QString& path, const QString& text);
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void Back(double settle = kSettleSeconds);
    void Turn(double settle = kSettleSeconds);
    void SetFocus(bool hasFocus);

    /// The mouse, in logical pixels from the top left. These take no time.
    void Press(QPointF point);
    void Move(QPointF point);
    void Release(QPointF point);
    void Wheel(QPointF point, int notches);

    void Tap(QPointF point);
    void Drag(QPointF from, QPointF to, double hold = 0.2, int frames = 6);

    QImage Picture();
    /// Draws what has changed since the last drawing, as the window does after each frame in a real run.
    void Draw();

    /// Lets through an exception or a warning from Qt or QML that contains `text`. Any other fails the test.
    void ExpectProblem(const QString& text);

    /// Everything logged so far, and the resource paths of the sounds played.
    QStringList Log() const;
    QStringList SoundsPlayed() const;
    bool HasQuit() const;

    static constexpr double kSettleSeconds = 0.5;

private:
    struct Machine;

    void SendMouse(int type, QPointF point);
    QPointF PointToClick(QQuickItem& item);

    std::unique_ptr<Machine> machine;
    int framePause = 0;
};

} // namespace test
