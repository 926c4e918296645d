// What each animated table is made of.
#pragma once

#include "engine/Sprite.h"
#include "engine/world/Transform.h"
#include "foundation/ZR.h"

/// The still picture behind that scene.
engine::Sprite ScenePicture(ZR::BACKGROUND_ANIM scene);

/// What moves over the picture. The ocean brings its own picture: its second and third children are that picture for a
/// wide and for an upright screen.
world::Transform* CreateSceneAnimation(ZR::BACKGROUND_ANIM scene, QObject* parent);
