/*
 * Works the leaderboards, the inbox, the messages with a button and the rating popup through the
 * screens a player sees. Scores and messages are put on the server first, then the game is clicked
 * through, and the outcome is read from visible texts, the current menu, the last opened link or
 * the server's own records. One table of message codes drives two tests, as popups and in the
 * inbox, and both end in the same check of where the button led. Where time matters, the tests
 * skip the calendar or shorten the week in the server's reply.
 */
#include "backend/services/HandleMessages.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/records/DataMessage.h"
#include "monetisation/store/ProductDetailsMenu.h"
#include "platform/Services.h"
#include "support/Community.h"
#include "support/ServerProbe.h"

#include <QBuffer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

using test::ServerProbe;
using test::SignedInGame;
using testing::ElementsAre;
using testing::IsEmpty;

// The call whose reply fills the leaderboards; the tests below slow, rewrite or break it by this
// name.
constexpr auto kBoards = "GET_ALL_LDRBRD";
constexpr int kDay = 24 * 60 * 60;
// What the timer shows before a reply has come and after the countdown has run out.
constexpr auto kNoTime = "00  :  00  :  00  :  00";

/// Each row as "place name points trend".
QStringList Rows(const test::Game& game, const QString& path = "fillList/RowLeaderboards") {
    // Rows are addressed by index under the given path, so the same function reads the player's
    // own row with "myRow". An image's text is its name: "trending_up" is shortened to "up".
    QStringList rows;
    for (qsizetype index = 0; index < game.FindAll(path).size(); ++index) {
        QStringList parts;
        for (const char* part : {"textPos", "textUsername", "textPoints", "imgTrand"})
            parts.append(game.Text(QString("%1[%2]/%3").arg(path).arg(index).arg(part)));
        rows.append(parts.join(' ').remove("trending_"));
    }
    return rows;
}

// Empty as long as no link has been opened, which the tests use to show that nothing was.
QString LastLink() {
    return platform::Services::Current().links.LastOpened();
}

// The type also serves as the title, so a test can recognise a message in the inbox by its code.
QJsonObject Message(const QString& type, bool popup, const QString& link = "https://example.org/news") {
    QJsonObject message = ServerProbe::Message(type, type, {}, popup);
    message["localData"] = QJsonObject{{"title", type}, {"body", "Body"}, {"buttText", "Go"}, {"externalLink", link}};
    return message;
}

TEST(Leaderboards, AWeekOfScoresEndsInTheWinnersMessages) {
    SignedInGame game;
    const test::Player me = test::Player::Self(game);
    me.Call("ChangeUserDetailsRequest", {{"displayName", "Myself"}});
    // Brings the new name from the server into the game, which would otherwise go on with the old
    // one.
    test::FetchAccount(game);
    test::AddWinner(game, "Ann", "IT", 3000);
    test::AddWinner(game, "Bob", "FR", 500);
    // The last argument puts Cleo on the board behind the three-card tab, so she is missing from
    // the first list below.
    test::AddWinner(game, "Cleo", "IT", 2000, "3");
    test::WinSingle(me, 1000);
    game.SkipCalendar(kDay);
    game.Wait(2);
    // On the first day 1000 points put the player behind Ann's 3000. With 2500 more on the second
    // day the total is 3500, so the two change places and Bob stays third with a flat trend.
    test::WinSingle(me, 2500);

    game.Click("btLeaderboards");
    EXPECT_THAT(Rows(game), ElementsAre("1 Myself 3.500 up", "2 Ann 3.000 down", "3 Bob 500 flat"));
    EXPECT_THAT(Rows(game, "myRow"), ElementsAre("1 Myself 3.500 up"));
    // Less the ten minutes that the games took.
    EXPECT_TRUE(game.Text("textTimer").startsWith("04  :  11  :  50"));
    game.Click("btThreeCard");
    EXPECT_THAT(Rows(game), ElementsAre("1 Cleo 2.000 flat"));
    // A player without a score on this board gets place 0 and does not appear in the list itself.
    EXPECT_THAT(Rows(game, "myRow"), ElementsAre("0 Myself 0 flat"));
    game.Click("btCountry");
    // Countries add up both boards: Italy has Ann's 3000 and Cleo's 2000, while the player's 3500
    // count for Europe.
    EXPECT_THAT(Rows(game), ElementsAre("1 ITALY 5.000 flat", "2 EUROPE 3.500 flat", "3 FRANCE 500 flat"));
    EXPECT_THAT(Rows(game, "myRow"), ElementsAre("2 EUROPE 3.500 flat"));

    // A little over four days were left on the timer, so five days lead into the next week.
    game.SkipCalendar(5 * kDay);
    game.Wait(2);
    test::FetchAccount(game);
    game.Back();
    EXPECT_NE(game.Text("PopUpWinnerMenu/messageTop"), "");
    EXPECT_NE(game.Text("PopUpWinnerMenu/messageBottom"), "");
    game.Click("PopUpWinnerMenu/btOk");
    game.Click("btMessages");
    // The first name is the winner of the single-game board, the third the winner of the
    // three-card board.
    EXPECT_EQ(game.Text("displayName1"), "Myself");
    EXPECT_EQ(game.Text("displayName3"), "Cleo");
    EXPECT_EQ(game.Text("ViewChampionsMessage/country"), "Italy");
    game.Back();
    game.Click("btLeaderboards");
    // The new week starts without any scores, and the screen says so in words.
    EXPECT_THAT(Rows(game), IsEmpty());
    EXPECT_TRUE(game.Shows("=" + Lang::_L("NO_LEADERBOARD_ROWS")));
}

