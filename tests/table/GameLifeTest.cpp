/*
 * Plays whole games at the table, from the deal to the result, and checks score, coins, reports,
 * undo, restart, turning and bad deals. Tests open a game through TablePlayer, act through it or
 * through the screen, then read the table's static state and the requests that the fake backend
 * recorded. TablePlayer::Problems is checked after risky steps and must come back empty. Several
 * tests wait on after a game has ended, because a second report or a running clock would show only
 * later. Static settings such as the speed or the style are set before the game is opened.
 */
#include "deals/Scoring.h"
#include "engine/Scenes.h"
#include "engine/Screen.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/menus/Menu.h"
#include "foundation/records/DataPopUpEndGame.h"
#include "rules/HandleUndo.h"
#include "rules/UI_RootTableMenu.h"
#include "support/ServerProbe.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"
#include "table/DataSeq.h"
#include "table/backgrounds/HandleBackgroundTable.h"
#include "table/cards/CCard.h"
#include "table/cards/Navigation.h"
#include "table/input/InputGame.h"
#include "table/layout/CSetLayoutSolitaire.h"
#include "table/layout/TextMeshTable.h"
#include "themes/style/HandleStyleTable.h"

#include <gmock/gmock.h>

namespace {

using test::kQuickDeal;
using test::TablePlayer;
using testing::IsEmpty;
using testing::SizeIs;
using enum ZR::TypeGame;

const QString kDealRequest = "SEND_SEQUENCE_TO_CLIENT";

class GameLife : public testing::Test {
protected:
    static GameManagerSolitaire& Table() { return TablePlayer::Table(); }

    // Does what a tap would do, without the input layer: picks the card up from its pile, or from
    // the open cards when its position names no pile, and releases it on the foundation of its
    // suit.
    static void SendToFoundation(deals::Card card) {
        const QString name = deals::CardName(card);
        const QString from = Table().GetCardFromName(name)->position;
        if (const std::optional<int> pile = Navigation::StackIndex(from))
            Table().SelectCardsFromStack(*pile, name);
        else
            Table().SelectCardFromOpenCard(Table().GetCardFromName(name));
        Table().ReleaseCardsSelected(deals::SuitWord(card.suit));
    }
    static const QString& Deal() { return CSetLayoutSolitaire::deckOfCardsString; }
    QList<QJsonObject> Reports() const { return game.Backend().Sent("SCORE"); }

    // Returns a copy, so the result stays usable after the dialog closes. The menu with this id
    // must carry end-of-game data.
    DataPopUpEndGame WaitForResult(const QString& id) {
        game.WaitFor(id);
        return *UI_Root::GetMenu(id)->DataRuntime<DataPopUpEndGame>();
    }

    /// The points of the winning line by the rules, before the time is taken off.
    static int PointsFor(const solver::Line& line) {
        // Klondike deals 0 to 6 face-down cards to its seven piles, 21 in all, and turning each
        // one up earns 5 points.
        constexpr int kForTurningUpAllCards = 21 * 5;
        using enum solver::Move::Kind;
        // Kinds missing from the map are worth 0. A line with one WasteToPile and one
        // PileToFoundation gives 105 + 5 + 10 = 120.
        const QMap<solver::Move::Kind, int> worth{{WasteToPile, 5}, {WasteToFoundation, 15}, {PileToFoundation, 10}};
        return std::accumulate(line.begin(), line.end(), kForTurningUpAllCards,
                               [&](int sum, const solver::Move& move) { return sum + worth.value(move.kind); });
    }

