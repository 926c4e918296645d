#include "server/areas/Repeats.h"

#include <QJsonDocument>

namespace server::repeats {

std::optional<QJsonObject> EarlierAnswer(Context& context, PlayerId player, const QString& id) {
    const auto row =
        context.db.Find<QString>("SELECT answer FROM answered_requests WHERE player = ? AND request = ?", player, id);
    if (!row)
        return std::nullopt;
    return QJsonDocument::fromJson(std::get<0>(*row).toUtf8()).object();
}

void Remember(Context& context, PlayerId player, const QString& id, const QJsonObject& answer) {
    context.db.Run("INSERT INTO answered_requests (player, request, answer) VALUES (?, ?, ?)", player, id,
                   QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
    // A client sends its kept requests one at a time and in order, so only the latest few can come again.
    context.db.Run("DELETE FROM answered_requests WHERE player = @player AND id <= "
                   "(SELECT id FROM answered_requests WHERE player = @player ORDER BY id DESC LIMIT 1 OFFSET ?)",
                   player, context.settings.durableAnswersKept);
}

} // namespace server::repeats
