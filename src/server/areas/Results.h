#pragma once

#include "server/Context.h"

#include <optional>

/// Whether a game's result could be true, judged by the server's own clock and never by the device's: a game fits
/// between the moment its deal, stake, day or challenge was handed out and the moment its result arrives, one person
/// plays one game at a time, the score is one that the game's rules can reach in the time claimed, and no account
/// counts more games in a day than a person plays. A result that arrives late only has more room.
namespace server::results {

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

/// The least time in which a game scores `points` before its win bonus, from the quickest moves of the game.
int ShortestSeconds(int points);

/// The time a Vegas game must at least have taken to pay `cards` of its foundation cards, since it has no clock of
/// its own.
int ShortestVegasSeconds(int cards, bool won, const Settings& settings);

/// Refuses a play that does not fit, and otherwise keeps it for judging the player's later ones.
void Admit(Context& context, PlayerId player, const Play& play);

/// Refuses points that the game could not have scored in `seconds`.
void RequirePossiblePoints(int points, int seconds, bool won);

} // namespace server::results
