#include "engine/world/DrawListNode.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>
#include <unordered_set>

namespace world {

namespace {

/// The software renderer hands the painting of 96 rows or more at once to other threads, and waking them costs far more
/// than the rows: the sheet under a moving card is repainted in a few rows each frame. An opaque sheet is therefore
/// shown in strips that are each painted on their own.
constexpr int kStripRows = 32;

} // namespace

class DrawListNode::ItemNode final : public QSGOpacityNode {
public:
    explicit ItemNode(QQuickWindow& window) : window(window) { appendChildNode(placementNode); }

    bool Shows(const QImage& image, bool striped) const {
        return texture && imageKey == image.cacheKey() && isStriped == striped;
    }

    void SetTexture(std::shared_ptr<QSGTexture> newTexture, const QImage& image, bool striped) {
        imageKey = image.cacheKey();
        if (texture == newTexture && isStriped == striped)
            return;
        const QSize size = newTexture->textureSize();
        const int stripRows = striped ? kStripRows : std::max(size.height(), 1);
        const auto count = std::size_t(std::max((size.height() + stripRows - 1) / stripRows, 1));
        while (parts.size() > count) {
            delete parts.back();
            parts.pop_back();
        }
        for (std::size_t index = 0; index < count; ++index) {
            const int top = int(index) * stripRows;
            const QRectF strip(0, top, size.width(), std::min(stripRows, size.height() - top));
            // The renderer looks at a node's texture as soon as the node joins the tree.
            QSGImageNode* part = index < parts.size() ? parts[index] : window.createImageNode();
            part->setTexture(newTexture.get());
            part->setSourceRect(strip);
            part->setRect(strip);
            if (index == parts.size()) {
                placementNode->appendChildNode(part);
                parts.push_back(part);
            }
        }
        texture = std::move(newTexture);
        isStriped = striped;
    }

    void Place(const DrawItem& item) {
        depth = item.depth;
        setOpacity(item.opacity);
        if (placementNode->matrix() != item.placement)
            placementNode->setMatrix(item.placement);
        const auto filtering = item.smooth ? QSGTexture::Linear : QSGTexture::Nearest;
        for (QSGImageNode* part : parts)
            if (part->filtering() != filtering)
                part->setFiltering(filtering);
    }

    quint64 serial = 0;
    int depth = 0;

private:
    QQuickWindow& window;
    qint64 imageKey = 0;
    bool isStriped = false;
    QSGTransformNode* placementNode = new QSGTransformNode;
    /// The image whole, or its strips from the top down.
    std::vector<QSGImageNode*> parts;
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
    // A strip's edges would show where it is filtered.
    const bool striped = !item.smooth && !item.image.hasAlphaChannel() && item.image.height() > kStripRows &&
                         window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    const bool isNew = !node.Shows(item.image, striped);
    if (isNew)
        node.SetTexture(TextureFor(item.image, window), item.image, striped);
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
