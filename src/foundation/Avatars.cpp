/*
 * Checks and sorts names first and builds a resource path from them only afterwards; names that
 * don't qualify fall back to a fixed picture.
 */
#include "foundation/Avatars.h"

#include "engine/Resources.h"

#include <QRegularExpression>

using enum ZR::AVATAR_TYPE;

bool Avatars::IsSafeName(const QString& name) {
    // The anchored pattern must match the whole name, so an empty name, a dot or a slash fails:
    // "a/b" is refused.
    static const QRegularExpression safe(QRegularExpression::anchoredPattern("[A-Za-z0-9_-]+"));
    return safe.match(name).hasMatch();
}

ZR::AVATAR_TYPE Avatars::GetTypeAvatar(const QString& avatarName) {
    if (avatarName.isEmpty() || avatarName == "placeholder")
        return UNDIFINIED;
    // The order decides when several marks occur: "fb_premium" counts as FACEBOOK, not PREMIUM.
    if (avatarName.contains("fb_") || avatarName.contains("FB_"))
        return FACEBOOK;
    if (avatarName.contains("premium"))
        return PREMIUM;
    return avatarName.contains("offline") ? OFFLINE : BASE;
}

engine::Sprite Avatars::Placeholder() {
    return engine::LoadSprite("Avatar/placeholder");
}

engine::Sprite Avatars::LoadBundled(const QString& avatarName) {
    const ZR::AVATAR_TYPE type = GetTypeAvatar(avatarName);
    if (!IsSafeName(avatarName) || (type != BASE && type != PREMIUM))
        return Placeholder();
    const engine::Sprite picture = engine::LoadSprite((type == BASE ? "Avatar/" : "AvatarPremium/") + avatarName);
    // A name that qualifies but has no picture also ends up with the placeholder.
    return picture ? picture : Placeholder();
}

QString Avatars::SocialId(const QString& avatarName) {
    constexpr int kPrefixLength = 3;
    return IsSafeName(avatarName) && GetTypeAvatar(avatarName) == FACEBOOK ? avatarName.mid(kPrefixLength) : QString();
}

engine::Sprite Avatars::LoadFlag(const QString& countryCode) {
    // Lower case matches the file names: "IT" loads "Flags/it".
    return engine::LoadSprite("Flags/" + (IsSafeName(countryCode) ? countryCode.toLower() : "eu"));
}
