// Puts a player's avatar and flag into a pair of pictures.
#pragma once

#include "engine/ui/Handles.h"

namespace PlayerPictures {

void ShowOwnFlag(const ui::Image& flag);
void ShowOwn(const ui::Image& avatar, const ui::Image& flag);

/// The two texts come from another player, and are checked before they name a picture.
void ShowOther(const QString& nameAvatar, const QString& country, const ui::Image& avatar, const ui::Image& flag);

} // namespace PlayerPictures
