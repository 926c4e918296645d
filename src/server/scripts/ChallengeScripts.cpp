/*
 * Turns requests about one-against-one challenges and matchmaking into calls on the challenges
 * area and the lobbies. Listing and issuing answer with data; the other handlers change something
 * and reply with nothing. A random match takes two requests: FindMatch enters the lobby, and
 * ReportLobby later passes on how the search ended.
 */
#include "server/areas/Challenges.h"
#include "server/areas/Lobbies.h"
#include "server/areas/Players.h"
#include "server/scripts/Scripts.h"

namespace server {
namespace {

Reply List(Context& context, PlayerId player, const Input& input) {
    // Two states are accepted, so one flag is enough: RUNNING gives true and COMPLETE false.
    const bool running = input.OneOf("state", {"RUNNING", "COMPLETE"}) == "RUNNING";
    return {{{"challengeInstances",
              challenges::List(context, player, running, PageSize(context, input), input.Number("skip"))}}};
}

Reply Issue(Context& context, PlayerId player, const Input& input) {
    const PlayerId opponent = players::NamedOther(context, player, input.Text("idOpponent"));
    return {{{"challengeInstanceId", challenges::Issue(context, player, opponent)}}};
}

// The area function is a template argument, so accepting, declining and collecting coins share
// this body while each still yields a plain function for the table. It suits any action that needs
// just the player and a challenge id.
template <auto action>
Reply OnChallenge(Context& context, PlayerId player, const Input& input) {
    action(context, player, input.Text("challengeInstanceId"));
    return {};
}

// Kept apart from OnChallenge because this request carries the id as challengeId, not
// challengeInstanceId.
Reply MarkStarted(Context& context, PlayerId player, const Input& input) {
    challenges::MarkStarted(context, player, input.Text("challengeId"));
    return {};
}

Reply PostScore(Context& context, PlayerId player, const Input& input) {
    // Called for its check alone, since the result is dropped: the one accepted event key is
    // CHALLENGE_SCORE.
    input.OneOf("eventKey", {"CHALLENGE_SCORE"});
    challenges::PostScore(context, player, input.Text("challengeInstanceId"),
                          {input.Number("POINTS"), input.Number("TIME_MATCH"), input.FlagText("COMPLETE")});
    return {};
}

// The reply is empty and so names no opponent. As above, matchShortCode is read only to be
// checked.
Reply FindMatch(Context& context, PlayerId player, const Input& input) {
    input.OneOf("matchShortCode", {"RANDOM_1VS1"});
    context.lobbies.Enter(context, player);
    return {};
}

/// The opponent comes from the lobby, whatever the request says.
Reply ReportLobby(Context& context, PlayerId player, const Input& input) {
    const QString lobbyId = input.Text("lobbyId");
    // The type chooses between the two reports, and both get the player along with the lobby id.
    if (input.OneOf("type", {"MatchFound", "MatchNotFound"}) == "MatchFound")
        context.lobbies.ReportMatch(context, player, lobbyId);
    else
        context.lobbies.ReportNoMatch(context, player, lobbyId);
    return {};
}

} // namespace

ScriptTable ChallengeScripts() {
    return {
        {"events/GET_CHALLENGES_LIST", List},
        {"events/CREATE_CHALLENGE_EVENT_1VS1", Issue},
        {"events/GAME_STARTED", MarkStarted},
        {"events/COLLECT_CHALL_COINS", OnChallenge<challenges::CollectCoins>},
        {"events/MatchEventHandler", ReportLobby},
        {"ootb/AcceptChallengeRequest", OnChallenge<challenges::Accept>},
        {"ootb/DeclineChallengeRequest", OnChallenge<challenges::Decline>},
        {"ootb/LogChallengeEventRequest", PostScore},
        {"ootb/MatchmakingRequest", FindMatch},
    };
}

} // namespace server
