#pragma once

#include "deals/DealPool.h"
#include "server/Context.h"

namespace server {

/// The kinds of game that have statistics; the first two also have leaderboards. Stored in the database by number.
enum class Mode { Challenge = 0, DrawOne = 1, DrawThree = 3 };

inline constexpr Mode kDrawModes[] = {Mode::DrawOne, Mode::DrawThree};

/// The member name under which replies list a mode.
inline QString KeyOf(Mode mode) {
    return mode == Mode::Challenge ? "MULTI" : QString::number(static_cast<int>(mode));
}

/// One of the prepared deals.
struct Deal {
    int level = 1;
    int id = 0;

    static Deal Random(Context& context, int level) { return {level, context.Roll(0, deals::kDealsPerLevel - 1)}; }
    static Deal Random(Context& context) { return Random(context, context.Roll(1, deals::kLevelCount)); }

    /// The cards, the level and the id as a number.
    QJsonObject ToJson(const Context& context) const {
        return {{"cards", context.pool.Find(level, id).value()}, {"level", level}, {"id", id}};
    }

    /// The same for the replies in which the client reads the id as text.
    QJsonObject ToJsonWithTextId(const Context& context) const {
        QJsonObject json = ToJson(context);
        json["id"] = QString::number(id);
        return json;
    }
};

} // namespace server
