/*
 * Creates a sprite under the given parent and fits it to a width, keeping its proportions.
 */
#include "table/backgrounds/Scenery.h"

#include "engine/Resources.h"

world::SpriteRenderer* CreateScenery(QObject* parent, const QString& path, float width, int depth) {
    const engine::Sprite sprite = engine::LoadSprite(path);
    auto* scenery = engine::Create<world::SpriteRenderer>(path, parent);
    scenery->SetSprite(sprite);
    scenery->SetDepth(depth);
    // Without a picture there is no width to divide by.
    if (sprite)
        scenery->SetSize(sprite.Size() * (width / sprite.Size().width()));
    return scenery;
}
