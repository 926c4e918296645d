// The last picture of a scene that is left, laid over the next one and faded out, so that one scene gives way to the
// next as one screen gives way to another instead of cutting to it.
#pragma once

#include <QImage>
#include <QQuickPaintedItem>

namespace ui {

class Curtain : public QQuickPaintedItem {
    Q_OBJECT

public:
    /// As long as a screen's own motion.
    static constexpr double kFadeSeconds = 0.25;

    /// Covers the whole window with what it shows now, to fade from the next frame on.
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
