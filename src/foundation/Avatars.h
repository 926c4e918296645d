// Turns avatar names and country codes into pictures. Both come from other players, so neither is trusted as part of a
// path or an address.
#pragma once

#include "engine/Sprite.h"
#include "foundation/ZR.h"

namespace Avatars {

/// Whether the name is made of ASCII letters, digits, "_" and "-" only.
bool IsSafeName(const QString& name);

ZR::AVATAR_TYPE GetTypeAvatar(const QString& avatarName);

engine::Sprite Placeholder();
/// A base or premium avatar; the placeholder for every other name.
engine::Sprite LoadBundled(const QString& avatarName);
/// The social network's id in a name such as "fb_123"; empty when the name is of another kind, or unsafe.
QString SocialId(const QString& avatarName);

/// A country's flag; none for an unknown country, and the flag of "eu" for an empty or unsafe code.
engine::Sprite LoadFlag(const QString& countryCode);

} // namespace Avatars
