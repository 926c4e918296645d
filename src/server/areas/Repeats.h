#pragma once

#include "server/Context.h"

/// Requests that a client may send more than once, because it keeps them until they are answered: each carries an id,
/// and a repeat of an id is answered with the first answer instead of being acted on again.
namespace server::repeats {

/// The member of a request's body that holds its id.
inline constexpr char kIdMember[] = "durableId";
inline constexpr int kLongestId = 64;

/// The first answer to the request with this id, the whole of the script's response; none when it is new.
std::optional<QJsonObject> EarlierAnswer(Context& context, PlayerId player, const QString& id);
/// Keeps the answer, and forgets the player's oldest ones beyond `durableAnswersKept`.
void Remember(Context& context, PlayerId player, const QString& id, const QJsonObject& answer);

} // namespace server::repeats
