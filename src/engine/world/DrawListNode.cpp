#include "engine/world/DrawListNode.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <unordered_set>

namespace world {

class DrawListNode::ItemNode final : public QSGOpacityNode {
public:
    explicit ItemNode(QQuickWindow& window) : imageNode(window.createImageNode()) {
        placementNode->appendChildNode(imageNode);
        appendChildNode(placementNode);
    }

    bool Shows(const QImage& image) const { return texture && imageKey == image.cacheKey(); }

    void SetTexture(std::shared_ptr<QSGTexture> newTexture, const QImage& image) {
        imageKey = image.cacheKey();
        if (texture == newTexture)
            return;
        const QRectF whole(QPointF(), newTexture->textureSize());
        imageNode->setTexture(newTexture.get());
        imageNode->setSourceRect(whole);
        imageNode->setRect(whole);
        texture = std::move(newTexture);
    }

    void Place(const DrawItem& item) {
        depth = item.depth;
        setOpacity(item.opacity);
        if (placementNode->matrix() != item.placement)
            placementNode->setMatrix(item.placement);
        const auto filtering = item.smooth ? QSGTexture::Linear : QSGTexture::Nearest;
        if (imageNode->filtering() != filtering)
            imageNode->setFiltering(filtering);
    }

    quint64 serial = 0;
    int depth = 0;

private:
    qint64 imageKey = 0;
    QSGTransformNode* placementNode = new QSGTransformNode;
    QSGImageNode* imageNode;
    std::shared_ptr<QSGTexture> texture;
};

void DrawListNode::Show(const std::vector<DrawItem>& items, QQuickWindow& window) {
    // Mostly a few cards move and the rest stay as they were, in the same order.
    if (IsSameOrder(items)) {
        bool hasNewTextures = false;
        for (std::size_t index = 0; index < items.size(); ++index)
            hasNewTextures = Update(*shown[index], items[index], window) || hasNewTextures;
        if (hasNewTextures)
            DropUnusedTextures();
        return;
    }
    DropStaleNodes(items);
    shown.clear();
    QSGNode* previous = nullptr;
    for (const DrawItem& item : items) {
        ItemNode*& node = nodesBySerial[item.serial];
        if (!node)
            node = new ItemNode(window);
        node->serial = item.serial;
        Update(*node, item, window);
        if (!node->parent())
            previous ? insertChildNodeAfter(node, previous) : prependChildNode(node);
        previous = node;
        shown.push_back(node);
    }
    DropUnusedTextures();
}

bool DrawListNode::IsSameOrder(const std::vector<DrawItem>& items) const {
    return std::ranges::equal(items, shown, [](const DrawItem& item, const ItemNode* node) {
        return item.serial == node->serial && item.depth == node->depth;
    });
}

bool DrawListNode::Update(ItemNode& node, const DrawItem& item, QQuickWindow& window) {
    const bool isNew = !node.Shows(item.image);
    if (isNew)
        node.SetTexture(TextureFor(item.image, window), item.image);
    node.Place(item);
    return isNew;
}

/// Leaves only children that are still drawn at their old depth, and so are still in the right order.
void DrawListNode::DropStaleNodes(const std::vector<DrawItem>& items) {
    std::unordered_set<quint64> drawn;
    for (const DrawItem& item : items) {
        drawn.insert(item.serial);
        const auto known = nodesBySerial.find(item.serial);
        if (known != nodesBySerial.end() && known->second->depth != item.depth)
            removeChildNode(known->second);
    }
    std::erase_if(nodesBySerial, [&](const auto& entry) {
        const bool stale = !drawn.contains(entry.first);
        if (stale)
            delete entry.second;
        return stale;
    });
}

void DrawListNode::DropUnusedTextures() {
    std::erase_if(texturesByImage, [](const auto& entry) { return entry.second.expired(); });
}

std::shared_ptr<QSGTexture> DrawListNode::TextureFor(const QImage& image, QQuickWindow& window) {
    std::weak_ptr<QSGTexture>& known = texturesByImage[image.cacheKey()];
    std::shared_ptr<QSGTexture> texture = known.lock();
    if (!texture) {
        texture.reset(window.createTextureFromImage(image));
        known = texture;
    }
    return texture;
}

} // namespace world
