// Puts a picture on the stage.
#pragma once

#include "engine/world/SpriteRenderer.h"

/// The picture at that resource path, `width` units wide and as high as its shape asks.
world::SpriteRenderer* CreateScenery(QObject* parent, const QString& path, float width, int depth);
