/*
 * Plays the game at random and checks on the way that the cards are in order and that game and
 * server agree on coins, piggy bank and shuffles. Soak spreads the actions over several starts of
 * one Installation; each start has its own Monkey, whose tally is added to the one remembered on
 * the device. Play mixes random actions with checks, and a full check leads the walk back to the
 * start menu before sending it off again. The choices come from generators seeded by the caller,
 * so a seed repeats them as long as the game responds alike.
 */
#include "support/Soak.h"

#include "backend/CS.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/Screen.h"
#include "engine/Window.h"
#include "foundation/CUser.h"
#include "foundation/TableGate.h"
#include "rules/Suggestion.h"
#include "support/Installation.h"
#include "support/ServerProbe.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"
#include "support/Widgets.h"
#include "table/cards/CCard.h"
#include "table/cards/Navigation.h"
#include "table/layout/CSetLayoutSolitaire.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QQuickItem>
#include <QSet>
#include <gmock/gmock.h>

#include <iostream>

namespace test {
namespace {

constexpr int kActionsPerStart = 700;
// Within 700 actions there are 10 full checks, at 70, 140 and so on. The other 60 multiples of 10
// check the cards alone, and only if the walk is at the table then.
constexpr int kActionsBetweenChecks = 70;
constexpr int kActionsBetweenCardChecks = 10;
constexpr int kTriesToGetHome = 300;

/// What a story has been through, so that a pass can be told from a walk that never met what it checks.
struct Tally {
    int actions = 0;
    int tablesChecked = 0;
    int balancesChecked = 0;
    /// Answers of the server to the game's results, and how many of them were refusals.
    int results = 0;
    int resultsRefused = 0;

    // A new field has to be added here, in ToText and in FromText, the last two in the same order,
    // or it is lost between starts.
    Tally& operator+=(const Tally& more) {
        actions += more.actions;
        tablesChecked += more.tablesChecked;
        balancesChecked += more.balancesChecked;
        results += more.results;
        resultsRefused += more.resultsRefused;
        return *this;
    }

    QString ToText() const {
        return QString("%1 %2 %3 %4 %5")
            .arg(actions)
            .arg(tablesChecked)
            .arg(balancesChecked)
            .arg(results)
            .arg(resultsRefused);
    }

    static Tally FromText(const QString& text) {
        // A number that is missing reads as 0, so an empty text gives an empty tally to begin
        // with.
        const QStringList numbers = text.split(' ');
        return {numbers.value(0).toInt(), numbers.value(1).toInt(), numbers.value(2).toInt(), numbers.value(3).toInt(),
                numbers.value(4).toInt()};
    }
};

// The list must not be empty, as there would be nothing to return; callers whose list may be empty
// test it first.
template <class T>
T AnyOf(const QList<T>& choices, QRandomGenerator& random) {
    return choices.at(random.bounded(static_cast<int>(choices.size())));
}

class Monkey {
public:
    Monkey(Game& game, quint32 seed, bool narrate) : game(game), random(seed), narrate(narrate) {}

    Tally tally;

    void Play(int actions) {
        // Stops at the first failure, so that later actions do not bury the state that led to it.
        for (int action = 1; action <= actions && !testing::Test::HasFailure(); ++action) {
            ++tally.actions;
            Act();
            // Mostly in the middle of what the last action began.
            game.Step(random.bounded(OneIn(40) ? 600 : 30));
            if (action % kActionsBetweenChecks == 0)
                Check();
            else if (action % kActionsBetweenCardChecks == 0 && IsAtTable())
                CheckCards();
        }
        CountResults();
    }

private:
    // True once in `chances` calls on average. Each call uses up a random number, so adding,
    // removing or moving one changes what an existing seed does from there on.
    bool OneIn(int chances) { return random.bounded(chances) == 0; }

    void Say(const QString& text) const {
        if (narrate)
            std::cout << text.toStdString() << std::endl;
    }

    static bool IsAtTable() { return engine::ActiveScene() == Constants::TABLE_SCENE; }
    // The scene is tested first, so that the table is asked for only where there is one.
    static bool IsTableOpen() { return IsAtTable() && TablePlayer::Table().AcceptsInput(); }

    void Act() {
        // With the table open, three actions in four go to the cards. Otherwise the roll decides:
        // 78 in 100 click, 6 go back, 3 type, 6 touch anywhere, 4 concern the device and 3 the
        // server.
        const int roll = random.bounded(100);
        if (IsTableOpen() && !OneIn(4))
            TouchCards();
        else if (roll < 78)
            ClickSomething();
        else if (roll < 84)
            GoBack();
        else if (roll < 87)
            TypeSomething();
        else if (roll < 93)
            TouchAnywhere();
        else if (roll < 97)
            HandleDevice();
        else
            ChangeServer();
    }

