/*
 * Pairs players who want a random opponent, or falls back to a bot. Enter joins a waiting lobby
 * through Start or opens a new one; Advance, called as time passes, disbands those that waited in
 * vain. ReportMatch and ReportNoMatch then use Claim to check the lobby and end it, and start the
 * challenge. Changes to `lobbies` are queued with AfterCommit, so the list stays as it was during
 * a transaction and is untouched if that does not commit.
 */
#include "server/areas/Lobbies.h"

#include "server/areas/Challenges.h"
#include "server/areas/Players.h"

namespace server {
namespace {

constexpr int kNobodyFoundReason = 80100;

QJsonObject TeamMember(Context& context, PlayerId player, const char* team) {
    return {{"profileId", players::ProfileOf(context, player).uuid}, {"team", team}};
}

} // namespace

bool Lobbies::Lobby::Holds(PlayerId player) const {
    return std::ranges::count(members, player, &Member::player) > 0;
}

// The life runs from the opening and is not extended when a second member joins. Each link is the
// one noted on entering, so a member who reconnects does not keep the lobby alive.
bool Lobbies::Lobby::IsAlive(const Context& context) const {
    return context.now < openedAt + context.settings.lobbyLife &&
           std::ranges::all_of(members, [&](const Member& member) { return context.realtime.IsOpen(member.link); });
}

void Lobbies::Enter(Context& context, PlayerId player) {
    Require(challenges::HasRoomForMore(context, player), challenges::kMaxChallenges);
    const auto link = context.realtime.NewestLink(player);
    Require(link.has_value(), "MATCH_MAKING_ERROR");
    // Queued ahead of the new lobby below: run the other way round, it would remove that one too,
    // since it holds the same player.
    LeaveAfterCommit(context, player);

    const Member member{player, *link};
    const auto joinable = std::ranges::find_if(lobbies, [&](const Lobby& lobby) {
        // The player's earlier lobby is still in the list at this point, so Holds keeps them from
        // being matched with themselves.
        return lobby.state == State::Waiting && lobby.IsAlive(context) && !lobby.Holds(player) &&
               challenges::CouldChallenge(context, player, lobby.members.front().player);
    });
    if (joinable != lobbies.end())
        return Start(context, *joinable, member);
    context.db.AfterCommit(
        [this, lobby = Lobby{players::NewUuid(), context.now, State::Waiting, {member}}] { lobbies.push_back(lobby); });
}

void Lobbies::Start(Context& context, Lobby& lobby, const Member& newcomer) {
    // The reference outlives this call, which works because a std::list does not move its elements
    // when others are added or removed.
    context.db.AfterCommit([&lobby, newcomer] {
        lobby.state = State::Started;
        lobby.members.push_back(newcomer);
    });
    // Only the client whose opponent is in the first team reports the match.
    const PlayerId host = lobby.members.front().player;
    const QJsonArray teams{TeamMember(context, host, "tm_1"), TeamMember(context, newcomer.player, "tm_2")};
    for (const PlayerId player : {host, newcomer.player})
        PushFrame(context, player, "lobby", "STARTING",
                  {{"lobbyId", lobby.id}, {"lobby", QJsonObject{{"members", teams}}}});
}

void Lobbies::ReportMatch(Context& context, PlayerId player, const QString& lobbyId) {
    const std::vector<Member>& members = Claim(context, player, lobbyId, State::Started).members;
    // Picks the other member, whichever of the two is reporting.
    challenges::StartRandom(context, player, members[members[0].player == player ? 1 : 0].player);
}

void Lobbies::ReportNoMatch(Context& context, PlayerId player, const QString& lobbyId) {
    // A lobby can be claimed here only after Advance has disbanded it, so a client cannot skip the
    // wait to get a bot.
    Claim(context, player, lobbyId, State::Disbanded);
    // Checked again because the player may have gained challenges since entering.
    Require(challenges::HasRoomForMore(context, player), challenges::kMaxChallenges);
    std::vector<PlayerId> bots = players::Bots(context);
    // Shuffling first makes the first suitable bot a random choice among the suitable ones.
    std::ranges::shuffle(bots, context.random);
    const auto bot =
        std::ranges::find_if(bots, [&](PlayerId each) { return challenges::CouldChallenge(context, player, each); });
    Require(bot != bots.end());
    challenges::StartRandom(context, player, *bot);
}

void Lobbies::Advance(Context& context) {
    for (Lobby& lobby : lobbies) {
        const PlayerId host = lobby.members.front().player;
        if (!lobby.IsAlive(context)) {
            // Removal waits for the commit, so it does not disturb this loop over the same list.
            LeaveAfterCommit(context, host);
        } else if (lobby.state == State::Waiting && context.now >= lobby.openedAt + context.settings.lobbyWait) {
            // A disbanded lobby stays in the list until its life ends, so that ReportNoMatch can
            // still find it. Its new state also keeps the notice from being sent again.
            context.db.AfterCommit([&lobby] { lobby.state = State::Disbanded; });
            PushFrame(context, host, "lobby", "DISBANDED",
                      {{"lobbyId", lobby.id}, {"reason", QJsonObject{{"code", kNobodyFoundReason}}}});
        }
    }
}

// Only times count here, not closed links. With a wait of 10 seconds and a life of 60, a lobby is
// due 10 seconds after opening while it waits, and 60 seconds after opening once it has started or
// disbanded. No lobbies give no time.
std::optional<Millis> Lobbies::NextChange(const Settings& settings) const {
    std::optional<Millis> next;
    for (const Lobby& lobby : lobbies) {
        const Millis life = lobby.openedAt + settings.lobbyLife;
        const Millis change =
            lobby.state == State::Waiting ? std::min(lobby.openedAt + settings.lobbyWait, life) : life;
        next = std::min(next.value_or(change), change);
    }
    return next;
}

// The reference is valid only until the commit, when the lobby is removed. A second report on the
// same lobby then finds nothing and is refused, so one lobby makes one challenge.
const Lobbies::Lobby& Lobbies::Claim(Context& context, PlayerId player, const QString& lobbyId, State state) {
    const auto lobby = std::ranges::find(lobbies, lobbyId, &Lobby::id);
    Require(lobby != lobbies.end() && lobby->Holds(player) && lobby->state == state && lobby->IsAlive(context));
    LeaveAfterCommit(context, player);
    return *lobby;
}

void Lobbies::LeaveAfterCommit(Context& context, PlayerId player) {
    context.db.AfterCommit(
        [this, player] { lobbies.remove_if([&](const Lobby& lobby) { return lobby.Holds(player); }); });
}

} // namespace server
