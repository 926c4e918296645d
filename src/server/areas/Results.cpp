#include "server/areas/Results.h"

#include "deals/Scoring.h"

namespace server::results {
namespace {

using namespace deals::scoring;

constexpr int kMostPointsPerSecond = kMostPointsOfAMove * kMostMovesPerSecond;

/// Every game handed out since any moment at which the player was handed one must fit, one after another, between
/// that moment and now. Only the moments at or before the new game's hand-out start a span that holds it; the later
/// ones were judged when their last game came. The slack is room for the clocks of this one arrival: no more than
/// the new game's own length, so that games shorter than it cannot pass for one another's delays.
void RequireFit(Context& context, PlayerId player, Millis handedOut, Millis length) {
    const Millis slack = std::min(context.settings.playTimeSlack, length);
    Millis played = 0;
    for (const auto& [since, seconds] : context.db.Rows<Millis, Millis>(
             "SELECT handed_out, seconds * ? FROM plays WHERE player = ? AND counted_at >= ? "
             "UNION ALL SELECT ?, ? ORDER BY 1 DESC",
             kSecond, player, context.now - context.settings.playMemory, handedOut, length)) {
        played += seconds;
        if (since <= handedOut)
            Require(played <= context.now - since + slack);
    }
}

/// No account counts more games than a person plays in any 24 hours.
void RequireRoomInTheDay(Context& context, PlayerId player) {
    Require(context.db.Value<int>("SELECT count(*) FROM plays WHERE player = ? AND counted_at > ?", player,
                                  context.now - kDay) < context.settings.paidGamesPerDay);
}

/// The earliest moment at which a game that the client dealt by itself is taken to have begun: no longer ago than
/// games are remembered, so that its time is held against every game counted since, and no earlier than a short head
/// start before its account began, as a new device may play a while before it first reaches the server.
Millis EarliestLocalStart(Context& context, PlayerId player) {
    const auto createdAt = context.db.Value<Millis>("SELECT created_at FROM players WHERE id = ?", player);
    return std::max(context.now - context.settings.playMemory, createdAt - context.settings.offlineHeadStart);
}

/// Games are kept for fitting later ones for `playMemory`, and for counting the day's games for a day.
void ForgetOldPlays(Context& context, PlayerId player) {
    context.db.Run("DELETE FROM plays WHERE player = ? AND counted_at < ?", player,
                   context.now - std::max(context.settings.playMemory, kDay));
}

} // namespace

int MostPoints(int seconds, bool won) {
    // The clock counts whole seconds, so a game of t seconds may have lasted nearly t + 1.
    const qint64 cardPoints = std::min<qint64>(kMostCardPoints, qint64{kMostPointsPerSecond} * (qint64{seconds} + 1));
    return static_cast<int>(cardPoints) + (won ? WinBonus(seconds) : 0);
}

int ShortestSeconds(int points) {
    return (std::max(points, 0) + kMostPointsPerSecond - 1) / kMostPointsPerSecond;
}

int ShortestVegasSeconds(int cards, bool won, const Settings& settings) {
    const int playing = (cards + kMostMovesPerSecond - 1) / kMostMovesPerSecond;
    return won ? std::max(playing, static_cast<int>(settings.minWin / kSecond)) : playing;
}

void Admit(Context& context, PlayerId player, const Play& play) {
    const Millis length = qint64{play.seconds} * kSecond;
    Require(!play.won || length >= context.settings.minWin);
    RequireRoomInTheDay(context, player);
    const Millis handedOut = play.handedOut.value_or(EarliestLocalStart(context, player));
    RequireFit(context, player, handedOut, length);
    // A game is remembered from its arrival, so that games that could have begun long ago, such as those the client
    // dealt by itself, still hold later ones back for as long as any other.
    context.db.Run("INSERT INTO plays (player, handed_out, seconds, counted_at) VALUES (?, ?, ?, ?)", player, handedOut,
                   play.seconds, context.now);
    ForgetOldPlays(context, player);
}

void RequirePossiblePoints(int points, int seconds, bool won) {
    Require(points <= MostPoints(seconds, won));
}

} // namespace server::results