    QPointF AnyPoint() {
        const QSize size = engine::Screen::Current().Size();
        // The factor 1.0 selects the overload of bounded() for doubles, which gives fractions of a
        // pixel as well.
        return {random.bounded(size.width() * 1.0), random.bounded(size.height() * 1.0)};
    }

    /// The widgets of a class that a click would reach, after scrolling if need be.
    QList<QQuickItem*> Reachable(const char* className) const {
        QQuickItem& stage = game.Runtime().MainWindow().Stage();
        QList<QQuickItem*> found = VisibleItems(stage);
        // Scrolling has to come before the hit test, which looks at where the item's centre is
        // now. An item that lies under another is dropped, because the press would land on the one
        // above.
        found.removeIf([&](QQuickItem* item) {
            if (!item->inherits(className) || !item->isEnabled())
                return true;
            ScrollIntoView(*item);
            return PressTarget(stage, item->mapToScene(item->boundingRect().center())) != item;
        });
        return found;
    }

    void Click(QQuickItem& item) {
        Say("click " + Describe(item));
        // Needed again although Reachable scrolled already: bringing the later items of its list
        // into view may have moved this one out.
        ScrollIntoView(item);
        const QPointF point = item.mapToItem(&game.Runtime().MainWindow().Stage(), item.boundingRect().center());
        for (int clicks = OneIn(12) ? 2 : 1; clicks > 0; --clicks)
            game.Tap(point);
    }

    void ClickSomething() {
        // Quitting would end the run.
        if (game.CanClick("CloseApp/btNo"))
            return Click(game.Item("CloseApp/btNo"));
        if (const QList<QQuickItem*> buttons = Reachable("QQuickAbstractButton"); !buttons.isEmpty())
            Click(*AnyOf(buttons, random));
    }

    void GoBack() {
        Say("back");
        game.Back(0);
    }

    void TypeSomething() {
        // inherits() accepts subclasses, so the text fields and text areas of Qt Quick Controls
        // are found too.
        const QList<QQuickItem*> fields = Reachable("QQuickTextInput") + Reachable("QQuickTextEdit");
        if (fields.isEmpty())
            return ClickSomething();
        // The click gives the field the focus; the key event below goes to the window, which
        // passes it to whichever item has that focus.
        Click(*AnyOf(fields, random));
        const QStringList texts{"Ann",
                                "a",
                                " ",
                                "ann@example.org",
                                "<b>Zoë</b> 🂡",
                                "'; DROP TABLE players",
                                "\"\\|[%n]",
                                "../../etc",
                                QString(300, 'w')};
        // One key event carries the whole text, so even the 300 letters arrive at once.
        QKeyEvent typing(QEvent::KeyPress, Qt::Key_unknown, {}, AnyOf(texts, random));
        QCoreApplication::sendEvent(&game.Runtime().MainWindow(), &typing);
        if (OneIn(3))
            game.PressKey(Qt::Key_Return);
    }

    void TouchAnywhere() {
        // A blind touch could hit the button that quits, while ClickSomething answers this dialog
        // with "no".
        if (game.Shows("CloseApp"))
            return ClickSomething();
        Say("touch anywhere");
        const QPointF point = AnyPoint();
        // Tap, wheel and drag each get a third: the second test halves the two thirds that the
        // first one leaves. The wheel turns by -5 to 5, and 0 is possible.
        if (OneIn(3))
            game.Tap(point);
        else if (OneIn(2))
            game.Wheel(point, random.bounded(-5, 6));
        else
            game.Drag(point, AnyPoint());
    }

    void TouchCards() {
        // Now and then a long stretch of sensible play, so that games are won too.
        const int touches = OneIn(12) ? 150 : 1;
        Say(QString("touch cards %1 times").arg(touches));
        // The table is tested before each touch, since the one before may have ended the game or
        // opened a dialog.
        for (int touch = 0; touch < touches && IsTableOpen(); ++touch) {
            // Wild drags happen only in a single touch; the long stretch follows hints throughout,
            // which gives it a chance to win.
            if (touches == 1 && OneIn(2))
                return DragAnyCard();
            FollowHint();
            if (touches > 1)
                game.Wait(0.6);
        }
    }