TEST(Leaderboards, ASlowReplyShowsTheActiveTabAndALateOneIsDropped) {
    SignedInGame game;
    test::AddWinner(game, "Cleo", "IT", 2000, "3");
    game.Backend().Slow(3, kBoards);
    game.Click("btLeaderboards");
    // Leaves the screen while its reply is still under way. The late reply must not disturb the
    // start menu.
    game.Open(game.Root().startMenu);
    EXPECT_TRUE(game.CanClick("btLeaderboards"));

    game.Backend().Rewrite(kBoards, [](QJsonObject& response) {
        QJsonObject data = response["scriptData"].toObject();
        // A week that ends in 2.5 s lets the test watch the countdown reach zero.
        data["weekEndsInMillis"] = 2500;
        response["scriptData"] = data;
    });
    game.Click("btLeaderboards");
    // Removes the loading popup by hand, so the other tab can be chosen before the reply is there.
    game.Root().ClosePopUpLoading();
    game.Wait(0.5);
    game.Click("btThreeCard");
    game.WaitUntil("a countdown", [&] { return game.Text("textTimer") != kNoTime; });
    EXPECT_THAT(Rows(game), ElementsAre("1 Cleo 2.000 up"));
    // Only whole seconds are shown, so the 2500 ms start as 02 and read 01 after another 1.1 s.
    EXPECT_EQ(game.Text("textTimer"), "00  :  00  :  00  :  02");
    game.Wait(1.1);
    EXPECT_EQ(game.Text("textTimer"), "00  :  00  :  00  :  01");
    // Runs well past the end: the timer has to stop at zero and not count on below it.
    game.Wait(5);
    EXPECT_EQ(game.Text("textTimer"), kNoTime);
}

TEST(Leaderboards, EveryFailureShowsTheErrorWhichLeadsHome) {
    SignedInGame game;
    test::BackendTap& backend = game.Backend();
    // A silent server is given the screen's own 22 s, which outlast the request's time-out.
    const std::pair<std::function<void()>, double> failures[] = {
        {[&] { backend.Refuse(kBoards); }, 0},
        {[&] { backend.Silent(kBoards); }, 21.5},
        {[&] { backend.Answer(kBoards, {}); }, 0},
        {[&] {
             // A number where the list of rows belongs: a reply that arrives properly but cannot
             // be shown.
             backend.Answer(kBoards, {{"leaderboards", QJsonObject{{"1", QJsonObject{{"singleLdrbrd", 7}}}}}});
         },
         0}};
    for (const auto& [fail, silence] : failures) {
        fail();
        game.Click("btLeaderboards", silence);
        // Together with the wait below this pins the moment down: after 21.5 s of silence there is
        // no error yet, and within one more second it has to appear, which fits the screen's 22 s.
        EXPECT_FALSE(game.Shows("PopUpErrorConnectionLeaderboards"));
        game.WaitFor("PopUpErrorConnectionLeaderboards", 1);
        game.Wait(0.5);
        game.Click("btOk");
        EXPECT_EQ(test::CurrentMenuId(), "StartMenu");
    }
}

