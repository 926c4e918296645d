// Someone on the game's server whom the test plays by calling scripts. Calls take no game time.
//
//     test::Player ann(game, "Ann");
//     ann.Call("FRIEND_REQUEST", {{"friendId", CUser::USERID}});
#pragma once

#include "platform/backend/Transport.h"

#include <QJsonObject>
#include <QList>

namespace test {

class Game;

class Player {
public:
    /// A new account, with that display name if one is given. It is online, and collects its pushes.
    explicit Player(Game& game, const QString& name = {}, const QString& language = "en");

    /// The game's own signed-in player, for preparing the account behind the game's back.
    static Player Self(Game& game);

    const QString& Id() const { return id; }

    /// Runs a script and gives what it returned; a refusal throws. A name that ends in "Request" or starts with
    /// "PLAYER_" is a typed request, any other an event key.
    QJsonObject Call(const QString& name, const QJsonObject& members = {}) const;
    /// The same, but a refusal is returned: {"error": {CODE: CODE}}.
    QJsonObject Try(const QString& name, QJsonObject members = {}) const;
    /// The "scriptData" of Call.
    QJsonObject Data(const QString& name, const QJsonObject& members = {}) const;

    /// Lets that much time pass on the calendar that the server goes by, without running frames: the time that one of
    /// these players spends on a game.
    static void SpendPlaying(int seconds);

    /// Every real-time frame since the one that accepted the connection.
    const QList<QJsonObject>& Frames() const { return *frames; }
    void GoOffline() { channel.reset(); }

private:
    Player(platform::Transport& server, QByteArray session) : server(&server), session(std::move(session)) {}

    /// The reply's "data".
    QJsonObject Post(const QByteArray& path, const QJsonObject& body) const;
    void Connect();

    platform::Transport* server;
    QByteArray session;
    QString id;
    std::unique_ptr<QList<QJsonObject>> frames = std::make_unique<QList<QJsonObject>>();
    std::unique_ptr<platform::Transport::Line> channel;
};

} // namespace test
