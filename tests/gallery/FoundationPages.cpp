/*
 * Plays through the first start of the game and then through its shared dialogs. The startup page
 * uses a plain test::Game and answers the consent and migration screens in order, while the
 * dialogs page signs in first and opens one popup at a time. Each step depends on the previous
 * popup being gone.
 */
#include "engine/Preferences.h"
#include "engine/Scenes.h"
#include "foundation/Lang.h"
#include "foundation/menus/Dialogs.h"
#include "foundation/records/DataPopUpGeneric.h"
#include "gallery/Gallery.h"
#include "support/SignedInGame.h"

GALLERY_PAGE(startup) {
    test::Game game(gallery.setup);
    gallery.Shoot(game, "startup-consent");

    // Stored before the scene loads, so that the scene starts with the consent already on record.
    engine::Prefs().SetString("DisclaimerShowed", "true");
    engine::LoadScene("disclaimer");
    game.WaitFor("btDeny");
    gallery.Shoot(game, "startup-migration");
    game.Click("btDeny");
    gallery.Shoot(game, "startup-denied");

    game.Click("PopUpMigrationDenied/btAccept");
    game.Click("btAccept");
    gallery.Shoot(game, "startup-intro");
    game.WaitForScene("mainMenu");
    game.Wait(0.8);
    // One picture only: Shoot would let two turns of a second each pass while the loading goes on.
    gallery.ShootOnce(game, "startup-loading");
}

GALLERY_PAGE(dialogs) {
    test::SignedInGame game(gallery.setup);
    UI_Root& root = game.Root();
    // The id must be the one the popup was opened under, or it would stay open behind the next. So
    // shoot("vegas", "error") names the picture dialogs-vegas and closes "error".
    const auto shoot = [&](const QString& name, const QString& id) {
        game.Wait(0.5);
        gallery.Shoot(game, "dialogs-" + name);
        Dialogs::Close(id);
        game.Wait(0.5);
    };

    root.ExitFromApplication();
    shoot("question", "CloseApp");
    Dialogs::ShowError("error", "NETWORK_ERROR", Dialogs::Look::Vegas);
    shoot("vegas", "error");
    DataPopUpGeneric pictured{Lang::_L("ERROR_SAVE_PROFILE_CHANGE"), Lang::_L("ATTENTION"), Lang::_L("OK"), nullptr};
    pictured.hasImage = pictured.isImageFromResources = true;
    pictured.urlImage = "Icons/profile";
    Dialogs::Show("pictured", pictured);
    shoot("picture", "pictured");
    Dialogs::ShowNotice("PopUpLostProfile", Lang::_L("NEW_PROFILE_TITLE"), Lang::_L("NEW_PROFILE_STARTED"));
    shoot("new-profile", "PopUpLostProfile");
    root.CreatePopUpReport("PopUpReport");
    shoot("report", "PopUpReport");
    root.OpenPopUpConnection();
    shoot("loading", "PopUpLoadingMenu");
    root.CreatePopUpMinimalLoading();
    // The spinner comes in only after a wait that a player notices.
    game.Wait(1);
    UI_Root::CreateToastNotify(AnchorPresets::BottonCenter, 80, 5, Lang::_L("NETWORK_ERROR"));
    shoot("spinner-and-toast", "popUpMinimalLoading");
}
