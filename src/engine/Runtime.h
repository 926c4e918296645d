// The engine put together: owns its services and the window, and runs the frames.
#pragma once

#include "engine/Current.h"
#include "engine/Event.h"

#include <QDateTime>
#include <QSize>

#include <memory>
#include <optional>

class QQmlEngine;

namespace engine {

class Window;

struct RuntimeConfig {
    QString dataDir;
    QSize screen;
    /// Replaces the system's calendar by one that starts here and moves with game time.
    std::optional<QDateTime> startDate;
    bool isAudible = true;
};

class Runtime : public CurrentService<Runtime> {
public:
    explicit Runtime(const RuntimeConfig& config);
    ~Runtime();

    /// Chooses the scene-graph backend and the render loop. Call it before the QGuiApplication is made.
    static void ConfigureGraphics();

    /// Runs one frame that covers `seconds`.
    void Step(double seconds);

    /// From now on steps by the wall clock, once for each picture the window shows while anything moves, and
    /// otherwise only when something is due or the player or the window does something.
    void RunInRealTime();

    /// For a step that waits for a moment to move: the next frame comes at the screen's refresh, even though this one
    /// showed nothing new.
    void HoldFrames() { holdsFrames = true; }

    /// Destroys every behaviour and saves the preferences.
    void ShutDown();

    const QString& DataDir() const { return dataDir; }
    QQmlEngine& Qml() const;
    Window& MainWindow() const;

    /// True throughout the one frame that follows a press of the back key.
    bool WasBackPressed() const { return wasBackPressed; }
    /// For what lies over the game and has dealt with the key itself.
    void SwallowBackPress() { wasBackPressed = false; }

    /// Before the frame's updates; input is gathered here.
    Event<> OnFrameStart;
    /// After updates, timed calls and routines; tweens and motions advance here.
    Event<> OnLateUpdate;
    /// After destruction and a scene change; the last moment before drawing.
    Event<> OnFrameEnd;
    Event<bool> OnFocusChanged;
    Event<> OnQuitRequested;

private:
    struct Services;

    /// Real seconds until the next timed call or routine is due, if any waits.
    std::optional<double> SecondsUntilDue() const;

    QString dataDir;
    bool wasBackPressed = false;
    bool holdsFrames = false;
    std::unique_ptr<Services> services;
};

void HoldFrames();

bool WasBackPressed();

/// Asks the program to end.
void Quit();

} // namespace engine
