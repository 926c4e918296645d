// The desktop window: shows the logical screen scaled and centred, and turns keys and focus into a phone's.
#pragma once

#include "engine/Event.h"

#include <QQuickWindow>

namespace engine {

class Screen;

class Window : public QQuickWindow {
    Q_OBJECT

public:
    explicit Window(Screen& screen);

    /// The parent of everything shown, as large as the logical screen.
    QQuickItem& Stage() const { return *stage; }

    /// Swaps width and height, as turning a phone does. Turning back gives the window its size from before.
    void Turn();

    Event<> OnBackKey;
    /// Any other key went down, and not in a text field.
    Event<Qt::Key> OnKey;
    Event<bool> OnFocusChanged;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void DeliverKey(QKeyEvent* event);
    void PlaceStage();

    Screen& logicalScreen;
    QQuickItem* stage;
    /// The size before the last turn, and the size that the turn gave.
    QSize beforeTurn;
    QSize afterTurn;
};

} // namespace engine
