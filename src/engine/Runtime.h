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

    /// Steps sixty times a second from now on, by the wall clock.
    void RunInRealTime();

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

    QString dataDir;
    bool wasBackPressed = false;
    std::unique_ptr<Services> services;
};

bool WasBackPressed();

/// Asks the program to end.
void Quit();

} // namespace engine