    void DragAnyCard() {
        const CCard* card = AnyOf(TablePlayer::Table().layoutTable->cardsList, random);
        game.Drag(TablePlayer::PointOnCard(card->cardName), AnyPoint(), random.bounded(0.3), 1 + random.bounded(8));
    }

    void FollowHint() {
        const auto hints = TablePlayer::Table().handleSuggestion->PossibleMoves();
        // The deck is tapped when no move is left, and one time in six even when there are some,
        // so that play does not hang on the moves in sight.
        if (hints.isEmpty() || OneIn(6))
            return game.Tap(TablePlayer::PointOnPlace(Navigation::DECK));
        const auto hint = AnyOf(hints, random);
        const QPointF from = TablePlayer::PointOnCard(hint.cards.first()->cardName);
        // A tap leaves the destination to the game, while a drag carries the card to the place
        // that the hint names.
        if (OneIn(2))
            game.Tap(from);
        else
            game.Drag(from, TablePlayer::PointOnPlace(hint.idTo));
    }

    void HandleDevice() {
        // A third of the calls take the focus away and give it back, one in thirty moves the
        // calendar on, and the rest turn the device.
        if (OneIn(3)) {
            Say("focus");
            game.SetFocus(false);
            game.SetFocus(true);
        } else if (OneIn(20)) {
            Say("a day passes");
            game.SkipCalendar(24 * 3600);
            // Remembers how many starts had been sent by now, as an index into that list:
            // CountResults treats the entries before it as ended.
            challengesStartedBeforeTheLastDay = static_cast<int>(game.Backend().Sent("GAME_STARTED").size());
        } else {
            Say("turn");
            game.Turn(0);
        }
    }

    void ChangeServer() {
        // Each of the four disturbances has one chance in twelve and Restore has the other eight,
        // so the server spends much of the walk in working order.
        const int roll = random.bounded(12);
        Say(QString("server %1").arg(roll));
        if (roll == 0)
            game.Backend().Slow(random.bounded(8.0));
        else if (roll == 1)
            game.Backend().Silent();
        else if (roll == 2)
            game.Backend().Gone();
        else if (roll == 3)
            game.Backend().DropChannel();
        else
            game.Backend().Restore();
    }

    void Check() {
        Say("check");
        // The server is restored first, because a disturbed one could keep the table covered and
        // the balances out of reach. The cards come before GetHome, which leaves the table.
        game.Backend().Restore();
        CheckCards();
        GetHome();
        CheckBalances();
        SetOut();
    }

    /// Chance alone would seldom get to what lies several clicks deep.
    void SetOut() {
        // A single game is listed twice and so comes up in two of eight draws. The empty route
        // stays at the start menu.
        static const QList<QStringList> routes{{},
                                               {"btPlay", "btSingle"},
                                               {"btPlay", "btSingle"},
                                               {"btPlay", "btVegas", "btLow", "btPlay"},
                                               {"btPlay", "btDay", "btPlay"},
                                               {"btPlay", "btMulti", "labelRandomOponent"},
                                               {"btProfile"},
                                               {"btOptions"}};
        // A button that cannot be clicked is passed over without a failure, as a dialog may have
        // come in between; the walk then goes on from wherever it got to.
        for (const QString& button : AnyOf(routes, random))
            if (game.CanClick(button))
                game.Click(button, 1);
        game.Wait(random.bounded(15));
    }

    void CheckCards() {
        // A covered table counts as settled too, because a dialog may stay until somebody answers
        // it.
        const auto isOpenOrCovered = [] { return !IsAtTable() || IsTableOpen() || TableGate::IsCovered(); };
        game.WaitUntil("the table to come back", isOpenOrCovered, 120);
        game.Wait(3);
        // Asked again, since the table may have closed during the last wait; cards are judged only
        // while it accepts input.
        if (!IsTableOpen())
            return;
        ++tally.tablesChecked;
        EXPECT_THAT(TablePlayer::Problems(), testing::IsEmpty()) << TablePlayer::Position().toStdString();
    }

    void GetHome() {
        // Being able to click the play button is not enough: a dialog that still holds the table
        // gate has to go as well. Back and random clicks alternate by chance, so that a screen
        // which one of them cannot leave may yield to the other.
        for (int tries = 0; !game.CanClick("StartMenu/btPlay") || TableGate::IsHeld(TableGate::Hold::Dialog); ++tries) {
            if (tries == kTriesToGetHome)
                throw std::runtime_error("no way out of: " + game.Texts().join(" | ").toStdString());
            if (TableGate::IsBackKeyFree() && !OneIn(3))
                GoBack();
            else
                ClickSomething();
            game.Wait(Driver::kSettleSeconds);
        }
    }

