/*
 * Builds player, notification and opponent records by looking up each member by its key, with a
 * fallback where it is absent. Both list parsers get their entries through one helper, skip those
 * that lack an essential key and keep the server's order. The opponent parser returns a full
 * record even from empty data, so its caller has to check first that there is any. No state is
 * kept between calls.
 */
#include "backend/services/PlayerReplies.h"

#include "backend/CswData.h"

namespace {

// These stand in for missing members of list entries. ParseOpponentStats leaves a missing name,
// country or avatar empty instead.
constexpr auto kDefaultName = "USER";
constexpr auto kDefaultCountry = "PT";
constexpr auto kDefaultAvatar = "newAvatar_01";
// Used for both sides of a head-to-head without figures, so that it shows 50 to 50 and not 0 to 0.
constexpr int kEvenWinRate = 50;

// An absent list gives no entries, so the parsers can loop without a test of their own.
QList<CswData> EntriesOf(const CswData& scriptData, const QString& key) {
    return scriptData.GetDataList(key) ? scriptData.GetCswDataList(key) : QList<CswData>();
}

} // namespace

QList<DataFriendUser> ParseResponseGetPlayeList(const CswData& scriptData, bool onlyFriends) {
    QList<DataFriendUser> players;
    for (const CswData& entry : EntriesOf(scriptData, "playerList")) {
        if (!entry.ContainsKey("id"))
            continue;
        // With `onlyFriends` set, an entry is a friend even if it has no `isFriend` member.
        players.append({
            .idUser = entry.StringOr("id", {}),
            .displayName = entry.StringOr("displayName", kDefaultName),
            .idCountry = entry.StringOr("country", kDefaultCountry),
            .nameAvatar = entry.StringOr("avatar", kDefaultAvatar),
            .isFriend = onlyFriends || entry.ContainsKey("isFriend"), // by its presence, whatever its value
            .isOnline = entry.BooleanOr("isOnline", false),
            .lastInteraction = entry.StringOr("lastInteraction", {}),
            .hasInvited = entry.BooleanOr("isFriendPending", false),
            .gameInProgress = entry.BooleanOr("gameInProgress", false),
        });
    }
    return players;
}

DataResponseRequestList ParseResponseGetNotifList(const CswData& scriptData) {
    // This is the server's total and is not lowered for skipped entries, so it can differ from the
    // size of the list.
    DataResponseRequestList page{.totalFriends = scriptData.IntOr("totalFriends", 0)};
    for (const CswData& entry : EntriesOf(scriptData, "notifList")) {
        if (!entry.ContainsKey("id") || !entry.ContainsKey("notifCode"))
            continue;
        page.list.append({
            .idUser = entry.StringOr("id", {}),
            .displayName = entry.StringOr("displayName", kDefaultName),
            .idCountry = entry.StringOr("country", kDefaultCountry),
            .nameAvatar = entry.StringOr("avatar", kDefaultAvatar),
            .created = entry.StringOr("created", {}),
            .notifCode = entry.StringOr("notifCode", {}),
        });
    }
    return page;
}

DataOtherPlayer ParseOpponentStats(const QString& playerId, const CswData& stats) {
    // A missing group becomes an empty object, and the lookups in it then fall back one by one:
    // without `persStats`, all the game counts taken from it are 0.
    const CswData headToHead = stats.ObjectOrEmpty("headToHeadStats");
    const CswData personal = stats.ObjectOrEmpty("persStats");
    const CswData drawOne = personal.ObjectOrEmpty("1");
    const CswData drawThree = personal.ObjectOrEmpty("3");
    const CswData matches = personal.ObjectOrEmpty("MULTI");
    return {
        .idOpponent = playerId,
        .displayName = stats.StringOr("oppDisplayName", {}),
        .idCountry = stats.StringOr("oppCountry", {}),
        .nameAvatar = stats.StringOr("oppAvatar", {}),
        .percPlayer = headToHead.IntOr("playerWonRate", kEvenWinRate),
        .percOpponentVS = headToHead.IntOr("oppWonRate", kEvenWinRate),
        .percOpponentMulti = matches.IntOr("wonPerc", 0),
        .gamePlayed_1 = drawOne.IntOr("games", 0),
        .gamePlayed_3 = drawThree.IntOr("games", 0),
        .gamePlayed_Multi = matches.IntOr("games", 0),
        .gamesPlayedVs = headToHead.IntOr("games", 0),
        .isFriend = stats.GetBoolean("isFriend"),
        .isBlocked = stats.GetBoolean("isBlocked"),
        .isPending = stats.GetBoolean("isFriendPending"),
        .timePlayed = "00 : 00 : 00 : 00",
        .playersChallenged_Multi = matches.IntOr("opps", 0),
        .gamesCompleted_1 = drawOne.IntOr("complPerc", 0),
        .gamesCompleted_3 = drawThree.IntOr("complPerc", 0),
        .playerCoins = stats.IntOr("oppCoins", 0),
    };
}
