#pragma once

#include "engine/ui/Element.h"
#include "engine/world/DrawList.h"
#include "engine/world/Touch.h"

namespace world {

/// The item that fills the screen behind the interface, draws the world, and receives the touches that no piece of
/// interface took. The mouse counts as a finger; while one finger is down, others are ignored.
class View final : public ui::Element {
    Q_OBJECT

public:
    View();

    /// Makes the view of the scene, which owns it.
    static View* Create();
    /// Has the world drawn again after this frame.
    static void Invalidate() { isStale = true; }

    /// What the finger did in this frame, if there is one.
    const std::optional<Touch>& FirstTouch() const { return touch; }

protected:
    void Awake() override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void FillScreen();
    void RedrawIfStale();
    QPointF ViewportPoint(const QMouseEvent& event) const;

    static inline bool isStale = true;

    DrawList drawList;
    std::vector<DrawItem> items;
    TouchTracker tracker;
    std::optional<Touch> touch;
};

} // namespace world