    /// Honest play, however wild, has no result refused, except the score of a challenge that ended while it was
    /// played: a challenge lasts a day, and each run starts days after the one before.
    void CountResults() {
        const QList<QJsonObject> started = game.Backend().Sent("GAME_STARTED");
        QSet<QString> startedToday;
        // If three games had started when the day passed and five have by now, only the entries 3
        // and 4 are from today.
        for (qsizetype start = challengesStartedBeforeTheLastDay; start < started.size(); ++start)
            startedToday.insert(started.at(start)["challengeId"].toString());
        for (const char* name : {"SCORE", "LogChallengeEventRequest"}) {
            for (const auto& [request, answer] : game.Backend().AnsweredCalls(name)) {
                ++tally.results;
                if (!answer.contains("error"))
                    continue;
                ++tally.resultsRefused;
                // Wrapping one side in QString compares the texts; two bare literals would be
                // compared by address.
                if (name == QString("LogChallengeEventRequest") &&
                    !startedToday.contains(request["challengeInstanceId"].toString()))
                    Say("the score of a challenge that has ended is refused");
                else
                    ADD_FAILURE() << name << " was refused: " << QJsonDocument(answer).toJson().toStdString();
            }
        }
    }

    void CheckBalances() {
        // Long enough for the calls that a silent server swallowed to time out.
        game.Wait(20);
        // Without a connection the game cannot fetch its account, so there is nothing fair to
        // compare, and the tally does not count the visit.
        if (!CS::Online())
            return;
        SignedInGame::Root().UpdateAndParseUserDetails(false);
        game.Wait(1);
        // Names the account that the game is using now, instead of relying on the first person who
        // signed in.
        ServerProbe server = ServerProbe::InGame(CUser::USERID);
        ++tally.balancesChecked;
        EXPECT_EQ(CUser::COINS, server.Coins());
        EXPECT_EQ(CUser::PIGGY_BANK, server.Piggy());
        EXPECT_EQ(CUser::NUMBER_SHUFFLE.toInt(), server.Shuffles());
        // A windfall now and then opens the stakes, the store and the shuffle.
        if (OneIn(4)) {
            server.SetCoins(random.bounded(20000));
            server.SetShuffles(random.bounded(4));
        }
    }

    Game& game;
    QRandomGenerator random;
    bool narrate;
    /// How many challenge games this run had started when the calendar last moved on a day, which ended them all.
    int challengesStartedBeforeTheLastDay = 0;
};

} // namespace

void Soak(quint32 seed, int actions, bool narrate) {
    QRandomGenerator random(seed);
    // The cheatingCombo setting is on for seeds divisible by three: on for 6, off for 7. Screen
    // and locale are drawn in the order written, so swapping them would change what a seed means.
    Installation device(
        {.screen = AnyOf<QSize>({{450, 800}, {1024, 768}, {360, 800}, {1280, 720}}, random),
         .locale = AnyOf<QString>({"en_US", "de_DE", "it_IT", "fr_FR", "es_ES", "pt_BR"}, random),
         .seed = seed,
         .settings = {{"appleSignIn", true}, {"server", QJsonObject{{"cheatingCombo", seed % 3 == 0}}}}});
    // 1500 actions make three starts, of 700, 700 and 100.
    for (int left = actions; left > 0; left -= kActionsPerStart) {
        // Drawn outside the run, so the seeds of later starts do not depend on how many random
        // numbers a Monkey uses.
        const quint32 startSeed = random.generate();
        device.Run([&](Game& game) {
            Monkey monkey(game, startSeed, narrate);
            monkey.Play(std::min(left, kActionsPerStart));
            // Adds this run to what the earlier ones left on the device, so the last start leaves
            // the sum for the report below.
            device.Remember("tally", (Tally::FromText(device.Recall("tally")) += monkey.tally).ToText());
        });
        // The calendar may have been moved on during the run, and must not go back.
        device.setup.date = device.setup.date.addDays(10);
    }
    const Tally story = Tally::FromText(device.Recall("tally"));
    std::cout << "seed " << seed << ": " << story.actions << " actions, the table checked " << story.tablesChecked
              << " times, the balances " << story.balancesChecked << " times; " << story.results
              << " results answered, " << story.resultsRefused << " of them refused" << std::endl;
}

} // namespace test
