// One-against-one challenges and matchmaking. Each operation but GameStarted ends in exactly one of the static events,
// also when the server cannot be reached; while the player is offline it does so before it returns.
#pragma once

#include "backend/Fwd.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "foundation/records/DataChallenge.h"

class OnlineServicesMulti : public engine::Object {
public:
    static inline engine::Ref<OnlineServicesMulti> instance;

    static constexpr auto SHORTCODE_GET_CHALLENGES_LIST = "GET_CHALLENGES_LIST";
    static constexpr auto SHORTCODE_AWS_MATCH_MAKING_REQUEST = "MatchmakingRequest";
    static constexpr auto SHORTCODE_CREATE_CHALLENGE_EVENT_1VS1 = "CREATE_CHALLENGE_EVENT_1VS1";
    static constexpr auto SHORTCODE_GAME_STARTED = "GAME_STARTED";
    static constexpr auto SHORTCODE_MATCH_EVENT_HANDLER = "MatchEventHandler";
    static constexpr auto SHORTCODE_MATCH_NOT_FOUND = "MatchNotFound";

    // What the error events carry.
    static constexpr auto ERROR_CONNECT = "errorConnect";
    static constexpr auto ERROR_INTERNAL = "INTERNAL ERROR";
    static constexpr auto ERROR_MAX_CHALLENGES = "errorNaxChallenges";
    static constexpr auto ERROR_MATCH_MAKING = "errorMatchMaking";
    static constexpr auto ERROR_GAME_IN_PROGRESS = "GAME_IN_PROGRESS";
    static constexpr auto ERROR_OPP_MAX_CHALLENGES = "OPP_MAX_CHALLENGES";

    // The two lists of challenges.
    static constexpr auto RUNNING = "RUNNING";
    static constexpr auto COMPLETE = "COMPLETE";

    void Get_Challenge_List(const QString& state, int limit, int skip);
    /// (the list, the state that was asked for)
    static inline engine::Event<const QList<DataChallenge>&, const QString&> OnSuccessGetChallengeList;
    static inline engine::Event<const QString&> OnError;

    /// Success only says that the search has begun: the opponent is announced on the real-time channel.
    void MatchMakingRequest(const QString& matchShortCode);
    static inline engine::Event<const QString&> OnSuccessRandomMatchMaking;
    static inline engine::Event<const QString&> OnErrorMatchMaking;

    /// `botPlayerNum` is -1 for a person.
    void CreateChallengeVs_Player(const QString& idOpponent, int botPlayerNum);
    /// Carries the new challenge's id.
    static inline engine::Event<const QString&> OnSuccessChallengePlayer;
    static inline engine::Event<const QString&> OnErrorChallengePlayer;

    void AcceptChallenge(const QString& challengeId);
    void DeclineChallenge(const QString& challengeId);
    // These two carry the challenge's id.
    static inline engine::Event<const QString&> OnSuccessAcceptChallenge;
    static inline engine::Event<const QString&> OnSuccessDeclineChallenge;
    static inline engine::Event<const QString&> OnFailAcceptDeclineChallenge;

    /// Tells the server that the player's one try has begun.
    void GameStarted(const QString& idChallenge);

    static QList<DataChallenge> GetListDataChallenge(const QList<CswData>& listData);

private:
    void Awake() override { engine::BecomeInstance(instance, this); }

    template <class Request>
    void AnswerChallenge(const QString& challengeId, engine::Event<const QString&>& onSuccess);
};
