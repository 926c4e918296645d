/*
 * ShowPlayer fills the row and remembers the player's id, which PressBtDetails later uses to open
 * the statistics, so a row must be filled before it is pressed.
 */
#include "social/lists/PlayerRow.h"

#include "foundation/Util.h"
#include "foundation/menus/UI_Root.h"
#include "social/lists/PlayerPictures.h"

void PlayerRow::PressBtDetails() {
    UI_Root::Current()->CreateOtherPlayerStatsMenu(idPlayer);
}

void PlayerRow::ShowPlayer(const QString& id, const QString& name, const QString& country, const QString& nameAvatar,
                           int longestName) {
    idPlayer = id;
    labelDisplayName.SetText(Util::CutOffString(name, longestName));
    PlayerPictures::ShowOther(nameAvatar, country, imgAvatar, imgFlag);
}
