#pragma once

#include "engine/world/DrawList.h"

#include <QSGTransformNode>

#include <memory>
#include <unordered_map>
#include <vector>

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

    /// True when the items are those of the last list, in the same order and at the same depths.
    bool IsSameOrder(const std::vector<DrawItem>& items) const;
    void DropStaleNodes(const std::vector<DrawItem>& items);
    /// True when the node has been given another texture.
    bool Update(ItemNode& node, const DrawItem& item, QQuickWindow& window);
    void DropUnusedTextures();
    std::shared_ptr<QSGTexture> TextureFor(const QImage& image, QQuickWindow& window);

    std::unordered_map<quint64, ItemNode*> nodesBySerial;
    /// The nodes of the last list, in its order.
    std::vector<ItemNode*> shown;
    std::unordered_map<qint64, std::weak_ptr<QSGTexture>> texturesByImage;
};

} // namespace world
