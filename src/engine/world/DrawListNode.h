#pragma once

#include "engine/world/DrawList.h"

#include <QSGTransformNode>

#include <memory>
#include <unordered_map>

class QQuickWindow;
class QSGTexture;

namespace world {

/// The scene-graph form of a draw list. It keeps its nodes from frame to frame and touches only those that changed,
/// because the software renderer repaints the area of every node that is touched.
class DrawListNode final : public QSGTransformNode {
public:
    void Show(const std::vector<DrawItem>& items, QQuickWindow& window);

private:
    class ItemNode;

    void DropStaleNodes(const std::vector<DrawItem>& items);
    std::shared_ptr<QSGTexture> TextureFor(const QImage& image, QQuickWindow& window);

    std::unordered_map<quint64, ItemNode*> nodesBySerial;
    std::unordered_map<qint64, std::weak_ptr<QSGTexture>> texturesByImage;
};

} // namespace world
