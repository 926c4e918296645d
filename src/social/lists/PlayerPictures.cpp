/*
 * Sets the player's own pictures from sprites already held in memory, and another player's by name
 * through the root.
 */
#include "social/lists/PlayerPictures.h"

#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/menus/UI_Root.h"

namespace PlayerPictures {

void ShowOwnFlag(const ui::Image& flag) {
    // Without a stored flag, the player's country code picks one.
    if (CGlobals::SPR_MY_FLAG)
        flag.SetSprite(CGlobals::SPR_MY_FLAG);
    else
        UI_Root::SetTextureFlags(CUser::COUNTRY, flag);
}

void ShowOwn(const ui::Image& avatar, const ui::Image& flag) {
    // With no own avatar loaded, the picture keeps what it shows.
    if (CUser::AVATAR)
        avatar.SetSprite(CUser::AVATAR);
    ShowOwnFlag(flag);
}

void ShowOther(const QString& nameAvatar, const QString& country, const ui::Image& avatar, const ui::Image& flag) {
    UI_Root::SetTextureFlags(country.toLower(), flag);
    UI_Root::Current()->SetAvatarImage(nameAvatar, false, &avatar);
}

} // namespace PlayerPictures
