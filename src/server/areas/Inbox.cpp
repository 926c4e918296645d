/*
 * Keeps each player's inbox in the messages table and files the mail that players write. Send adds
 * a row to one inbox, while Announce writes a single row to announcements, which Messages copies
 * into a player's inbox when it is next read. Rows hold compact JSON with a type, and Worded adds
 * title and body on reading. Both kinds take their stamps from context.NextStamp, and copies keep
 * theirs, so sorting by stamp puts them in one sequence.
 */
#include "server/areas/Inbox.h"

#include "server/areas/Players.h"
#include "server/areas/Texts.h"

#include <QJsonDocument>

namespace server::inbox {
namespace {

struct Template {
    const char* type;
    bool isPopup;
    const texts::Text& title;
    const texts::Text& body;
};

const Template kTemplates[] = {
    {kWelcome, false, texts::kWelcomeTitle, texts::kWelcomeBody},
    {kRateUs, true, texts::kRatingQuestion, texts::kRatingThanks},
    {kWeekWon, true, texts::kWinnerTitle, texts::kWinnerBody},
    {kWeekChampions, false, texts::kChampionsTitle, texts::kChampionsBody},
};

QString Stored(const char* type, QJsonObject data) {
    data["type"] = type;
    return QJsonDocument(data).toJson(QJsonDocument::Compact);
}

/// Completes a stored message from its type's template. One that was stored with its texts is sent as it stands.
QJsonObject Worded(const QString& stored, const QString& language) {
    QJsonObject data = QJsonDocument::fromJson(stored.toUtf8()).object();
    const QString type = data.value("type").toString();
    const auto wording = std::ranges::find(kTemplates, type, &Template::type);
    // A type with no entry in kTemplates is also returned unchanged, without the popup and inbox
    // flags.
    if (data.contains("localData") || wording == std::end(kTemplates))
        return data;
    data["analyticsCode"] = type;
    data["popup"] = wording->isPopup;
    data["inbox"] = !wording->isPopup;
    data["android"] = true;
    data["ios"] = true;
    data["localData"] = QJsonObject{{"title", wording->title.In(language)},
                                    {"body", wording->body.In(language)},
                                    {"buttText", texts::kOk.In(language)}};
    return data;
}

void CopyAnnouncements(Context& context, PlayerId player) {
    const int copied = context.db.Run("INSERT INTO messages (player, stamp, data) SELECT id, stamp, data "
                                      "FROM players, announcements WHERE id = ? AND stamp > last_announcement",
                                      player);
    // When nothing was copied, no announcement is newer than the player's marker, so it can stay
    // where it is and the read costs no write.
    if (copied > 0)
        context.db.Run("UPDATE players SET last_announcement = (SELECT stamp FROM state) WHERE id = ?", player);
}

void DropOldest(Context& context, PlayerId player) {
    // SQLite takes OFFSET only after a LIMIT, and -1 means no limit. With an inboxSize of 50 and
    // 53 messages, the newest 50 are skipped and the other 3 deleted.
    context.db.Run("DELETE FROM messages WHERE id IN "
                   "(SELECT id FROM messages WHERE player = ? ORDER BY stamp DESC LIMIT -1 OFFSET ?)",
                   player, context.settings.inboxSize);
}

} // namespace

void Send(Context& context, PlayerId player, const char* type) {
    context.db.Run("INSERT INTO messages (player, stamp, data) VALUES (?, ?, ?)", player, context.NextStamp(),
                   Stored(type, {}));
}

void Announce(Context& context, const char* type, QJsonObject data) {
    context.db.Run("INSERT INTO announcements VALUES (?, ?)", context.NextStamp(), Stored(type, std::move(data)));
}

QJsonArray Messages(Context& context, PlayerId player) {
    // Copying comes before dropping so that announcements count towards the inbox size; the other
    // way round, the reply could exceed it.
    CopyAnnouncements(context, player);
    DropOldest(context, player);
    const QString language = players::LanguageOf(context, player);
    QJsonArray messages;
    for (const auto& [id, isRead, stored] : context.db.Rows<QString, int, QString>(
             "SELECT id, is_read, data FROM messages WHERE player = ? ORDER BY stamp", player))
        messages.append(QJsonObject{{"id", id}, {"read", isRead}, {"data", Worded(stored, language)}});
    return messages;
}

void MarkRead(Context& context, PlayerId player, const QString& messageId) {
    // Matching on the player too keeps one player from marking another's message. Marking a
    // message twice succeeds, because SQLite counts the rows matched, even if their values stay
    // the same.
    Require(context.db.Run("UPDATE messages SET is_read = 1 WHERE id = ? AND player = ?", messageId.toLongLong(),
                           player) > 0);
}

void PostMail(Context& context, PlayerId player, const Mail& mail) {
    // The limit counts UTF-8 bytes, not characters, so "é" uses up two.
    for (const QString& field : {mail.sender, mail.subject, mail.body, mail.userName})
        Require(field.toUtf8().size() <= context.settings.mailFieldBytes, kInvalidRequest);
    // The window slides with the current time instead of starting at midnight. With a mailsPerDay
    // of 5, a sixth mail is refused until the oldest of the five is kDay old.
    const int sentLately = context.db.Value<int>("SELECT count(*) FROM outbox WHERE player = ? AND sent_at > ?", player,
                                                 context.now - kDay);
    Require(sentLately < context.settings.mailsPerDay);
    context.db.Run("INSERT INTO outbox (player, sent_at, sender, subject, body, user_name) VALUES (?, ?, ?, ?, ?, ?)",
                   player, context.now, mail.sender, mail.subject, mail.body, mail.userName);
}

} // namespace server::inbox