TEST(Inbox, ListsTheNewestFirstAndReportsEachMessageReadOnce) {
    SignedInGame game;
    QJsonObject elsewhere = ServerProbe::Message("INFO", "Other platform", "");
    elsewhere["android"] = false;
    test::DeliverMessage(game, elsewhere);
    const QString older = test::DeliverMessage(game, ServerProbe::Message("INFO", "Older", "<b>plain</b>"));
    const QString newer = test::DeliverMessage(game, ServerProbe::Message("INFO", "Newer", "Hello"));

    // Leaving before the first row has been selected reads nothing.
    game.Click("btMessages", 0.1);
    // Goes back a tenth of a second after the inbox was opened, before its automatic selection.
    game.Root().handleTransitions->OpenCloseTransitions(game.Root().startMenu, game.Root().messagesMenu);
    static_cast<Menu*>(game.Root().messagesMenu)->SetEnabled(false);
    game.Wait(1);
    EXPECT_THAT(game.Backend().Sent("READ_MESSAGE"), IsEmpty());

    game.Click("btMessages");
    EXPECT_EQ(game.FindAll("RowMessage").size(), 3);
    EXPECT_EQ(game.Text("titleMessage"), "Newer");
    // Opening the inbox selected the newest message, so its circle is already gone from the three
    // rows.
    EXPECT_EQ(game.FindAll("RowMessage/circle").size(), 2);
    for (const QString& id : {older, newer, older})
        game.Click("MessagesMenu/" + id);
    // Markup in a message is shown as it was written and not turned into bold text.
    EXPECT_EQ(game.Text("textMsgImageNo"), "<b>plain</b>");
    // Newer was reported when the inbox opened and Older on its first click; selecting either
    // again sends nothing.
    EXPECT_EQ(game.Backend().Sent("READ_MESSAGE").size(), 2);
    EXPECT_TRUE(ServerProbe::InGame().IsRead(older));
    game.Back();
    EXPECT_EQ(game.Text("notificationMessage"), "1");
}

TEST(Inbox, APictureComesOnlyFromTheWeb) {
    SignedInGame game;
    // The picture comes in real time, while the game's clock would otherwise run through its wait in a blink.
    game.SetFramePause(1);
    // The same picture is offered on disk and over HTTP, so only the kind of address can make the
    // difference.
    QImage red(32, 32, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    red.save(&buffer, "PNG");
    const QTemporaryDir folder;
    const QString onDisk = folder.filePath("picture.png");
    red.save(onDisk);

    QTcpServer web;
    // Without a given port the system picks a free one, which is asked for when the address is
    // built.
    ASSERT_TRUE(web.listen(QHostAddress::LocalHost));
    QObject::connect(&web, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = web.nextPendingConnection();
        // The socket pointer is copied because the local variable is gone by the time data
        // arrives, while the picture's bytes outlive the connection and can be taken by reference.
        QObject::connect(socket, &QTcpSocket::readyRead, [&png, socket] {
            socket->readAll();
            // The connection is left open, so the length in the header is what tells the game
            // where the picture ends.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                          QByteArray::number(png.size()) + "\r\n\r\n" + png);
        });
    });

    const auto withPicture = [](const QString& title, const QString& address) {
        QJsonObject message = Message("INFO", false);
        QJsonObject texts = message["localData"].toObject();
        texts["title"] = title;
        texts["image"] = address;
        message["localData"] = texts;
        return message;
    };
    const QString local = test::DeliverMessage(game, withPicture("Local", QUrl::fromLocalFile(onDisk).toString()));
    const QString remote = test::DeliverMessage(
        game, withPicture("Remote", QString("http://127.0.0.1:%1/picture.png").arg(web.serverPort())));
    // Loading runs in the background, so the inbox is opened only once a message has its picture.
    game.WaitUntil("the picture", [] {
        return std::ranges::any_of(HandleMessages::instance->listDataMessage,
                                   [](const DataMessage* message) { return bool(message->spriteBody); });
    });

    game.Click("btMessages");
    game.Click("MessagesMenu/" + remote);
    EXPECT_TRUE(game.Shows("imageMsg") && game.Shows("textMsgImageYes"));
    game.Click("MessagesMenu/" + local);
    // The message with a file address falls back on the layout without a picture and still shows
    // its text.
    EXPECT_FALSE(game.Shows("imageMsg") || game.Shows("textMsgImageYes"));
    EXPECT_EQ(game.Text("textMsgImageNo"), "Body");
}

