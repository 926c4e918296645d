/*
 * Turns the server's announcement into a RandomMatch, or into nothing when the match is not
 * flagged as random. Parse reads the message and its "scriptData" object, then hands both to
 * ReadOpponent. The announcement comes in two forms, and both are reduced to the same list of
 * contestants, so one loop can drop the player and fill in the opponent. Missing fields fall back
 * to defaults instead of failing.
 */
#include "social/matches/RandomMatch.h"

#include "backend/CswData.h"
#include "backend/Fwd.h"

namespace {

struct Contestant {
    QString id;
    CswData details;
};

QList<CswData> ListOrEmpty(const CswData& data, const QString& key) {
    return data.GetDataList(key) ? data.GetCswDataList(key) : QList<CswData>();
}

/// The first of the announcement's two forms, which lists the players.
QList<Contestant> ListedPlayers(const CswData& match) {
    QList<Contestant> players;
    for (const CswData& entry : ListOrEmpty(match, "players"))
        players.append({entry.StringOr("playerId", {}), entry});
    return players;
}

/// The second form, which names the two sides and files the details under their ids.
QList<Contestant> KeyedPlayers(const CswData& challenge, const CswData& match) {
    QList<Contestant> players;
    // With an empty "challenged" list, value(0) gives a default entry instead of reading out of
    // range. A side without an id is skipped below.
    for (const CswData& side : {challenge.GetCswData("challenger"), ListOrEmpty(challenge, "challenged").value(0)}) {
        if (const QString id = side.OrEmpty().StringOr("id", {}); !id.isEmpty())
            players.append({id, match.ObjectOrEmpty(id)});
    }
    return players;
}

PlayerOpponent ReadOpponent(const CswData& challenge, const CswData& match, const QString& ownId) {
    // The mere presence of "players" decides the form, and with it where the challenge id is read
    // from.
    const bool listsPlayers = match.ContainsKey("players");
    PlayerOpponent opponent;
    opponent.isBot = match.ContainsKey("botPlayerNum");
    opponent.playerNum = match.IntOr("botPlayerNum", -1);
    opponent.isRandom = true;
    opponent.challengeID =
        listsPlayers ? match.StringOr("challengeInstanceId", {}) : challenge.StringOr("challengeId", {});

    // If only the player is listed, the opponent keeps its default name, avatar and country.
    for (const auto& [id, details] : listsPlayers ? ListedPlayers(match) : KeyedPlayers(challenge, match)) {
        if (id == ownId)
            continue;
        opponent.playerId = id;
        opponent.displayName = details.StringOr("displayName", {});
        opponent.avatar = details.StringOr("avatar", "newAvatar_01");
        opponent.country = details.StringOr("country", "FR");
    }
    return opponent;
}

} // namespace

std::optional<RandomMatch> RandomMatch::Parse(const QString& challengeMessage, const QString& ownId) {
    const CswData challenge(challengeMessage);
    const CswData match = challenge.ObjectOrEmpty("scriptData");
    if (!match.BooleanOr("random", false))
        return std::nullopt;
    // Absent cards stay nullopt, which keeps them distinct from an empty string.
    return RandomMatch{.opponent = ReadOpponent(challenge, match, ownId),
                       .duration = match.IntOr("duration", 0),
                       .cards = match.ContainsKey("cards") ? std::optional(match.GetString("cards")) : std::nullopt,
                       .idSeq = match.IntOr("id", 0),
                       .level = match.IntOr("level", 0)};
}
