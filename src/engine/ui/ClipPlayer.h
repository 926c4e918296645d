// Named animation states. A Clip runs its `progress` from 0 to 1, and the looks bind to that:
//
//     ClipPlayer { id: glow; Clip { id: pulse; name: "pulse"; duration: 2; loops: true } }
//     Picture { opacity: Math.sin(Math.PI * pulse.progress) }
#pragma once

#include "engine/Event.h"
#include "engine/ui/Element.h"

namespace ui {

class Clip : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name NOTIFY settingsChanged)
    /// In seconds.
    Q_PROPERTY(double duration MEMBER duration NOTIFY settingsChanged)
    Q_PROPERTY(bool loops MEMBER loops NOTIFY settingsChanged)
    /// Stays at 1 after the end, until another clip of the same player starts.
    Q_PROPERTY(double progress READ Progress NOTIFY progressChanged)
    Q_PROPERTY(bool playing READ IsPlaying NOTIFY progressChanged)

public:
    double Progress() const { return progress; }
    bool IsPlaying() const { return isPlaying; }

signals:
    void settingsChanged();
    void progressChanged();
    void finished();

private:
    friend class ClipPlayer;

    void Set(double newProgress, bool playing);

    QString name;
    double duration = 1;
    bool loops = false;
    double progress = 0;
    bool isPlaying = false;
};

/// Plays one of its clips at a time, and only while it is visible.
class ClipPlayer : public Element {
    Q_OBJECT
    QML_ELEMENT
    /// The clip that starts whenever the player is shown.
    Q_PROPERTY(QString initial MEMBER initial NOTIFY initialChanged)

public:
    using Element::Element;

    /// Starts the named clip at `from`, a fraction of its length.
    Q_INVOKABLE void Play(const QString& name, double from = 0);
    Q_INVOKABLE void Stop();
    bool IsPlaying(const QString& name) const;

    void SetTrigger(const QString& name) { Play(name); }

    /// True starts the clip of that name unless it is the current one; false stops it.
    void SetBool(const QString& name, bool value);

    engine::Event<const QString&> OnFinished;

signals:
    void initialChanged();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    QString initial;
    QPointer<Clip> current;
};

} // namespace ui
