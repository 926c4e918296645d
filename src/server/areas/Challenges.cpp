/*
 * Runs challenges in which two players play the same deal and the higher score wins. A row goes
 * from Unanswered to Accepted to Complete; one that is random or against a bot starts as Accepted.
 * What a player does to a challenge loads the row through LoadFor, which refuses outsiders, and
 * changes to the copy in memory are written back with Save. PostScore decides a challenge once
 * both scores are known, and ExpireOverdue decides or deletes it when its time is up. The winner
 * then fetches the prize with CollectCoins.
 */
#include "server/areas/Challenges.h"

#include "server/Realtime.h"
#include "server/areas/Deal.h"
#include "server/areas/Friends.h"
#include "server/areas/Players.h"
#include "server/areas/Results.h"
#include "server/areas/Statistics.h"
#include "server/areas/Wallet.h"

namespace server::challenges {
namespace {

constexpr char kChanged[] = ".ChallengeChangedMessage";

/// Stored in the database by number.
enum class State { Unanswered = 0, Accepted = 1, Complete = 2 };

struct Seat {
    PlayerId player = 0;
    bool started = false;
    std::optional<int> score;
};

// A copy of one row of the table. Changes to it last only through Save, which leaves out what is
// fixed at creation: the players, the deal, random, createdAt and botScore.
struct Challenge {
    QString id;
    State state = State::Unanswered;
    bool random = false;
    Deal deal;
    /// When it was made, which is when both players could see the deal.
    Millis createdAt = 0;
    /// The expiry or, once complete, the completion.
    Millis endsAt = 0;
    /// When the challenged player is a bot: what it will post once the challenger has played.
    std::optional<int> botScore;
    std::optional<PlayerId> winner;
    bool collected = false;
    Seat challenger;
    Seat challenged;

