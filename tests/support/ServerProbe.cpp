/*
 * Reads and writes the server's tables with plain SQL, mostly for one player, whose row the
 * constructor looks up once and whose id the statements then bind. IsRead and BotId go by the key
 * they are given instead. No reading is kept, so each getter tells what the database holds at the
 * moment of the call.
 */
#include "support/ServerProbe.h"

#include "engine/Files.h"
#include "server/storage/Schema.h"

#include <QDir>
#include <QJsonDocument>

#include <stdexcept>

namespace test {

ServerProbe::ServerProbe(const QString& serverDataDir, const QString& userId)
    : db(QDir(serverDataDir).filePath(server::kDatabaseFileName)),
      player(db.Value<qint64>("SELECT min(id) FROM players WHERE bot_number IS NULL AND ? IN ('', uuid)", userId)) {
    if (player == 0)
        throw std::runtime_error("the player has not signed in to the server yet");
}

ServerProbe ServerProbe::InGame(const QString& userId) {
    return ServerProbe(engine::DataPath("server"), userId);
}

QString ServerProbe::UserId() {
    return db.Value<QString>("SELECT uuid FROM players WHERE id = ?", player);
}

int ServerProbe::Coins() {
    return db.Value<int>("SELECT coins FROM players WHERE id = ?", player);
}

int ServerProbe::Piggy() {
    return db.Value<int>("SELECT piggy FROM players WHERE id = ?", player);
}

int ServerProbe::Shuffles() {
    return db.Value<int>("SELECT shuffles FROM players WHERE id = ?", player);
}

void ServerProbe::SetCoins(int coins) {
    db.Run("UPDATE players SET coins = ? WHERE id = ?", coins, player);
}

void ServerProbe::SetPiggy(int coins) {
    db.Run("UPDATE players SET piggy = ? WHERE id = ?", coins, player);
}

void ServerProbe::SetShuffles(int count) {
    db.Run("UPDATE players SET shuffles = ? WHERE id = ?", count, player);
}

QString ServerProbe::Preference(const QString& name) {
    return db.Value<QString>("SELECT value FROM preferences WHERE player = ? AND name = ?", player, name);
}

void ServerProbe::WinDays(QDate first, QDate last) {
    // Both ends count, and a `first` after `last` does nothing. REPLACE allows a day that already
    // has a row to be marked again.
    for (qint64 day = first.toJulianDay(); day <= last.toJulianDay(); ++day)
        db.Run("REPLACE INTO dealt_days (player, day, won) VALUES (?, ?, 1)", player, day);
}

QString ServerProbe::AddMessage(const QJsonObject& data) {
    // Raising the shared counter and reading it back in one statement keeps two writers from
    // drawing the same stamp for their messages.
    const auto stamp = db.Value<qint64>("UPDATE state SET stamp = stamp + 1 RETURNING stamp");
    return db.Value<QString>("INSERT INTO messages (player, stamp, data) VALUES (?, ?, ?) RETURNING id", player, stamp,
                             QString(QJsonDocument(data).toJson()));
}

QJsonObject ServerProbe::Message(const QString& type, const QString& title, const QString& body, bool popup) {
    // `popup` and `inbox` are opposites, so a message is one or the other, never both.
    return {{"type", type},    {"popup", popup},
            {"inbox", !popup}, {"android", true},
            {"ios", true},     {"localData", QJsonObject{{"title", title}, {"body", body}, {"buttText", "OK"}}}};
}

bool ServerProbe::IsRead(const QString& messageId) {
    return db.Value<bool>("SELECT is_read FROM messages WHERE id = ?", messageId.toLongLong());
}

QList<ServerProbe::Mail> ServerProbe::Outbox() {
    QList<Mail> mails;
    for (const auto& [sender, subject, body, userName] : db.Rows<QString, QString, QString, QString>(
             "SELECT sender, subject, body, user_name FROM outbox WHERE player = ? ORDER BY id", player))
        mails.append({sender, subject, body, userName});
    return mails;
}

QString ServerProbe::BotId(int number) {
    return db.Value<QString>("SELECT uuid FROM players WHERE bot_number = ?", number);
}

} // namespace test
