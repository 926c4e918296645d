/*
 * Photographs two sign-in sheets and the share sheet over one signed-in game. The back key closes
 * a sign-in sheet before the next sheet opens.
 */
#include "gallery/Gallery.h"
#include "platform/sheets/ShareSheet.h"
#include "platform/signin/SignInSheet.h"
#include "support/Player.h"
#include "support/SignedInGame.h"

GALLERY_PAGE(sheets) {
    test::SignedInGame game(gallery.setup);

    platform::SignInSheet::Ask(platform::SignInProvider::Social, {});
    game.Type("SignInSheet/inputName", "Marta Keller");
    game.Type("SignInSheet/inputPassphrase", "seven of hearts");
    gallery.Shoot(game, "sheet-social");
    game.Back();

    platform::SignInSheet::Ask(platform::SignInProvider::Apple, {});
    gallery.Shoot(game, "sheet-apple");
    game.Back();

    // The player's own invitation fills the sheet: its text first, its short link on a second
    // line.
    const QJsonObject invitation = test::Player::Self(game).Data("GET_INVITE_LINK");
    platform::ShareSheet::Open(invitation["inviteText"].toString() + "\n" + invitation["shortLink"].toString(), {});
    gallery.Shoot(game, "sheet-share");
}
