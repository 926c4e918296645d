/*
 * Joins the world to Qt Quick: mouse events go into the touch tracker, and the draw list goes into
 * a scene graph node. At the start of a frame one touch report is taken for the whole frame; at
 * its end a redraw is requested if something was invalidated. Qt then calls updatePaintNode to
 * rebuild the items.
 */
#include "engine/world/View.h"

#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/ui/Layer.h"
#include "engine/world/DrawListNode.h"
#include "engine/world/Flatten.h"

#include <QQuickWindow>

namespace world {

View::View() {
    setObjectName("world");
    setZ(ui::Layer::World);
    // Without this flag Qt Quick never calls updatePaintNode.
    setFlag(ItemHasContents);
    // Qt turns the first finger on a touch screen into these mouse events.
    setAcceptedMouseButtons(Qt::LeftButton);
}

View* View::Create() {
    auto* view = new View;
    ui::Place(*view);
    return view;
}

void View::Awake() {
    engine::Runtime& runtime = engine::Runtime::Current();
    // Taken once per frame, so that every reader of FirstTouch sees the same report until the next
    // frame starts.
    runtime.OnFrameStart.Add(this, [this] { touch = tracker.NextFrame(); });
    runtime.OnFrameEnd.Add(this, &View::RedrawIfStale);
    runtime.OnFocusChanged.Add(this, [this](bool hasFocus) {
        if (!hasFocus)
            tracker.Cancel();
    });
    // As on a phone, turning the screen takes the finger off it: what it held is let go of, and its later moves and
    // its release belong to no touch.
    engine::Screen::Current().OnTurned.Add(this, [this] { tracker.Cancel(); });
    connect(&engine::Screen::Current(), &engine::Screen::resized, this, &View::FillScreen);
    FillScreen();
}

void View::FillScreen() {
    setSize(engine::Screen::Current().Size());
    update();
}

void View::RedrawIfStale() {
    // However many transforms moved during the frame, the flag is cleared once and asks for one
    // update.
    if (std::exchange(isStale, false))
        update();
}

QSGNode* View::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    auto* node = oldNode ? static_cast<DrawListNode*>(oldNode) : new DrawListNode;
    const double ratio = window()->effectiveDevicePixelRatio();
    // Maps the item to the scene and then to device pixels. The draw list is built in those
    // pixels, and the node carries the inverse matrix to bring its contents back to item
    // coordinates.
    const QTransform itemToPixels = itemTransform(nullptr, nullptr) * QTransform::fromScale(ratio, ratio);
    if (const QMatrix4x4 pixelsToItem(itemToPixels.inverted()); node->matrix() != pixelsToItem)
        node->setMatrix(pixelsToItem);
    const QRectF viewPixels = itemToPixels.mapRect(boundingRect());
    drawList.Build(viewPixels, items);
    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        FlattenCrowds(items, viewPixels.toAlignedRect());
    node->Show(items, *window());
    return node;
}

void View::mousePressEvent(QMouseEvent* event) {
    tracker.Press(ViewportPoint(*event));
}

void View::mouseMoveEvent(QMouseEvent* event) {
    tracker.Move(ViewportPoint(*event));
}

void View::mouseReleaseEvent(QMouseEvent* event) {
    tracker.Release(ViewportPoint(*event));
}

// Qt can hand the mouse grab to another item, and then no release arrives here; after a normal
// release the cancel does nothing.
void View::mouseUngrabEvent() {
    tracker.Cancel();
}

QPointF View::ViewportPoint(const QMouseEvent& event) const {
    // Scaled to 0..1 with y upwards: in a view of 800 by 600, the point (200, 150) becomes (0.25,
    // 0.75).
    return {event.position().x() / width(), 1 - event.position().y() / height()};
}

} // namespace world
