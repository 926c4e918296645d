// Plays Klondike at the table with the mouse, and checks that the table is in order.
//
//     test::SignedInGame game;
//     test::TablePlayer player(game);
//     player.Open({.type = ZR::TypeGame::VEGAS, .deal = test::kQuickDeal});   // or click through the menus
//     player.Win();
//
// Cards are named as in a deal ("picche12"), places as in Navigation ("stack3", "cuori").
#pragma once

#include "foundation/ZR.h"
#include "rules/GameManagerSolitaire.h"
#include "solver/Move.h"
#include "support/Game.h"

#include <QMap>
#include <QRandomGenerator>

namespace test {

/// A deal with those cards on top of the piles ("stack0" to "stack6") and of the stock ("deck"), topmost first.
QString DealWith(const QMap<QString, QStringList>& tops);

/// Won by taps alone, in draw one without recycling the waste.
extern const QString kQuickDeal;

/// Its last pile has a King on top, and the stock gives the rest of that run in order; see BuildLongestPile.
extern const QString kLongestPileDeal;

class TablePlayer {
public:
    struct Seating {
        ZR::TypeGame type = ZR::TypeGame::SINGLE;
        bool drawThree = false;
        /// For a single game, empty leaves the choice to the server.
        QString deal{};
    };
    enum class AutoComplete { Accept, Decline };

    /// Marks the tutorials as seen.
    explicit TablePlayer(Game& game);

    /// Gives the player the magnet, and that many shuffles in the game and on the server.
    void GrantPowerUps(int shuffles);

    /// Loads the table as a menu would, without paying or telling the server.
    void Load(const Seating& seating);
    /// Load, and WaitUntilReady.
    void Open(const Seating& seating);
    void Open() { Open(Seating()); }
    /// Waits until the cards lie still and the table takes input.
    void WaitUntilReady();

    // Each of these waits until the table is ready, acts, and waits until it is ready again or something covers it.
    void TapCard(const QString& card);
    void DragCard(const QString& card, const QString& place);
    void TapStock(int times = 1);
    /// "Undo", "Suggestion", "Restart", "NewGame", "Magnetic" or "Shuffle". Returns one frame after the click.
    void PressBar(const QString& action);
    void Undo();
    void Play(const solver::Move& move);

    /// Makes the pile of six face-down and thirteen face-up cards from kLongestPileDeal, in draw one.
    void BuildLongestPile();

    /// A way to win the deal on the table from its first position.
    solver::Line WinningLine() const;
    /// Plays that way until the game is over; its animation and its dialog are still to come.
    void Win(AutoComplete answer = AutoComplete::Accept);

    /// Answers the question if it is up, and says whether the game now finishes itself.
    bool AnswerAutoComplete(AutoComplete answer);

    /// Does that many things at random, at any moment of any animation, and throws when the table is then not in order.
    /// After GrantPowerUps it uses those too.
    void PlayAtRandom(int actions, quint32 seed);

    static GameManagerSolitaire& Table() { return *GameManagerSolitaire::instance; }
    /// The cards of a place, bottom first.
    static QStringList Cards(const QString& place);
    /// Every place with its cards, and which of them are face up.
    static QString Position();
    /// What is wrong with the table at rest: there must be 52 distinct cards, in legal piles, each drawn where it lies.
    static QStringList Problems();

    /// Points of the screen: where a card shows, and where the next card put on a place would.
    static QPointF PointOnCard(const QString& card);
    static QPointF PointOnPlace(const QString& place);
    /// The part of the screen that a card covers.
    static QRectF RectOfCard(const QString& card);
    /// The path of a button of the action bar, for the way the screen is turned.
    static QString BarButton(const QString& action);

private:
    void WaitAfterAction();
    void ActAtRandom(QRandomGenerator& random);
    void InterruptAtRandom(QRandomGenerator& random);
    void PressPowerUpAtRandom(QRandomGenerator& random);

    Game& game;
    bool hasPowerUps = false;
};

} // namespace test