    // Gives the challenged seat to whoever is not the challenger, a stranger included, so the
    // caller must know that the player takes part; LoadFor checks it by comparing the seat's
    // player.
    Seat& SeatOf(PlayerId player) { return challenger.player == player ? challenger : challenged; }
    Seat& SeatFacing(PlayerId player) { return challenger.player == player ? challenged : challenger; }
};

std::optional<Challenge> Find(Context& context, const QString& id) {
    using Score = std::optional<int>;
    const auto row = context.db.Find<State, bool, int, int, Millis, Millis, Score, std::optional<PlayerId>, bool,
                                     PlayerId, bool, Score, PlayerId, bool, Score>(
        "SELECT state, random, level, deal, created_at, ends_at, bot_score, winner, collected, challenger, "
        "challenger_started, "
        "challenger_score, challenged, challenged_started, challenged_score FROM challenges WHERE uuid = ?",
        id);
    if (!row)
        return std::nullopt;
    Challenge found;
    found.id = id;
    // The order must be that of the SELECT list. The compiler would not notice two neighbours of
    // the same type being swapped, such as createdAt and endsAt.
    std::tie(found.state, found.random, found.deal.level, found.deal.id, found.createdAt, found.endsAt, found.botScore,
             found.winner, found.collected, found.challenger.player, found.challenger.started, found.challenger.score,
             found.challenged.player, found.challenged.started, found.challenged.score) = *row;
    return found;
}

Challenge LoadFor(Context& context, PlayerId player, const QString& id) {
    std::optional<Challenge> challenge = Find(context, id);
    Require(challenge && challenge->SeatOf(player).player == player);
    return *challenge;
}

Challenge LoadUnansweredFor(Context& context, PlayerId player, const QString& id) {
    const Challenge challenge = LoadFor(context, player, id);
    Require(challenge.state == State::Unanswered && challenge.challenged.player == player);
    return challenge;
}

void Save(Context& context, const Challenge& challenge) {
    context.db.Run("UPDATE challenges SET state = ?, ends_at = ?, winner = ?, collected = ?, challenger_started = ?, "
                   "challenger_score = ?, challenged_started = ?, challenged_score = ? WHERE uuid = ?",
                   challenge.state, challenge.endsAt, challenge.winner, challenge.collected,
                   challenge.challenger.started, challenge.challenger.score, challenge.challenged.started,
                   challenge.challenged.score, challenge.id);
}

void Delete(Context& context, const QString& id) {
    context.db.Run("DELETE FROM challenges WHERE uuid = ?", id);
}

/// The code with which such a challenge would be refused; null when nothing stands in its way.
const char* Obstacle(Context& context, PlayerId challenger, PlayerId opponent) {
    // The order decides which code is returned when several apply: if neither player has room, the
    // opponent's lack of it is reported. A block counts in either direction, and a bot as opponent
    // has no limit.
    if (friends::HasBlocked(context, challenger, opponent) || friends::HasBlocked(context, opponent, challenger))
        return kNotAllowed;
    if (!players::ProfileOf(context, opponent).botNumber && !HasRoomForMore(context, opponent))
        return "OPP_MAX_CHALLENGES";
    if (!HasRoomForMore(context, challenger))
        return kMaxChallenges;
    return IsRunningBetween(context, challenger, opponent) ? "GAME_IN_PROGRESS" : nullptr;
}

int DrawBotScore(Context& context, int level) {
    const Settings& settings = context.settings;
    // Level 1 lowers nothing. With the default drop of 150, a roll of 1000 at level 3 gives 1000 -
    // 300 = 700; the result stops at 0 when the drop exceeds the roll.
    const int drop = settings.botScoreDropPerLevel * (level - 1);
    return std::max(context.Roll(settings.botScoreMin, settings.botScoreMax) - drop, 0);
}

/// The challenge as pushes describe it.
QJsonObject Announcement(Context& context, const Challenge& challenge) {
    const players::Profile challenger = players::ProfileOf(context, challenge.challenger.player);
    const players::Profile challenged = players::ProfileOf(context, challenge.challenged.player);
    QJsonObject scriptData = challenge.deal.ToJson(context);
    scriptData["random"] = challenge.random;
    // Whole hours, rounded up: 90 minutes are sent as 2, and the default day as 24.
    scriptData["duration"] = (context.settings.challengeDuration + kHour - 1) / kHour;
    scriptData[challenger.uuid] = challenger.ToJson();
    scriptData[challenged.uuid] = challenged.ToJson();
    if (challenged.botNumber)
        scriptData["botPlayerNum"] = *challenged.botNumber;
    return {{"challenge", QJsonObject{{"challengeId", challenge.id},
                                      {"challenger", QJsonObject{{"id", challenger.uuid}}},
                                      {"challenged", QJsonArray{QJsonObject{{"id", challenged.uuid}}}},
                                      {"scriptData", scriptData}}}};
}

void PushToBoth(Context& context, const Challenge& challenge, const QString& type, const QJsonObject& members = {}) {
    PushMessage(context, challenge.challenger.player, type, members);
    PushMessage(context, challenge.challenged.player, type, members);
}

QString Create(Context& context, PlayerId challenger, PlayerId opponent, bool random) {
    if (const char* obstacle = Obstacle(context, challenger, opponent))
        throw Refusal{obstacle};
    const QString id = players::NewUuid();
    const Deal deal = Deal::Random(context);
    const bool isBot = players::ProfileOf(context, opponent).botNumber.has_value();
    // A bot does not answer and a random challenge needs no answer, so both skip Unanswered, even
    // when the one against a bot came through Issue.
    const State state = isBot || random ? State::Accepted : State::Unanswered;
    // The time runs from here, not from acceptance, so a late answer leaves less time to play. A
    // bot's score is settled now and stays in bot_score until Complete.
    context.db.Run(
        "INSERT INTO challenges (uuid, state, random, level, deal, created_at, ends_at, bot_score, challenger, "
        "challenged) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        id, state, random, deal.level, deal.id, context.now, context.now + context.settings.challengeDuration,
        isBot ? std::optional(DrawBotScore(context, deal.level)) : std::nullopt, challenger, opponent);
    friends::NoteInteraction(context, challenger, opponent);
    if (state == State::Accepted) {
        const Challenge challenge = LoadFor(context, challenger, id);
        PushToBoth(context, challenge, ".ChallengeStartedMessage", Announcement(context, challenge));
    } else {
        PushMessage(context, opponent, ".ChallengeIssuedMessage");
    }
    return id;
}

/// Decides the challenge on the scores that are in; a missing one counts 0.
void Complete(Context& context, Challenge& challenge) {
    // A bot takes its score into its seat only here. This also happens when the time ran out on a
    // challenger who started but posted nothing, whose 0 then faces the bot's score.
    if (challenge.botScore)
        challenge.challenged = {challenge.challenged.player, true, challenge.botScore};
    for (const PlayerId player : {challenge.challenger.player, challenge.challenged.player}) {
        const Seat& rival = challenge.SeatFacing(player);
        const int points = challenge.SeatOf(player).score.value_or(0);
        // Each side is judged from its own seat: with 900 against 700 the leads are 200 and -200,
        // and the first player becomes the winner. Equal scores give 0 twice, so winner stays null
        // and nobody can collect a prize.
        const int lead = points - rival.score.value_or(0);
        if (lead > 0)
            challenge.winner = player;
        statistics::AddChallenge(context, player, rival.player, lead > 0, points);
        PushMessage(context, player,
                    lead == 0  ? ".ChallengeDrawnMessage"
                    : lead > 0 ? ".ChallengeWonMessage"
                               : ".ChallengeLostMessage");
    }
    challenge.state = State::Complete;
    // Turns the expiry into the moment of completion. When ExpireOverdue runs late, the expiry is
    // the earlier of the two and is kept.
    challenge.endsAt = std::min(challenge.endsAt, context.now);
    Save(context, challenge);
}

const char* StateSeenBy(Challenge& challenge, PlayerId player) {
    if (challenge.state == State::Complete)
        return "COMPLETE";
    if (challenge.state == State::Unanswered)
        return challenge.challenger.player == player ? "ISSUED" : "RECEIVED";
    return challenge.SeatOf(player).score ? "WAITING_OPPONENT" : "PLAY";
}

QJsonObject SeatToJson(const Seat& seat, const players::Profile& profile) {
    QJsonObject json = profile.ToJson();
    json["score"] = seat.score.value_or(0);
    json["gameStarted"] = seat.started;
    return json;
}

QJsonObject ListEntry(Context& context, PlayerId player, const players::Profile& own, Challenge challenge) {
    const Seat& rival = challenge.SeatFacing(player);
    const players::Profile opponent = players::ProfileOf(context, rival.player);
    QJsonObject scriptData = challenge.deal.ToJsonWithTextId(context);
    scriptData["endDateMillis"] = challenge.endsAt;
    scriptData["coinsCollected"] = challenge.collected;
    scriptData["random"] = challenge.random;
    scriptData["botPlayerNum"] = opponent.botNumber.value_or(-1);
    scriptData[own.uuid] = SeatToJson(challenge.SeatOf(player), own);
    scriptData[opponent.uuid] = SeatToJson(rival, opponent);
    const bool isChallenger = challenge.challenger.player == player;
    // gameInProgress speaks of the two players and not of this entry alone: it is also true for a
    // completed challenge while another one runs between them.
    return {{"challengeInstanceId", challenge.id},
            {"challengerId", isChallenger ? own.uuid : opponent.uuid},
            {"challengedId", isChallenger ? opponent.uuid : own.uuid},
            {"opponentIsOnline", players::IsOnline(context, rival.player, opponent)},
            {"customState", StateSeenBy(challenge, player)},
            {"gameInProgress", challenge.state != State::Complete || IsRunningBetween(context, player, rival.player)},
            {"scriptData", scriptData}};
}

/// Prizes are limited in any 24 hours, in all and between each two people whichever of them won, so that accounts made
/// to lose cannot feed one that wins, nor two accounts take turns to win. A bot loses only to games really played, so
/// it counts towards the whole only.
void RequireRoomForPrize(Context& context, PlayerId winner, PlayerId loser) {
    const Settings& settings = context.settings;
    const Millis since = context.now - kDay;
    Require(context.db.Value<int>("SELECT count(*) FROM challenge_prizes WHERE player = ? AND paid_at > ?", winner,
                                  since) < settings.challengePrizesPerDay);
    if (players::ProfileOf(context, loser).botNumber)
        return;
    // Both directions share one limit: with the default of 3, two prizes one way and one the other
    // leave no room for a fourth.
    Require(context.db.Value<int>("SELECT count(*) FROM challenge_prizes WHERE paid_at > @since AND "
                                  "((player = @one AND opponent = @other) OR (player = @other AND opponent = @one))",
                                  since, winner, loser) < settings.challengePrizesPerPairPerDay);
}

// Looks in both directions, since either player may be the challenger. Unanswered challenges count
// as running, which DropUnanswered relies on.
std::optional<QString> RunningBetween(Context& context, PlayerId player, PlayerId other) {
    return context.db.Value<std::optional<QString>>(
        "SELECT uuid FROM challenges WHERE challenger = @one AND challenged = @other AND running = 1 UNION ALL "
        "SELECT uuid FROM challenges WHERE challenger = @other AND challenged = @one AND running = 1",
        player, other);
}

} // namespace

QString Issue(Context& context, PlayerId challenger, PlayerId opponent) {
    return Create(context, challenger, opponent, false);
}

void StartRandom(Context& context, PlayerId challenger, PlayerId opponent) {
    Create(context, challenger, opponent, true);
}

void Accept(Context& context, PlayerId player, const QString& id) {
    Challenge challenge = LoadUnansweredFor(context, player, id);
    challenge.state = State::Accepted;
    Save(context, challenge);
    PushMessage(context, challenge.challenger.player, ".ChallengeAcceptedMessage", Announcement(context, challenge));
}

void Decline(Context& context, PlayerId player, const QString& id) {
    const Challenge challenge = LoadUnansweredFor(context, player, id);
    Delete(context, id);
    PushMessage(context, challenge.challenger.player, kChanged);
}

void MarkStarted(Context& context, PlayerId player, const QString& id) {
    Challenge challenge = LoadFor(context, player, id);
    Require(challenge.state == State::Accepted);
    // Decides what happens at expiry: a challenge that someone started is completed, one that
    // nobody started is deleted.
    challenge.SeatOf(player).started = true;
    Save(context, challenge);
}

void PostScore(Context& context, PlayerId player, const QString& id, const Score& score) {
    Challenge challenge = LoadFor(context, player, id);
    Seat& seat = challenge.SeatOf(player);
    Require(challenge.state == State::Accepted && !seat.score);
    results::RequirePossiblePoints(score.points, score.seconds, score.won);
    // A game left early says how long it went on, but its points say how long it at least took.
    const int seconds = score.won ? score.seconds : std::max(score.seconds, results::ShortestSeconds(score.points));
    // A game left early that reports 10 seconds, but whose points take at least 40, is admitted as
    // 40 seconds; the statistics below still add the reported 10.
    results::Admit(context, player, {challenge.createdAt, seconds, score.won});
    // Marks the game as started even if MarkStarted was never called, so ExpireOverdue completes
    // the challenge instead of deleting it with the score.
    seat = {player, true, score.points};
    statistics::AddTime(context, player, score.seconds);
    const Seat& rival = challenge.SeatFacing(player);
    // The first of two human scores waits here without a push. Against a bot the challenger's
    // score is enough, as the bot's has been fixed since creation.
    if (!rival.score && !challenge.botScore)
        return Save(context, challenge);
    Complete(context, challenge);
    PushMessage(context, rival.player, kChanged);
}

void CollectCoins(Context& context, PlayerId player, const QString& id) {
    Challenge challenge = LoadFor(context, player, id);
    Require(challenge.winner == player && !challenge.collected);
    const PlayerId loser = challenge.SeatFacing(player).player;
    // Checked before collected is set: a prize refused for lack of room stays open and can be
    // fetched once earlier ones are a day old.
    RequireRoomForPrize(context, player, loser);
    challenge.collected = true;
    Save(context, challenge);
    context.db.Run("INSERT INTO challenge_prizes (player, opponent, paid_at) VALUES (?, ?, ?)", player, loser,
                   context.now);
    // Rows this old count towards no limit any more. The bound is the exact complement of the one
    // in RequireRoomForPrize, so no row that still counts is lost.
    context.db.Run("DELETE FROM challenge_prizes WHERE player = ? AND paid_at <= ?", player, context.now - kDay);
    wallet::AddToPiggy(context, player, context.settings.Coins("COINS_MUILTIPLAYER"));
}

void DropUnanswered(Context& context, PlayerId player, PlayerId other) {
    const auto id = RunningBetween(context, player, other);
    // An accepted challenge goes on; only one that still waits for an answer is removed, whichever
    // of the two made it.
    if (!id || LoadFor(context, player, *id).state != State::Unanswered)
        return;
    Delete(context, *id);
    PushMessage(context, other, kChanged);
}

void ExpireOverdue(Context& context) {
    for (const auto& [id] :
         context.db.Rows<QString>("SELECT uuid FROM challenges WHERE running AND ends_at <= ?", context.now)) {
        Challenge challenge = Find(context, id).value();
        // If one player posted 500 and the other nothing, it ends 500 to 0. If nobody started, the
        // row goes and the statistics are not touched; an unanswered challenge ends that way too,
        // as MarkStarted requires Accepted.
        if (challenge.challenger.started || challenge.challenged.started)
            Complete(context, challenge);
        else
            Delete(context, id);
        PushToBoth(context, challenge, kChanged);
    }
}

std::optional<Millis> FirstEnd(Context& context) {
    return context.db.Value<std::optional<Millis>>("SELECT min(ends_at) FROM challenges WHERE running");
}

bool HasRoomForMore(Context& context, PlayerId player) {
    // Counts challenges made and received, those still unanswered included. At the default limit
    // of 10, nine running leave room for one more.
    return context.db.Value<int>("SELECT count(*) FROM challenges WHERE (challenger = @player AND running = 1) "
                                 "OR (challenged = @player AND running = 1)",
                                 player) < context.settings.maxChallenges;
}

bool CouldChallenge(Context& context, PlayerId challenger, PlayerId opponent) {
    return Obstacle(context, challenger, opponent) == nullptr;
}

bool IsRunningBetween(Context& context, PlayerId player, PlayerId other) {
    return RunningBetween(context, player, other).has_value();
}

QJsonArray List(Context& context, PlayerId player, bool running, int limit, int skip) {
    const players::Profile own = players::ProfileOf(context, player);
    QJsonArray entries;
    // Wins with an uncollected prize come first, then the latest end; the id settles ties, so that
    // equal ends keep one order from page to page. IS makes a null winner compare as false, where
    // = would give null and could sort apart.
    for (const auto& [id] : context.db.Rows<QString>(
             "SELECT uuid FROM challenges "
             "WHERE (challenger = @player AND running = @running) OR (challenged = @player AND running = @running) "
             "ORDER BY winner IS @player AND NOT collected DESC, ends_at DESC, id DESC LIMIT ? OFFSET ?",
             player, running, limit, skip))
        entries.append(ListEntry(context, player, own, Find(context, id).value()));
    return entries;
}

} // namespace server::challenges
