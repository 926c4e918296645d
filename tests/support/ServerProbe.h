// Arranges and inspects a server's state from outside, by opening its database beside it, as an operator would. The
// server may be running, embedded or not. A game sees a change at its next account request.
#pragma once

#include "server/storage/Database.h"

#include <QDate>
#include <QJsonObject>

namespace test {

class ServerProbe {
public:
    struct Mail {
        QString sender;
        QString subject;
        QString body;
        QString userName;
    };

    /// Acts on the player with `userId`; by default on the first person who signed in, which is the game's own.
    explicit ServerProbe(const QString& serverDataDir, const QString& userId = {});
    /// The same for the server that is embedded in the running Game.
    static ServerProbe InGame(const QString& userId = {});

    QString UserId();
    int Coins();
    int Piggy();
    int Shuffles();
    void SetCoins(int coins);
    void SetPiggy(int coins);
    void SetShuffles(int count);

    /// What the player's game has reported for a preference such as "styleUI".
    QString Preference(const QString& name);

    /// Counts the days from `first` to `last` as won, without paying for them.
    void WinDays(QDate first, QDate last);

    /// Adds a message whose `data` reaches the client as it stands, and returns its id.
    QString AddMessage(const QJsonObject& data);
    /// The data of a message with all that the client requires.
    static QJsonObject Message(const QString& type, const QString& title, const QString& body, bool popup = false);
    bool IsRead(const QString& messageId);

    /// The mail that the player has sent, oldest first.
    QList<Mail> Outbox();

    QString BotId(int number);

    /// For everything else; the tables are in server/storage/Schema.cpp.
    server::Database db;
    /// The player's row in `players`.
    const qint64 player;
};

} // namespace test
