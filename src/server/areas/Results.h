#pragma once

#include "deals/Deal.h"
#include "server/Context.h"

#include <optional>

/// Whether a game's result could be true, judged by the server's own clock and never by the device's: a game fits
/// between the moment its deal, stake, day or challenge was handed out and the moment its result arrives, one person
/// plays one game at a time, and the score is one that the game's rules can reach in the time claimed. A result that
/// arrives late only has more room.
namespace server::results {

// The game's scoring. Every card reaches a foundation once more than it leaves one (10 points); every card dealt to
// the stock leaves the waste once more than it goes back (5 points: to a pile, or 15 instead of 10 on a foundation);
// every card dealt face down is turned up once more than it is turned back (5 points). Taking back a move costs what
// it paid and 2 more, a shuffle keeps the number of cards in the stock and face down, and points never fall below 0,
// so no way of playing scores more than this before the win bonus.
inline constexpr int kStockCards = 24;
inline constexpr int kFaceDownCards = 21;
inline constexpr int kMostCardPoints = deals::kDeckSize * 10 + kStockCards * 5 + kFaceDownCards * 5;

/// What a result says about its game.
struct Play {
    /// When the server handed out what was played; absent for a deal that the client chose by itself, which is held
    /// to the earliest moment that it can have begun.
    std::optional<Millis> handedOut;
    /// How long the game took.
    int seconds = 0;
    bool won = false;
};

/// The highest score that a game of that length can report: the cards' points, and for a win the time bonus.
int MostPoints(int seconds, bool won);

/// The time a Vegas game must at least have taken to pay `cards` of its foundation cards, since it has no clock of
/// its own.
int ShortestVegasSeconds(int cards, bool won, const Settings& settings);

/// Refuses a play that does not fit, and otherwise keeps it for judging the player's later ones.
void Admit(Context& context, PlayerId player, const Play& play);

/// Refuses points that the game could not have scored in `seconds`.
void RequirePossiblePoints(int points, int seconds, bool won);

} // namespace server::results
