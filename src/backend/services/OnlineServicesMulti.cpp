/*
 * Runs the multiplayer requests: listing challenges, finding a random opponent, challenging a
 * player, answering a challenge and reporting a started game. Apart from that last report, each
 * request is refused with ERROR_CONNECT while offline, and otherwise its reply is turned into
 * either a success event or an error event. Challenge lists pass through ParseChallenge, which
 * fills gaps with defaults so that an incomplete record still gives a usable DataChallenge. Error
 * codes from the server are translated to the ERROR_ constants before they reach subscribers.
 */
#include "backend/services/OnlineServicesMulti.h"

#include "backend/connection/OnlineManager.h"
#include "backend/services/ServiceRequest.h"
#include "foundation/CUser.h"

namespace {

using Multi = OnlineServicesMulti;

// Keeps the two spellings of the request type equal at compile time. The string_view makes this
// compare the text, where two plain pointers would compare addresses.
static_assert(std::string_view(BackendComponents::MatchmakingRequest::kType) ==
              Multi::SHORTCODE_AWS_MATCH_MAKING_REQUEST);

// Sent with each successful matchmaking; it is not read from the reply.
constexpr auto kMatchTicket = "00000:LOBBY_TYPE:00";

// The deal of a challenge that names none.
constexpr int kDefaultLevel = 4;
constexpr auto kDefaultDealId = "168";
// Cards are joined by "|", each a suit word followed by its number.
constexpr auto kDefaultDeal =
    "quadri3|fiori3|fiori8|picche8|fiori5|cuori5|picche3|cuori10|quadri9|quadri5|cuori11|cuori8|picche2|quadri12|"
    "fiori10|picche10|quadri1|fiori6|picche9|fiori2|picche5|fiori4|picche7|quadri2|fiori1|fiori9|quadri13|picche1|"
    "fiori7|cuori12|cuori3|fiori11|picche6|quadri6|quadri11|picche12|quadri7|cuori2|picche13|cuori13|picche11|cuori7|"
    "cuori6|fiori12|cuori4|quadri4|cuori1|cuori9|picche4|fiori13|quadri8|quadri10";

constexpr KnownError kMatchmakingErrors[] = {{"MAX_CHALLENGES", Multi::ERROR_MAX_CHALLENGES},
                                             {"MATCH_MAKING_ERROR", Multi::ERROR_MATCH_MAKING}};

/// Here the codes are whole member names, since one of them contains another.
QString ChallengeError(const LogEventResponse& response) {
    constexpr KnownError kErrors[] = {{"OPP_MAX_CHALLENGES", Multi::ERROR_OPP_MAX_CHALLENGES},
                                      {"MAX_CHALLENGES", Multi::ERROR_MAX_CHALLENGES},
                                      {"GAME_IN_PROGRESS", Multi::ERROR_GAME_IN_PROGRESS},
                                      {BackendComponents::kNoReplyCode, Multi::ERROR_CONNECT}};
    // The first code present decides. A reply with just OPP_MAX_CHALLENGES stops at the first row;
    // a search for the text MAX_CHALLENGES would have matched it too, and blamed the player's own
    // limit.
    for (const auto& [code, error] : kErrors) {
        if (ErrorsOf(response).ContainsKey(code))
            return error;
    }
    // Also the result for a reply that has no error but lacks the challenge id, see
    // CreateChallengeVs_Player.
    return Multi::ERROR_INTERNAL;
}

// Returns the side that is not the signed-in player. With challengedId "A", challengerId "B" and
// USERID "A", the first is skipped and "B" is returned. Without "scriptData", or without another
// id, the result is empty.
QString OpponentId(const CswData& challenge) {
    if (!challenge.ContainsKey("scriptData"))
        return {};
    for (const char* side : {"challengedId", "challengerId"}) {
        if (const QString id = challenge.StringOr(side, {}); !id.isEmpty() && id != CUser::USERID)
            return id;
    }
    return {};
}

// The match keeps one object per player under that player's id, so the opponent's id has to be
// found before their score and name can be read.
DataChallenge ParseChallenge(const CswData& challenge) {
    const QString opponentId = OpponentId(challenge);
    const CswData match = challenge.ObjectOrEmpty("scriptData");
    const CswData player = match.ObjectOrEmpty(CUser::USERID);
    const CswData opponent = match.ObjectOrEmpty(opponentId);

    // The arguments are positional, and neighbours share types: swapping the two scores would
    // still compile. A match that does not mention "coinsCollected" counts as collected, so no
    // coins are offered on a gap in the data.
    DataChallenge data(challenge.StringOr("challengeInstanceId", {}), match.LongOr("endDateMillis", 0),
                       challenge.BooleanOr("gameInProgress", false), match.BooleanOr("coinsCollected", true),
                       match.BooleanOr("random", true), challenge.StringOr("customState", {}), player.IntOr("score", 0),
                       opponent.IntOr("score", 0), player.BooleanOr("gameStarted", false));
    data.SetDataOpponent(opponentId, opponent.StringOr("displayName", "USER_1"), opponent.StringOr("country", "PT"),
                         opponent.StringOr("avatar", "newAvatar_01"), challenge.BooleanOr("opponentIsOnline", false),
                         match.IntOr("botPlayerNum", -1));
    // Each default applies on its own: a match that names its cards but no level gets its own
    // cards with level 4.
    data.SetDataSequenceCards(match.StringOr("cards", kDefaultDeal), match.IntOr("level", kDefaultLevel),
                              match.StringOr("id", kDefaultDealId));
    return data;
}

} // namespace

