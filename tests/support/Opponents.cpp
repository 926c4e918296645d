/*
 * Brings other players into the state a test needs by sending their requests directly, without a
 * screen. The helpers build on each other: FinishMatch starts with StartMatch, which starts with
 * Challenge. The id the server gives the challenge ties the later requests to it.
 */
#include "support/Opponents.h"

#include "support/ServerPlayer.h"

namespace test {

Player Person(Game& game, const QString& name, const QString& avatar, const QString& country) {
    Player person(game, name);
    person.Call("ChangeUserDetailsRequest",
                {{"scriptData", QJsonObject{{"avatar", avatar}, {"changeCountry", country}}}});
    return person;
}

void AskFriendship(const Player& sender, const QString& recipientId) {
    sender.Call("FRIEND_REQUEST", {{"friendId", recipientId}});
}

// The confirmation names the sender, so the request has to be made first.
void Befriend(const Player& one, const Player& other) {
    AskFriendship(one, other.Id());
    other.Call("CONFIRM_FRIEND_REQUEST", {{"friendId", one.Id()}});
}

// The opponent has not accepted yet; StartMatch adds that.
QString Challenge(const Player& challenger, const QString& opponentId) {
    return challenger.Data("CREATE_CHALLENGE_EVENT_1VS1", {{"idOpponent", opponentId}})["challengeInstanceId"]
        .toString();
}

QString StartMatch(const Player& challenger, const Player& opponent) {
    const QString id = Challenge(challenger, opponent.Id());
    opponent.Call("AcceptChallengeRequest", {{"challengeInstanceId", id}});
    return id;
}

// The challenger's score goes in first, then the opponent's.
QString FinishMatch(const Player& challenger, int points, const Player& opponent, int opponentPoints) {
    const QString id = StartMatch(challenger, opponent);
    PostScore(challenger, id, points);
    PostScore(opponent, id, opponentPoints);
    return id;
}

void PostScore(const Player& player, const QString& challengeId, int points) {
    const QJsonObject score = ServerPlayer::ChallengeScore(challengeId, points);
    // SpendPlaying is given the very TIME_MATCH that the score states, before the score is sent.
    Player::SpendPlaying(score["TIME_MATCH"].toInt());
    player.Call("LogChallengeEventRequest", score);
}

} // namespace test