// One code that a message can carry, with what it should lead to. The defaults describe an
// ordinary message without a target, so a row of the table names only what differs.
struct CallToAction {
    const char* code;
    /// The menu that the button opens, and the product that it shows.
    QString menu = {};
    // Left empty, the product is not checked.
    QString product = {};
    /// What shows the message as a popup, and in the inbox; empty for nothing.
    QString popUp = "PopUpMessageMenu";
    QString view = "ViewGenericMessage";
};

const CallToAction kCallsToAction[] = {
    {"INFO"},
    {"LINK_TO"},
    {"THEMES_MENU", "ThemesMenu"},
    {"MATCH_COMPLETE_MENU", "MatchCompleteMenu"},
    {"DAY_CHALLENGE_MENU", "DayChallengeMenu"},
    {"OPTIONS_MENU", "OptionsMenu"},
    {"STATS_MENU", "StatsMenu"},
    {"OTHER_GAMES_MENU", "OtherGamesMenu"},
    {"VEGAS_MENU", "VegasOptionsMenu"},
    {"MULTIPLAYER_MENU", "MultiSelectionMenu"},
    {"PROFILE_MENU", "ProfileMenu"},
    {"STORE_MENU", "StoreMenu"},
    {"FRIENDS_MENU", "FriendsPlayerMenu"},
    {"PRODUCTS_AVATARS", "ProductDetailsMenu", "PRODUCT_DETAILS_AVATAR_PREIMUM"},
    {"PRODUCTS_COINS", "ProductDetailsMenu", "PRODUCT_DETAILS_COINS"},
    {"PRODUCTS_REMOVE_ADS", "ProductDetailsMenu", "PRODUCT_DETAILS_REMOVE_ADS"},
    {.code = "RATE_US", .popUp = "PopUpRating", .view = ""},
    {.code = "TO_WEEK_WINNERS", .popUp = "PopUpWinnerMenu", .view = ""},
    {.code = "WEEK_WINNERS_TO_ALL", .popUp = "", .view = "ViewChampionsMessage"},
};

/// After the button has been pressed on the menu `from`.
void ExpectOutcome(SignedInGame& game, const CallToAction& call, const QString& from) {
    // A code with a target must show its menu, and Back must return to where the button was
    // pressed. A code without one must leave the player there.
    game.Wait(1.5);
    if (!call.menu.isEmpty()) {
        EXPECT_EQ(test::CurrentMenuId(), call.menu);
        if (!call.product.isEmpty()) {
            EXPECT_EQ(game.Root().productDetailsMenu->currentProductDetails, call.product);
        }
        game.Back();
    }
    EXPECT_EQ(test::CurrentMenuId(), from);
}

TEST(CallsToAction, EachCodeDoesItsJobAsAPopUp) {
    SignedInGame game;
    for (const CallToAction& call : kCallsToAction) {
        SCOPED_TRACE(call.code);
        const QString id = test::DeliverMessage(game, Message(call.code, true));
        test::ShowPopUpMessage(game);
        // The rating popup has no OK button, so it is declined. Codes without a popup skip the
        // click and must simply leave the start menu as it is.
        if (!call.popUp.isEmpty())
            game.Click(call.popUp + (call.popUp == "PopUpRating" ? "/btDeclineCenter" : "/btOk"));
        ExpectOutcome(game, call, "StartMenu");
        // The popup is registered under the message's id and has to be gone after use.
        EXPECT_FALSE(UI_Root::GetMenu(id));
    }
    // LINK_TO is the second row, so this also shows that no later row opened a different link
    // after it.
    EXPECT_EQ(LastLink(), "https://example.org/news");
}

TEST(CallsToAction, EachCodeDoesItsJobInTheInbox) {
    SignedInGame game;
    for (const CallToAction& call : kCallsToAction) {
        SCOPED_TRACE(call.code);
        test::DeliverMessage(game, Message(call.code, false));
        game.Click("btMessages");
        const bool isPopUpOnly = call.popUp == "PopUpRating";
        // A rating request does not become the selected inbox message, while every other code
        // shows its own title there.
        EXPECT_EQ(game.Text("titleMessage") == call.code, !isPopUpOnly);
        if (!isPopUpOnly) {
            // An empty view means that the message is listed but leaves its body area without
            // text.
            EXPECT_TRUE(call.view.isEmpty() ? game.Texts("bodyGO").isEmpty() : game.Shows(call.view));
            // The code is a plain character pointer. Wrapping the literal in a QString compares
            // the texts, where two pointers would be compared by address.
            const bool hasAction = !call.menu.isEmpty() || call.code == QString("LINK_TO");
            ASSERT_EQ(game.Shows("buttonAction"), hasAction);
            if (hasAction)
                game.Click("buttonAction");
        }
        ExpectOutcome(game, call, "MessagesMenu");
        game.Back();
        // The rating request appears as a popup back on the start menu and has to be closed, or it
        // would cover the next round.
        if (isPopUpOnly)
            game.Click("btDeclineCenter");
    }
    EXPECT_EQ(LastLink(), "https://example.org/news");
}

