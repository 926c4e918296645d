// The window's last picture, laid over what comes next and faded out, so that what must go at once still fades away
// instead of cutting: a scene that gives way to the next one as one screen gives way to another, or an overlay that is
// hidden in the middle of a frame.
#pragma once

#include <QImage>
#include <QQuickPaintedItem>

namespace ui {

class Curtain : public QQuickPaintedItem {
    Q_OBJECT

public:
    /// As long as a screen's own motion.
    static constexpr double kFadeSeconds = 0.25;

    /// Covers the whole window with what it shows now, to fade from the frame after the next on.
    static void Drop(QQuickWindow& window);

    void paint(QPainter* painter) override;

private:
    Curtain(QQuickItem& parent, QImage picture);
    void Fade();

    QImage picture;
    double elapsed = 0;
    bool hasWaitedForTheNewScene = false;
};

} // namespace ui
