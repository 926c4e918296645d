/*
 * Photographs the screens around the start menu and the side menu: home, styles, skins, the theme
 * picker, options and help. A page builds a game from the gallery's setup and clicks or opens its
 * way from one state to the next, so the steps of a page depend on their order. A turned screen
 * goes into the setup before the game is built; the name, country and flag live in static members
 * and are set on the running game.
 */
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "gallery/Gallery.h"
#include "modes/start/StartMenu.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"
#include "themes/style/HandleStyleUI.h"

GALLERY_PAGE(home) {
    test::SignedInGame game(gallery.setup);
    game.Root().startMenu->UpdateNoticationMessage(3);
    gallery.Shoot(game, "home");
    game.Click("TopMenu/menuButton");
    gallery.Shoot(game, "home-side-menu");

    // The longest name that shows whole, from the country with the longest name.
    CUser::DISPLAY_NAME = "Wilhelmina Baxter";
    CUser::COUNTRY = "VC";
    // Drops the flag sprite held so far, and the menu is opened again only after name, country and
    // flag are all set.
    CGlobals::SPR_MY_FLAG = {};
    game.Open(game.Root().startMenu);
    gallery.Shoot(game, "home-long-name");
}

GALLERY_PAGE(styles) {
    test::SignedInGame game(gallery.setup);
    for (int pattern = 0; const QString id : HandleStyleUI::kStyleIds) {
        HandleStyleUI::instance->ApplyStyle(id);
        // The counter hands over its old value, so the first style is shown with pattern 0, the
        // second with pattern 1 and so on.
        HandleStyleUI::instance->ApplyPattern(pattern++);
        game.Step();
        gallery.Shoot(game, "styles-" + id);
    }
}

GALLERY_PAGE(skins) {
    test::Game game(gallery.setup);
    test::PassLogin(game);
    game.Wait(4);
    gallery.ShootOnce(game, "skins");
}

GALLERY_PAGE(skins_turned) {
    // Must come before the game is built from the setup. The shot keeps the name of the upright
    // page.
    gallery.setup.screen.transpose();
    test::Game game(gallery.setup);
    test::PassLogin(game);
    game.Wait(4);
    gallery.ShootOnce(game, "skins");
}

GALLERY_PAGE(themes) {
    test::SignedInGame game(gallery.setup);
    game.Click("StartMenu/btThemes");
    gallery.Shoot(game, "themes-styles");
    // Only the first entry spells out std::tuple; it gives the list its type, and the bare braces
    // after it convert to that type.
    for (const auto& [tab, option, name] : {std::tuple("btCards", "back6", "cards"),
                                            {"btMusic", "track3", "music"},
                                            {"btTable", "color1", "colors"},
                                            {"btPattern", "tablePattern1", "patterns"},
                                            {"btPictures", "scene2", "scenes"}}) {
        game.Click(tab);
        game.Click(option);
        gallery.Shoot(game, QString("themes-") + name);
    }
}

GALLERY_PAGE(themes_dialogs) {
    test::SignedInGame game(gallery.setup);
    game.Click("StartMenu/btThemes");
    // The scene has to be picked before the pattern: it is the pattern click on top of a scene
    // that raises AlertPattern.
    for (const char* step : {"btTable", "btPictures", "scene3", "btPattern", "tablePattern2"})
        game.Click(step);
    gallery.Shoot(game, "themes-pattern-alert");
    game.Click("AlertPattern/btOk");
    // Leaving with a change that was not applied brings up the question. Answering no leads back
    // to the start menu, from where the picker is opened again to apply.
    game.Back();
    gallery.Shoot(game, "themes-save-question");
    game.Click("PopUpSaveChange/btNo");
    game.Click("StartMenu/btThemes");
    game.Click("btApply");
    gallery.Shoot(game, "themes-saved");
}

GALLERY_PAGE(options) {
    test::SignedInGame game(gallery.setup);
    game.Click("StartMenu/btOptions");
    gallery.Shoot(game, "options");
    game.Click("buttonLanguage");
    gallery.Shoot(game, "options-language");
}

GALLERY_PAGE(help) {
    test::SignedInGame game(gallery.setup);
    game.Open(game.Root().helpMenu);
    gallery.Shoot(game, "help");
    game.Open(game.Root().infoMenu);
    gallery.Shoot(game, "help-info");
    game.Open(game.Root().contactUsMenu);
    gallery.Shoot(game, "help-contact");
    // Sent before the toggle is set, so the consent error comes up instead of the message going
    // out. Only after that error is closed are the toggle and the text filled in for the second
    // try.
    game.Click("btSend");
    gallery.ShootOnce(game, "help-contact-consent");
    game.Click("errorPrivacySendMail/btOk");
    game.Click("toggle");
    game.Type("ifMessage", "The ace of hearts hides behind the stock after an undo.");
    game.Click("btSend", 1);
    gallery.Shoot(game, "help-contact-sent");
    game.Click("successSendMail/btOk");
    game.Open(game.Root().otherGamesMenu);
    gallery.Shoot(game, "help-other-games");
    game.Open(game.Root().faqMenu);
    game.Click("FaqMenu/moves");
    gallery.Shoot(game, "help-faq");
    // A turn folds the answer, so the other way up unfolds one afresh.
    game.Turn(1);
    game.Click("FaqMenu/moves");
    gallery.ShootOnce(game, "help-faq");
}

GALLERY_PAGE(side_menu_at_table) {
    test::SignedInGame game(gallery.setup);
    HandleStyleUI::instance->ApplyStyle(HandleStyleUI::DARK);
    test::TablePlayer(game).Open();
    gallery.Shoot(game, "side-bar");
    game.Click("menuButton");
    gallery.Shoot(game, "side-menu");
    game.Click("containerOptions");
    gallery.Shoot(game, "side-options");
    // Returns from the options to the side menu, where the themes entry can be clicked.
    game.Back();
    game.Click("containerThemes");
    gallery.Shoot(game, "side-themes");
}
