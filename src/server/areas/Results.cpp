#include "server/areas/Results.h"

namespace server::results {
namespace {

/// No step pays more than 15 points, and the quickest steps, auto-complete's, come every 0.2 s.
constexpr int kMostStepsPerSecond = 5;
constexpr int kMostPointsPerSecond = 15 * kMostStepsPerSecond;
/// A win adds this divided by the seconds played.
constexpr int kWinBonus = 150'000;

void RequireRoom(Context& context, Millis since, Millis claimed) {
    Require(claimed <= context.now - since + context.settings.playTimeSlack);
}

/// Every game the player was handed out since any earlier hand-out must fit, one after another, between that moment
/// and now. Earlier intervals were judged when their last result came.
void RequireFit(Context& context, PlayerId player, Millis handedOut, Millis length) {
    Millis claimed = length;
    bool newOneJudged = false;
    for (const auto& [since, seconds] :
         context.db.Rows<Millis, int>("SELECT handed_out, seconds FROM plays WHERE player = ? AND counted_at >= ? "
                                      "ORDER BY handed_out DESC",
                                      player, context.now - context.settings.playMemory)) {
        if (since < handedOut && !std::exchange(newOneJudged, true))
            RequireRoom(context, handedOut, claimed);
        claimed += seconds * kSecond;
        if (since <= handedOut)
            RequireRoom(context, since, claimed);
    }
    if (!newOneJudged)
        RequireRoom(context, handedOut, claimed);
}

/// The earliest moment at which a game that the client dealt by itself is taken to have begun: no longer ago than
/// games are remembered, so that its time is held against every game counted since. The account's own beginning is
/// no bound, as a game played on a new device before it first reached the server counts for the account made then.
Millis EarliestLocalStart(const Context& context) {
    return context.now - context.settings.playMemory;
}

} // namespace

int MostPoints(int seconds, bool won) {
    const qint64 cardPoints = std::min<qint64>(kMostCardPoints, qint64{kMostPointsPerSecond} * (qint64{seconds} + 1));
    return static_cast<int>(cardPoints) + (won ? kWinBonus / std::max(seconds, 1) : 0);
}

int ShortestVegasSeconds(int cards, bool won, const Settings& settings) {
    const int playing = (cards + kMostStepsPerSecond - 1) / kMostStepsPerSecond;
    return won ? std::max(playing, static_cast<int>(settings.minWin / kSecond)) : playing;
}

void Admit(Context& context, PlayerId player, const Play& play) {
    const Millis length = qint64{play.seconds} * kSecond;
    Require(!play.won || length >= context.settings.minWin);
    const Millis handedOut = play.handedOut.value_or(EarliestLocalStart(context));
    RequireFit(context, player, handedOut, length);
    context.db.Run("INSERT INTO plays (player, handed_out, seconds, counted_at) VALUES (?, ?, ?, ?)", player, handedOut,
                   play.seconds, context.now);
    // A game is remembered from its arrival, so that games that could have begun long ago, such as those the client
    // dealt by itself, still hold later ones back for as long as any other.
    context.db.Run("DELETE FROM plays WHERE player = ? AND counted_at < ?", player,
                   context.now - context.settings.playMemory);
}

void RequirePossiblePoints(int points, int seconds, bool won) {
    Require(points <= MostPoints(seconds, won));
}

} // namespace server::results