void OnlineServicesMulti::Get_Challenge_List(const QString& state, int limit, int skip) {
    if (!CS::Online())
        return OnError(ERROR_CONNECT);
    TimedEvent(SHORTCODE_GET_CHALLENGES_LIST)
        .SetEventAttribute("state", state)
        .SetEventAttribute("limit", limit)
        .SetEventAttribute("skip", skip)
        .SendOrFail(this, [state](const LogEventResponse& response) {
            if (response.HasErrors())
                return OnError(ERROR_CONNECT);
            const CswData scriptData = ScriptDataOf(response);
            // A reply without the list is an error of its own, and is not passed on as a player
            // without challenges.
            if (!scriptData.GetDataList("challengeInstances"))
                return OnError(ERROR_INTERNAL);
            OnSuccessGetChallengeList(GetListDataChallenge(scriptData.GetCswDataList("challengeInstances")), state);
        });
}

QList<DataChallenge> OnlineServicesMulti::GetListDataChallenge(const QList<CswData>& listData) {
    QList<DataChallenge> challenges;
    // Gives one entry per record, in the server's order.
    std::ranges::transform(listData, std::back_inserter(challenges), ParseChallenge);
    return challenges;
}

void OnlineServicesMulti::MatchMakingRequest(const QString& matchShortCode) {
    // Matchmaking has its own error event, so these failures do not reach subscribers of OnError.
    if (!CS::Online())
        return OnErrorMatchMaking(ERROR_CONNECT);
    BackendComponents::MatchmakingRequest()
        .SetMatchShortCode(matchShortCode)
        .SetSkill(1)
        .SetMaxResponseTimeInMillis(Constants::TIMEOUT_REQUEST)
        .SendOrFail(this, [](const BackendTypedResponse& response) {
            if (response.HasErrors())
                OnErrorMatchMaking(ErrorIn(response, kMatchmakingErrors, ERROR_CONNECT));
            else
                OnSuccessRandomMatchMaking(kMatchTicket);
        });
}

void OnlineServicesMulti::CreateChallengeVs_Player(const QString& idOpponent, int botPlayerNum) {
    if (!CS::Online())
        return OnErrorChallengePlayer(ERROR_CONNECT);
    TimedEvent(SHORTCODE_CREATE_CHALLENGE_EVENT_1VS1)
        .SetEventAttribute("idOpponent", idOpponent)
        .SetEventAttribute("botPlayerNum", botPlayerNum)
        .SetEventAttribute("autoAccept", botPlayerNum > 0 ? 1 : 0)
        .SendOrFail(this, [](const LogEventResponse& response) {
            const CswData scriptData = ScriptDataOf(response);
            // Without an id the challenge cannot be opened, so such a reply counts as a failure
            // even when it lists no errors.
            if (response.HasErrors() || !scriptData.ContainsKey("challengeInstanceId"))
                OnErrorChallengePlayer(ChallengeError(response));
            else
                OnSuccessChallengePlayer(scriptData.StringOr("challengeInstanceId", {}));
        });
}

// Accepting and declining differ in the request type and the success event, and share the failure
// event. The event is captured by reference until the reply, so it must outlive the request; the
// id is copied, as the caller's string may be gone by then.
template <class Request>
void OnlineServicesMulti::AnswerChallenge(const QString& challengeId, engine::Event<const QString&>& onSuccess) {
    if (!CS::Online())
        return OnFailAcceptDeclineChallenge(ERROR_CONNECT);
    Request()
        .SetChallengeInstanceId(challengeId)
        .SetMaxResponseTimeInMillis(Constants::TIMEOUT_REQUEST)
        .SendOrFail(this, [challengeId, &onSuccess](const BackendTypedResponse& response) {
            // Silence from the server is reported as a connection problem, any other error as an
            // internal one.
            constexpr KnownError kErrors[] = {{BackendComponents::kNoReplyCode, ERROR_CONNECT}};
            if (response.HasErrors())
                OnFailAcceptDeclineChallenge(ErrorIn(response, kErrors, ERROR_INTERNAL));
            else
                onSuccess(challengeId);
        });
}

void OnlineServicesMulti::AcceptChallenge(const QString& challengeId) {
    AnswerChallenge<CswAcceptChallengeRequest>(challengeId, OnSuccessAcceptChallenge);
}

void OnlineServicesMulti::DeclineChallenge(const QString& challengeId) {
    AnswerChallenge<CswDeclineChallengeRequest>(challengeId, OnSuccessDeclineChallenge);
}

void OnlineServicesMulti::GameStarted(const QString& idChallenge) {
    // Durable and without an online check, so that a start made offline can still be reported
    // later through the queue.
    TimedEvent(SHORTCODE_GAME_STARTED).SetEventAttribute("challengeId", idChallenge).SetDurable(true).Send();
    OnlineManager::AfterDurableSend();
}
