#pragma once

#include "server/scripts/Input.h"

#include <QHash>

namespace server {

/// What a script answers when it does not refuse.
struct Reply {
    QJsonObject scriptData = {};
    /// The members that the client reads beside scriptData.
    QJsonObject outer = {};

    QJsonObject ToJson() const {
        QJsonObject json = outer;
        json["scriptData"] = scriptData;
        return json;
    }
};

/// A script checks its input and then calls its area, acting as the signed-in player.
using Script = Reply (*)(Context& context, PlayerId player, const Input& input);
using ScriptTable = QHash<QByteArray, Script>;

ScriptTable AccountScripts();
ScriptTable StoreScripts();
ScriptTable GameScripts();
ScriptTable ChallengeScripts();
ScriptTable FriendScripts();

/// The script with a name such as "events/SCORE"; null when there is none.
Script FindScript(const QByteArray& name);

/// The request's "limit", cut down to the largest page.
int PageSize(const Context& context, const Input& input);

} // namespace server
