// An opening and closing movement with four notifications. It runs `progress` between 0 (closed) and 1 (open); the
// target, if there is one, fades, grows and slides with it, and anything else can bind to it.
#pragma once

#include "engine/Event.h"

#include <QQuickItem>

class QQuickTranslate;

namespace ui {

class Motion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target READ Target WRITE SetTarget NOTIFY settingsChanged)
    /// In seconds.
    Q_PROPERTY(double duration MEMBER duration NOTIFY settingsChanged)
    Q_PROPERTY(double closedOpacity MEMBER closedOpacity NOTIFY settingsChanged)
    /// Leave it at 1 for a target that is a Canvas, or that code scales.
    Q_PROPERTY(double closedScale MEMBER closedScale NOTIFY settingsChanged)
    Q_PROPERTY(QPointF closedOffset MEMBER closedOffset NOTIFY settingsChanged)
    /// 1 until the motion first runs, so that what is never opened shows as laid out.
    Q_PROPERTY(double progress READ Progress NOTIFY progressChanged)

public:
    enum class State { Closed, Opening, Open, Closing };

    explicit Motion(QObject* parent = nullptr);

    /// Each raises its start notification at once. One that interrupts the other takes over from where it stands, and
    /// the interrupted one never ends.
    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    /// Closes behind something that opens over the target: it stays as it stands for the length of a motion, so that
    /// nothing shows through the two while one takes the other's place, and then ends closed.
    Q_INVOKABLE void Withdraw();

    /// Closes by itself this long after it has opened.
    void SetAutoCloseDelay(double seconds) { autoCloseDelay = seconds; }

    State CurrentState() const { return state; }
    double Progress() const { return progress; }
    QQuickItem* Target() const { return target; }
    void SetTarget(QQuickItem* item);

    engine::Event<> OnOpenStart;
    engine::Event<> OnOpenEnd;
    engine::Event<> OnCloseStart;
    engine::Event<> OnCloseEnd;

signals:
    void settingsChanged();
    void progressChanged();

private:
    void Begin(State moving, double start);
    void Advance();
    void Finish();
    void Show(double value);

    QPointer<QQuickItem> target;
    QQuickTranslate* slide = nullptr;
    double duration = 0.25;
    double closedOpacity = 0;
    double closedScale = 1;
    QPointF closedOffset;
    std::optional<double> autoCloseDelay;

    State state = State::Closed;
    bool isWithdrawing = false;
    double progress = 1;
    double startProgress = 0;
    double elapsed = 0;
    int stepsTaken = 0;
};

} // namespace ui