    test::SignedInGame game;
    TablePlayer player{game};
};

// The parameter is true for drawing three cards; that run is also played with the screen turned.
class PreparedDeal : public GameLife, public testing::WithParamInterface<bool> {};

TEST_P(PreparedDeal, IsWonByHandScoredAndPaidOnce) {
    const bool drawThree = GetParam();
    auto server = test::ServerProbe::InGame();
    const int piggyBefore = server.Piggy();
    if (drawThree)
        game.Turn();
    player.Open({.drawThree = drawThree});
    // A deal prepared locally would leave the server checks below without meaning, so the test
    // stops here.
    ASSERT_TRUE(CGlobals::IS_SEQUENCE_FROM_SERVER);
    const solver::Line line = player.WinningLine();
    // Points in hand, so that none of the time's toll is lost to the floor of zero; as many as the line leaves short
    // of the most that a game can score, which the server holds the result to.
    const int lent = deals::scoring::kMostCardPoints - PointsFor(line);
    Table().UpdatePoints(lent);

    // Declining keeps automatic moves out of the game, so the move count must equal the length of
    // the line.
    player.Win(TablePlayer::AutoComplete::Decline);
    const int seconds = Table().timeGame;
    // Each full five seconds cost a point: 127 seconds take off 25, and the time bonus is then
    // 150000 / 127 = 1181 in whole numbers.
    const int points = lent + PointsFor(line) - seconds / 5;
    EXPECT_EQ(Table().numMoves, std::ssize(line));
    game.Wait(0.4);
    EXPECT_THAT(TablePlayer::Problems(), IsEmpty());

    const DataPopUpEndGame result = WaitForResult("popUpEndGameSingle");
    EXPECT_EQ(result.scoreCards, points);
    EXPECT_EQ(result.scoreTime, 150000 / seconds);
    EXPECT_EQ(result.score, points + 150000 / seconds);
    EXPECT_EQ(result.coinsGain, drawThree ? 40 : 20);
    // Leaves time for a second report or a further tick of the clock, both of which the next lines
    // rule out.
    game.Wait(20);
    EXPECT_EQ(Table().timeGame, seconds);
    ASSERT_THAT(Reports(), SizeIs(1));
    EXPECT_EQ(Reports()[0]["POINTS"].toInt(), result.score);
    EXPECT_EQ(Reports()[0]["ID_SEQ"].toString(), DataSeq::idSeq);
    // The exact difference shows that the coins were paid once and not twice.
    EXPECT_EQ(server.Piggy(), piggyBefore + result.coinsGain);

    // Turns the screen while the result is up, then goes on to the next game, whose move count
    // must start afresh and which must not send another report.
    game.Turn(1);
    UI_RootTableMenu::instance->CallbackPopUpEndGameYesSingle();
    game.Wait(1);
    player.TapStock();
    EXPECT_THAT(TablePlayer::Problems(), IsEmpty());
    EXPECT_EQ(Table().numMoves, 1);
    EXPECT_THAT(Reports(), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(Draws, PreparedDeal, testing::Bool(),
                         [](const auto& info) { return info.param ? "Three" : "One"; });

TEST_F(GameLife, ALongGameIsUndoneToItsFirstPosition) {
    player.Open({.drawThree = true});
    const QString first = TablePlayer::Position();
    solver::Line line = player.WinningLine();
    // Half the line leaves the game unfinished, with a long history to take back.
    line.resize(line.size() / 2);
    for (const solver::Move& move : line)
        player.Play(move);
    // Runs until the history is empty, checking the table after each step so that a failure points
    // to the undo that caused it.
    while (!Table().handleUndo->movList.isEmpty()) {
        player.Undo();
        ASSERT_THAT(TablePlayer::Problems(), IsEmpty());
    }
    EXPECT_EQ(TablePlayer::Position(), first);
    // An undo takes its move off the count again, so a game undone in full stands at zero.
    EXPECT_EQ(Table().numMoves, 0);
}

TEST_F(GameLife, AutoCompleteFinishesTheGameAndStacksTheFoundationsAtTheSlowSpeed) {
    CSetLayout::GLOBAL_ANIMATION_SPEED = CSetLayout::SPEEDS[0];
    player.Open();
    player.Win(TablePlayer::AutoComplete::Accept);
    ASSERT_TRUE(GameManagerSolitaire::IS_AUTOMATIC_ORDER);
    game.Wait(0.3);
    EXPECT_THAT(TablePlayer::Problems(), IsEmpty());

    game.Turn(1);
    game.Back();
    // Fails if either happens: during the automatic finish the screen must not turn and back must
    // not open the exit question.
    EXPECT_FALSE(engine::Screen::Current().IsLandscape() || game.Shows("PopUpExitTable"));
    WaitForResult("popUpEndGameSingle");
    // The turn asked for earlier was held back and takes effect by the time the result shows.
    EXPECT_TRUE(engine::Screen::Current().IsLandscape());
}

TEST_F(GameLife, DecliningAutoCompleteGivesEverythingBackAndIsNotAskedAgain) {
    player.Open();
    // Stops at the move that brings up the question; the wait below covers a question that opens
    // only after the last move played.
    for (const solver::Move& move : player.WinningLine()) {
        if (game.Shows("PopUpAutomticOrder"))
            break;
        player.Play(move);
    }
    game.WaitFor("PopUpAutomticOrder");
    // The 2 after the click leave time for the question to come back, were it asked again.
    game.Click("PopUpAutomticOrder/btNo", 2);
    EXPECT_FALSE(game.Shows("PopUpAutomticOrder"));
    EXPECT_TRUE(Table().AcceptsInput() && game.CanClick("TopMenu/menuButton"));
}

TEST_F(GameLife, AWinTakesBackAnOpenQuestionAndCannotBeRestartedOrReportedAgain) {
    player.Open({.deal = kQuickDeal});
    const solver::Line line = player.WinningLine();
    // Leaves out the last move, so that one card is still missing when the exit question opens.
    for (const solver::Move& move : std::span(line).first(line.size() - 1)) {
        player.Play(move);
        player.AnswerAutoComplete(TablePlayer::AutoComplete::Decline);
    }
    // The question opens just before the last card leaves. Pressing back in mid-flight would race the periodic win
    // check, so the card is sent by the table itself, as a tap that came a moment earlier would have sent it.
    game.Back();
    ASSERT_TRUE(game.Shows("PopUpExitTable"));
    SendToFoundation(line.back().card);
    game.Wait(1);
    EXPECT_FALSE(game.Shows("PopUpExitTable"));

    // Input is forced back on, so that the restart and the second GameOver are not turned away
    // merely because input is off.
    InputGame::EnableInput();
    Table().PressBtRestart();
    Table().GameOver(true);
    WaitForResult("popUpEndGameSingle");
    EXPECT_TRUE(Table().AreFoundationsFull());
    EXPECT_THAT(Reports(), SizeIs(1));
}

TEST_F(GameLife, RestartKeepsTheDealAndNewGameTakesAnotherEvenWhileTheScreenTurns) {
    player.Open();
    const QString deal = Deal();
    const QString first = TablePlayer::Position();
    player.TapStock(2);
    game.Wait(20);
    player.PressBar("Restart");
    game.WaitFor("popUpRestartGame");
    // Turns the screen with the question open and again just after the answer, so the restart
    // overlaps both turns.
    game.Turn(0.1);
    game.Click("popUpRestartGame/btYes", 0.15);
    game.Turn(0);
    game.Wait(3);
    // A restart empties the history, so this undo must leave the first position as it is.
    player.Undo();
    EXPECT_EQ(TablePlayer::Position(), first);
    EXPECT_THAT(TablePlayer::Problems(), IsEmpty());
    // Restarting gives up the running game, which is reported once as not complete.
    ASSERT_THAT(Reports(), SizeIs(1));
    EXPECT_EQ(Reports()[0]["COMPLETE"].toString(), "false");

    player.PressBar("NewGame");
    game.WaitFor("popUpNewGame");
    game.Click("popUpNewGame/btYes", 0.1);
    game.Turn(3);
    EXPECT_NE(Deal(), deal);
    EXPECT_THAT(TablePlayer::Problems(), IsEmpty());
}

TEST_F(GameLife, TheFirstPictureOfATableShowsItsSceneAlready) {
    DataStyleTable& style = HandleStyleTable::instance->currentDataStyle;
    style.isColorBackground = 0;
    style.indexAnimTable = int(ZR::BACKGROUND_ANIM::SEA_BOTTOM);
    for (const auto& [type, scene] : {std::pair{ZR::TypeGame::SINGLE, "SEA_BOTTOM"}, {ZR::TypeGame::VEGAS, "VEGAS"}}) {
        player.Load({.type = type});
        // The scene is read as soon as the table loads, before waiting for the deal, because a
        // background that arrives later would be the failure looked for.
        game.WaitForScene("table");
        QStringList shown;
        for (const engine::Object* animation : HandleBackgroundTable::instance->containerAnim->Children())
            shown << animation->objectName();
        EXPECT_EQ(shown, QStringList{scene});
        // Lets the deal finish before the next round loads another table.
        player.WaitUntilReady();
    }
}

TEST_F(GameLife, TheTableTakesEachNewShapeOfTheScreenBeforeItsNextPictureAndTheScreenWaitsForTheDeal) {
    const auto isLandscape = [] { return engine::Screen::Current().IsLandscape(); };
    const bool first = isLandscape();
    player.Load({});
    game.WaitForScene("table");
    game.Step(2);
    game.Turn(0);
    // A turn during the deal is held back; the screen follows once the table is ready.
    EXPECT_EQ(isLandscape(), first);
    player.WaitUntilReady();
    EXPECT_NE(isLandscape(), first);
    EXPECT_THAT(TablePlayer::Problems(), IsEmpty());

    for (int turn = 0; turn < 3; ++turn) {
        game.Turn(0);
        // The held turn has left the screen at !first, so turns 0, 1 and 2 give first, !first and
        // first.
        EXPECT_EQ(isLandscape(), turn % 2 == 0 ? first : !first);
        EXPECT_THAT(TablePlayer::Problems(), IsEmpty()) << "turn " << turn;
    }
}

TEST_F(GameLife, ASingleGameTakesAPreparedDealWhenTheServerGivesNone) {
    // The answer comes too late, never comes, is refused, or holds a deck with one card twice and
    // another missing.
    const std::function<void()> troubles[] = {
        [&] { game.Backend().Slow(7, kDealRequest); }, [&] { game.Backend().Silent(kDealRequest); },
        [&] { game.Backend().Refuse(kDealRequest); },
        [&] {
            game.Backend().Answer(kDealRequest, {{"cards", QString(kQuickDeal).replace("cuori13", "cuori12")}});
        }};
    for (const auto& trouble : troubles) {
        trouble();
        player.Load({});
        // Ends before the slow answer at 7 seconds, so the table must already have dealt by
        // itself; the wait of 12 then lets that answer arrive, and it must not replace the deal.
        game.Wait(6.5);
        ASSERT_TRUE(Table().AcceptsInput());
        const QString deal = Deal();
        game.Wait(12);
        EXPECT_EQ(Deal(), deal);
        EXPECT_EQ(DataSeq::deckOfCardsString, deal);
        EXPECT_FALSE(CGlobals::IS_SEQUENCE_FROM_SERVER);
        EXPECT_THAT(DataSeq::levelSeq, testing::AllOf(testing::Ge(1), testing::Le(4)));
        EXPECT_THAT(TablePlayer::Problems(), IsEmpty());
    }
}

TEST_F(GameLife, ABadDealBecomesARandomOneInVegasAndAnErrorInAChallenge) {
    // The same card twice is no deck. Vegas falls back to another deal, marked by level -1.
    player.Open({.type = VEGAS, .deal = "cuori1|cuori1"});
    EXPECT_EQ(DataSeq::levelSeq, -1);
    EXPECT_THAT(TablePlayer::Problems(), IsEmpty());

    // Both players of a match need the same deal, so nothing can stand in for it: the player gets
    // an error, returns to the main menu, and no match is reported.
    player.Load({.type = MULTIPLAYER, .deal = "NA"});
    game.Wait(1);
    game.Click("invalidDeal/btOk");
    EXPECT_EQ(engine::ActiveScene(), "mainMenu");
    EXPECT_THAT(game.Backend().Sent("LogChallengeEventRequest"), IsEmpty());
}

TEST_F(GameLife, ATesterGetsTheFixedDealExceptInAChallenge) {
    CUser::CHEATING_COMBO = true;
    for (const ZR::TypeGame type : {SINGLE, VEGAS, CHALLENGE_DAY}) {
        // A deal is passed in each time, to show that the tester's fixed deal overrides it except
        // on a challenge day.
        player.Open({.type = type, .deal = kQuickDeal});
        EXPECT_EQ(Deal(), type == CHALLENGE_DAY ? kQuickDeal : CSetLayoutSolitaire::COMBINATION_FOR_CHEATING);
    }
}

TEST_F(GameLife, VegasPaysForFoundationCardsAndIsLostAtTheThirdRecycle) {
    player.Open({.type = VEGAS, .deal = kQuickDeal});
    player.TapStock();
    player.TapCard("picche1");
    EXPECT_EQ(Table().points, 8);
    EXPECT_FALSE(game.CanClick(TablePlayer::BarButton("Undo")));

    // One of the 24 stock cards is drawn and gone, so 23 taps empty the stock and the 24th
    // recycles it, which starts pass 2 of 3.
    player.TapStock(24);
    EXPECT_EQ(Table().numMoves, 23);
    EXPECT_EQ(Table().layoutTable->textMeshTime->GetText(), "2/3");
    // Each remaining pass takes 23 draws and a recycle, so 48 taps end with the third recycle,
    // which loses the game.
    player.TapStock(24 + 24);
    const DataPopUpEndGame result = WaitForResult("popUpEndGame");
    EXPECT_EQ(result.score, 1);
    EXPECT_EQ(result.coinsGain, 8);
    // The clock does not run in Vegas.
    EXPECT_EQ(Table().timeGame, 0);
    game.Wait(3);
    EXPECT_FALSE(Table().AcceptsInput());
    ASSERT_THAT(Reports(), SizeIs(1));
    EXPECT_EQ(Reports()[0]["TIME_MATCH"].toInt(), 123);
    EXPECT_EQ(Reports()[0]["COMPLETE"].toString(), "false");
}

TEST_F(GameLife, AMatchThatIsLeftIsReportedOnceWithItsPointsAndStaysOver) {
    player.Open({.type = MULTIPLAYER, .deal = kQuickDeal});
    EXPECT_FALSE(game.Shows(TablePlayer::BarButton("Suggestion")));
    EXPECT_EQ(game.Text("labelNameOpponentPortrait"), "Annabelle");
    player.TapStock();
    game.Tap(TablePlayer::PointOnCard("picche1"));
    game.Back();
    game.Click("PopUpExitTable/btYes");
    // One card went from the waste to its foundation, worth 15 as in PointsFor.
    EXPECT_EQ(WaitForResult("popUpEndGame").score, 15);
    const int seconds = Table().timeGame;
    // After the match is left, the clock must stand still and no second report may follow.
    game.Wait(12);
    EXPECT_EQ(Table().timeGame, seconds);
    const auto reports = game.Backend().Sent("LogChallengeEventRequest");
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_EQ(reports[0]["POINTS"].toInt(), 15);
}

TEST_F(GameLife, AGrantThatFailsSaysSoAndGivesTheTableBack) {
    player.Open();
    game.Backend().Gone("BuyVirtualGoodsRequest");
    // Puts the table in the state of a purchase under way; after the error is closed, the tap on
    // the stock counts as a move only if input has come back.
    Table().DisableInput();
    UI_RootTableMenu::instance->OnPurchase("Shuffle");
    game.WaitFor("NetworkError");
    game.Click("NetworkError/btOk");
    player.TapStock();
    EXPECT_EQ(Table().numMoves, 1);
}

} // namespace
