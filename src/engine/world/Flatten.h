#pragma once

#include "engine/world/DrawList.h"

namespace world {

/// Replaces each crowd of turned or stretched solid items by one upright image of them all.
///
/// This is for the software renderer, which filters every pixel of every item however many others cover it, and hands
/// each item to other threads to do so. Working from the front, a pixel that is already opaque costs nothing.
void FlattenCrowds(std::vector<DrawItem>& items, const QRect& viewPixels);

} // namespace world
