/*
 * Builds one lookup table from the five areas' tables on first use, and refuses a page limit below
 * 1 but quietly lowers one above the maximum.
 */
#include "server/scripts/Scripts.h"

namespace server {

Script FindScript(const QByteArray& name) {
    static const ScriptTable scripts = [] {
        ScriptTable all;
        for (const auto group : {AccountScripts, StoreScripts, GameScripts, ChallengeScripts, FriendScripts})
            all.insert(group());
        return all;
    }();
    return scripts.value(name);
}

int PageSize(const Context& context, const Input& input) {
    return std::min(input.Number("limit", 1), context.settings.maxPageSize);
}

} // namespace server
