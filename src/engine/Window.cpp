#include "engine/Window.h"

#include "engine/Screen.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>

namespace engine {
namespace {

constexpr int kSmallestSide = 200;

/// The monitor would cut a window that is too tall, and change its shape; so one that does not fit the monitor's free
/// room is scaled down to fit it. Without a monitor nothing cuts.
QSize FittedToMonitor(QSize size, const QScreen& monitor) {
    const QSize room = monitor.availableSize();
    if (QGuiApplication::platformName() != "offscreen" && size.boundedTo(room) != size)
        size.scale(room * 0.92, Qt::KeepAspectRatio);
    return size;
}

} // namespace

Window::Window(Screen& screen) : logicalScreen(screen), stage(new QQuickItem(contentItem())) {
    setColor(Qt::black);
    setMinimumSize({kSmallestSide, kSmallestSide});
    resize(FittedToMonitor(screen.Size(), *this->screen()));
    stage->setTransformOrigin(QQuickItem::TopLeft);
    stage->setClip(true);
    connect(&screen, &Screen::resized, this, &Window::PlaceStage);
    PlaceStage();
}

void Window::Turn() {
    QSize turned = FittedToMonitor(size().transposed(), *screen());
    // Turning straight back undoes that shrinking, so that the window does not get smaller at each turn.
    if (size() == afterTurn && beforeTurn.isValid())
        turned = beforeTurn;
    beforeTurn = size();
    afterTurn = turned;
    showNormal();
    resize(turned);
}

bool Window::event(QEvent* event) {
    const bool isHandled = QQuickWindow::event(event);
    if (event->type() == QEvent::Resize && !size().isEmpty())
        logicalScreen.FitInto(QSizeF(size()) * devicePixelRatio());
    else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        OnFocusChanged(event->type() == QEvent::FocusIn);
    return isHandled;
}

void Window::keyPressEvent(QKeyEvent* event) {
    const bool isBack = event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back;
    const bool isTurn = event->keyCombination() == (Qt::ControlModifier | Qt::Key_R);
    if (!isBack && !isTurn)
        DeliverKey(event);
    else if (event->isAutoRepeat())
        event->accept();
    else if (isBack)
        OnBackKey();
    else
        Turn();
}

void Window::DeliverKey(QKeyEvent* event) {
    const QQuickItem* focus = activeFocusItem();
    const bool isTyped = focus && focus->isVisible() && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
    QQuickWindow::keyPressEvent(event);
    if (!isTyped && !event->isAutoRepeat())
        OnKey(Qt::Key(event->key()));
}

void Window::PlaceStage() {
    const double scale = logicalScreen.PixelScale() / devicePixelRatio();
    const QSizeF spare = QSizeF(size()) - QSizeF(logicalScreen.Size()) * scale;
    stage->setScale(scale);
    stage->setPosition(QPoint(qRound(spare.width() / 2), qRound(spare.height() / 2)));
    stage->setSize(logicalScreen.Size());
}

} // namespace engine
