/*
 * Shows the player's own pages: profile, country, gender, leaderboards, inbox and message popups.
 * Most states come from the server side: ServerProbe and Player calls change the account or
 * deliver messages, and FetchAccount or a newly opened menu brings the change to the screen.
 * PlayAWeek fills the leaderboards for two pages, and Offer builds the messages that have a button
 * caption. Time is moved by skipping the calendar, not by waiting.
 */
#include "backend/services/HandleMessages.h"
#include "foundation/menus/UI_RootMainMenu.h"
#include "foundation/records/DataMessage.h"
#include "gallery/Gallery.h"
#include "support/Community.h"
#include "support/Login.h"
#include "support/ServerProbe.h"

namespace {

using test::ServerProbe;

// A day in seconds, 86400, the unit that SkipCalendar is given here.
constexpr int kDay = 24 * 60 * 60;

/// Two days of play, so that some have risen and some fallen. The game's own player leads draw three.
void PlayAWeek(test::Game& game) {
    const std::pair<const char*, const char*> rivals[] = {{"Maximiliane von Habsburg", "AT"},
                                                          {"CardShark88", "US"},
                                                          {"Giulia_R", "IT"},
                                                          {"Thiago07", "BR"},
                                                          {"Camille B.", "FR"},
                                                          {"Haruto K", "JP"},
                                                          {"Oma Hilde", "DE"},
                                                          {"Lucía_Sol", "ES"},
                                                          {"QueenOfHearts", "GB"},
                                                          {"Noor92", "NL"},
                                                          {"King Kwame", "GH"},
                                                          {"AceAstrid", "SE"}};
    std::vector<test::Player> players;
    // The step is taken before the value is passed on, so the first rival gets 13685, the second
    // 12550 and the twelfth 1200.
    for (int points = 14'820; const auto& [name, country] : rivals)
        players.push_back(test::AddWinner(game, name, country, points -= 1'135));
    test::WinSingle(test::Player::Self(game), 6'240);
    test::WinSingle(test::Player::Self(game), 4'310, "3");
    // A little more than a day, 90721 seconds, so that the next wins surely fall on another date.
    game.SkipCalendar(kDay + 4'321);
    game.Wait(2);
    // With points summed, players[4] goes from 9145 to 10735 and passes players[3] at 10280. The
    // player goes from 6240 to 7515 and passes players[6] at 6875.
    test::WinSingle(players[4], 1'590);
    test::WinSingle(test::Player::Self(game), 1'275);
}

QJsonObject Offer(const QString& type, const QString& title, const QString& body, const QString& button, bool popup) {
    QJsonObject message = ServerProbe::Message(type, title, body, popup);
    // The texts are repeated in localData because the button caption goes there beside them.
    message["localData"] = QJsonObject{{"title", title}, {"body", body}, {"buttText", button}};
    return message;
}

} // namespace

GALLERY_PAGE(profile) {
    gallery.setup.settings["appleSignIn"] = true;
    test::SignedInGame game(gallery.setup);
    // The coins must be there before the two avatars are bought with them.
    ServerProbe::InGame().SetCoins(20'000);
    for (const char* avatar : {"premium_Mirelle", "premium_Vornal"})
        test::Player::Self(game).Call("BuyVirtualGoodsRequest",
                                      {{"shortCode", avatar}, {"currencyType", 1}, {"quantity", 1}});
    game.Click("StartMenu/btProfile");
    gallery.Shoot(game, "profile");

    game.Click("btAddFb");
    game.Click("btYes");
    test::FillSignInSheet(game, "Ann Lee");
    // Linking the account takes a while, and btOk belongs to the message that reports its success.
    game.WaitFor("SUCCESS_ADD_FACEBOOK");
    game.Wait(2);
    game.Click("btOk");
    game.Click("btAvatar");
    game.Click("premium_Mirelle");
    gallery.Shoot(game, "profile-avatars");

    // The longest name that the server allows.
    game.Click("btCloseAvatars", 0.6);
    // The name is changed on the server behind the game's back. The account is fetched again
    // before the profile opens, or the old name would still show.
    test::Player::Self(game).Call("ChangeUserDetailsRequest", {{"displayName", "Maximiliane von Habsburg"}});
    test::OpenMenu(game, game.Root().startMenu);
    test::FetchAccount(game);
    game.Click("StartMenu/btProfile");
    gallery.Shoot(game, "profile-linked");
}

GALLERY_PAGE(country) {
    test::SignedInGame game(gallery.setup);
    game.Open(game.Root().continentsMenu);
    gallery.Shoot(game, "country-continents");
    game.Click("goAntartide");
    gallery.Shoot(game, "country-antarctica");
    game.Back();
    game.Click("goEuropa", 2);
    game.Click("CountriesMenu/be");
    gallery.Shoot(game, "country-list");
}

GALLERY_PAGE(gender) {
    test::SignedInGame game(gallery.setup);
    UI_RootMainMenu::CreateGenderSelectScreen();
    // One step lets the new screen be laid out before the picture.
    game.Step();
    gallery.Shoot(game, "gender");
}

GALLERY_PAGE(leaderboards) {
    test::SignedInGame game(gallery.setup);
    game.Click("btLeaderboards");
    // Shot before PlayAWeek, as its wins would fill the board.
    gallery.Shoot(game, "leaderboards-empty");
    game.Back();
    PlayAWeek(game);
    game.Click("btLeaderboards");
    gallery.Shoot(game, "leaderboards");
    game.Click("btCountry");
    gallery.Shoot(game, "leaderboards-countries");
}

GALLERY_PAGE(inbox) {
    test::SignedInGame game(gallery.setup);
    // Hides the messages that the account already has, for a picture of an empty inbox. The same
    // records are shown again below, so nothing is deleted.
    for (DataMessage* message : HandleMessages::instance->listDataMessage)
        message->inbox = false;
    game.Click("btMessages");
    gallery.Shoot(game, "inbox-empty");
    game.Back();
    for (DataMessage* message : HandleMessages::instance->listDataMessage)
        message->inbox = true;

    // The returned id names the message's row in the menu, which is clicked at the end. The offer
    // is no popup, so it does not get in the way of the winner's message.
    const QString offer = test::DeliverMessage(game, Offer("VEGAS_MENU", "The fairground is open",
                                                           "Put down a stake and win coins for every card that you "
                                                           "bring home. How far will your luck carry you?",
                                                           "Play Vegas", false));
    PlayAWeek(game);
    // Seven more days carry the calendar past the end of the week in which the wins fell. The
    // account is then fetched, so that the news about the winners arrives.
    game.SkipCalendar(7 * kDay);
    game.Wait(2);
    test::FetchAccount(game);
    test::ShowPopUpMessage(game);
    gallery.Shoot(game, "inbox-winner-popup");
    // The popup has to close before the inbox button can be clicked.
    game.Click("btOk");
    game.Click("btMessages");
    gallery.Shoot(game, "inbox-champions");
    game.Click("MessagesMenu/" + offer);
    gallery.Shoot(game, "inbox");
}

GALLERY_PAGE(message_popups) {
    test::SignedInGame game(gallery.setup);
    // Marked as a popup, unlike the offer on the inbox page, so ShowPopUpMessage can bring it up.
    test::DeliverMessage(game, Offer("THEMES_MENU", "A fresh look",
                                     "Six animated tables are waiting for you, from the "
                                     "sea bottom to a winter's night.",
                                     "Show me", true));
    test::ShowPopUpMessage(game);
    gallery.Shoot(game, "message-popup");
    game.Click("PopUpMessageMenu/btClose");

    QJsonObject news = ServerProbe::Message("INFO", "Rendello turns one",
                                            "Thank you for a year of good games. A new deck is on its way.", true);
    // Has no buttText, unlike the messages from Offer, to show the popup without a caption of its
    // own.
    news["localData"] = QJsonObject{{"title", "Rendello turns one"},
                                    {"body", "Thank you for a year of good games. A new deck is on its way."}};
    test::DeliverMessage(game, news);
    test::ShowPopUpMessage(game);
    gallery.Shoot(game, "message-popup-uncaptioned");
    game.Click("PopUpMessageMenu/btOk");

    // Sent without a body. Three stars lead to the feedback form, which is declined at the end to
    // clear the way for the next popup.
    test::DeliverMessage(game, ServerProbe::Message("RATE_US", "Are you enjoying Rendello?", {}, true));
    test::ShowPopUpMessage(game);
    game.Click("star3");
    gallery.Shoot(game, "message-rating");
    game.Click("btSend");
    gallery.Shoot(game, "message-rating-feedback");
    game.Click("btDeclineLeft");

    // The body holds two texts with a bar between them. Five stars lead to the thanks instead of
    // the feedback form.
    test::DeliverMessage(game,
                         ServerProbe::Message("RATE_US", "Are you enjoying Rendello?",
                                              "Thank you! A review in the store helps us a lot.|Thank you!", true));
    test::ShowPopUpMessage(game);
    game.Click("star5");
    gallery.Shoot(game, "message-rating-thanks");
}
