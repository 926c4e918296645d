#pragma once

#include "server/Context.h"

/// The messages that the server writes to players, and the mail that players write to us.
namespace server::inbox {

/// The types of message that have texts of their own, which are filled in when the inbox is read so that they follow
/// the player's language.
inline constexpr char kWelcome[] = "INFO";
inline constexpr char kRateUs[] = "RATE_US";
inline constexpr char kWeekWon[] = "TO_WEEK_WINNERS";
inline constexpr char kWeekChampions[] = "WEEK_WINNERS_TO_ALL";

void Send(Context& context, PlayerId player, const char* type);
/// A message for everyone who has an account now. It is stored once, and copied when an inbox is next read.
void Announce(Context& context, const char* type, QJsonObject data);

/// The newest messages, oldest first. Older ones are dropped.
QJsonArray Messages(Context& context, PlayerId player);
void MarkRead(Context& context, PlayerId player, const QString& messageId);

struct Mail {
    QString sender;
    QString subject;
    QString body;
    QString userName;
};

/// Files the mail in the outbox table, from which nothing delivers it.
void PostMail(Context& context, PlayerId player, const Mail& mail);

} // namespace server::inbox