TEST(CallsToAction, NothingHappensForAnUnsafeLinkDuringATransitionOrOnClose) {
    SignedInGame game;
    test::DeliverMessage(game, Message("LINK_TO", true, "file:///etc/passwd"));
    test::ShowPopUpMessage(game);
    game.Click("btOk");
    // The button can be pressed, but an address of a local file is not passed on to the system.
    EXPECT_EQ(LastLink(), "");

    test::DeliverMessage(game, Message("OPTIONS_MENU", true));
    game.Root().CheckShowPopUpMessage();
    // Three frames leave the popup in the middle of opening. The press on its button must then do
    // nothing, and closing it leads to the start menu instead of the options.
    game.Step(3);
    game.Click("btOk");
    game.Click("PopUpMessageMenu/btClose");
    EXPECT_EQ(test::CurrentMenuId(), "StartMenu");
    EXPECT_TRUE(game.CanClick("btPlay"));
}

TEST(CallsToAction, AButtonWithoutTheServersCaptionGetsOurs) {
    SignedInGame game;
    // Takes the caption out of an otherwise complete message, by way of a copy that is put back.
    const auto uncaptioned = [](const QString& type, bool popup) {
        QJsonObject message = Message(type, popup);
        QJsonObject texts = message["localData"].toObject();
        texts.remove("buttText");
        message["localData"] = texts;
        return message;
    };
    test::DeliverMessage(game, uncaptioned("INFO", true));
    test::ShowPopUpMessage(game);
    EXPECT_EQ(game.Text("PopUpMessageMenu/btOk"), Lang::_L("OK"));
    game.Click("PopUpMessageMenu/btOk");

    test::DeliverMessage(game, uncaptioned("STORE_MENU", true));
    test::ShowPopUpMessage(game);
    // The caption depends on the code: one that leads to a menu offers to continue, while a plain
    // notice is just confirmed.
    EXPECT_EQ(game.Text("PopUpMessageMenu/btOk"), Lang::_L("CONTINUE"));
    game.Click("PopUpMessageMenu/btClose");

    test::DeliverMessage(game, uncaptioned("STORE_MENU", false));
    game.Click("btMessages");
    EXPECT_EQ(game.Text("buttonAction"), Lang::_L("CONTINUE"));
}

// Starts each test with the rating popup open. The game is a member and so is signed in before the
// constructor's body delivers the message. The body text holds two thanks separated by a bar, and
// five stars show the first.
class Rating : public testing::Test {
protected:
    Rating() {
        test::DeliverMessage(game, ServerProbe::Message("RATE_US", "Do you like it?", "Thanks|Cheers", true));
        test::ShowPopUpMessage(game);
    }

    SignedInGame game;
};

TEST_F(Rating, ManyStarsAreSavedAtOnceAndLeadToTheStore) {
    game.Click("star2");
    // Two stars are not saved on the click, whereas five are, before anything has been sent.
    EXPECT_FALSE(CUser::HAS_RATED_ANDROID);
    game.Click("star5");
    EXPECT_TRUE(CUser::HAS_RATED_ANDROID);
    EXPECT_EQ(game.Text("messageConfirm"), "Thanks");
    game.Click("btSend");
    EXPECT_EQ(LastLink(), platform::Services::Current().settings.storePageUrl);
    EXPECT_FALSE(game.Shows("PopUpRating"));
}

TEST_F(Rating, FewStarsLeadToAFormWhoseTextIsMailed) {
    game.Click("star3");
    // The first press opens the form and the second one mails its text.
    game.Click("btSend");
    game.Type("ifFeedBack", "More decks please");
    game.Click("btSend");
    const auto mails = ServerProbe::InGame().Outbox();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_TRUE(mails.first().body.contains("More decks please"));
    EXPECT_TRUE(CUser::HAS_RATED_ANDROID);
    // A low rating goes to the mail alone and does not open the store page.
    EXPECT_EQ(LastLink(), "");
    EXPECT_FALSE(game.Shows("PopUpRating"));
}

} // namespace
