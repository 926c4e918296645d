// A player without a game: speaks the server's protocol directly, to test the server or to be somebody's opponent.
#pragma once

#include "server/Server.h"

#include <QJsonArray>
#include <QJsonObject>

namespace test {

/// Any way to reach a server.
using ServerDoor = std::function<server::Response(const server::Request&)>;

struct ServerAnswer {
    int status;
    QJsonObject body;
};

ServerAnswer PostJson(const ServerDoor& door, const QByteArray& path, const QJsonObject& body,
                      const QByteArray& sessionToken = {});

/// A script's name is "ootb/<Type>", or just the key of an event.
class ServerPlayer {
public:
    /// Signs in as this device, making its account the first time.
    ServerPlayer(ServerDoor door, const QString& device, const QJsonObject& scriptData = {});

    /// The whole response, refused or not. Throws unless the status is 200.
    QJsonObject Call(const QByteArray& script, const QJsonObject& members = {}) const;
    /// The response's scriptData. Throws when the script refuses.
    QJsonObject Do(const QByteArray& script, const QJsonObject& members = {}) const;
    /// The code with which the script refuses; empty when it succeeds.
    QString Refusal(const QByteArray& script, const QJsonObject& members = {}) const;

    /// The account details with the inbox, and scriptData's members moved up beside the others.
    QJsonObject Account() const;
    int Coins() const { return Account()["currency1"].toInt(); }
    int Piggy() const { return Account()["currency2"].toInt(); }
    void Rename(const QString& name) const;

    /// How long a won game lasts that scores `points`: 100 s, or less where the time bonus has to make up more.
    static int WinSeconds(int points);

    /// Asks for a deal, and returns the SCORE request that would win it after WinSeconds.
    QJsonObject DealSingle(int points = 1000, const QString& drawMode = "1") const;
    /// The SCORE request that wins `deal`, a reply to SEND_SEQUENCE_TO_CLIENT.
    static QJsonObject WinningScore(const QJsonObject& deal, int points, const QString& drawMode);
    /// Deals, plays and wins.
    void WinSingle(int points = 1000, const QString& drawMode = "1") const;

    void Befriend(const ServerPlayer& other) const;
    /// Returns the challenge's id.
    QString Challenge(const QString& opponentId) const;
    void Accept(const QString& challengeId) const;
    /// A won game's score, which takes WinSeconds.
    static QJsonObject ChallengeScore(const QString& challengeId, int points);
    /// Plays and posts the score.
    void PostScore(const QString& challengeId, int points) const;
    /// `state` is "RUNNING" or "COMPLETE".
    QJsonArray Challenges(const QString& state = "RUNNING") const;

    /// The first frame of this player's real-time connection.
    QByteArray Greeting() const;

    ServerDoor door;
    /// Lets that many seconds pass while the player plays a game; by default none do.
    std::function<void(int seconds)> play = [](int) {};
    QJsonObject signIn;
    QString id;
    QByteArray sessionToken;
};

} // namespace test
