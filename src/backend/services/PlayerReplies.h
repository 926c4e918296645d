// Reads the server's replies about other players into records. Missing members take their defaults; nothing here
// throws.
#pragma once

#include "backend/Fwd.h"
#include "foundation/records/DataFriendUser.h"
#include "foundation/records/DataOtherPlayer.h"
#include "foundation/records/DataRequestFriends.h"

/// Leaves out entries without an id.
QList<DataFriendUser> ParseResponseGetPlayeList(const CswData& scriptData, bool onlyFriends);

/// Leaves out entries without an id or a code.
DataResponseRequestList ParseResponseGetNotifList(const CswData& scriptData);

DataOtherPlayer ParseOpponentStats(const QString& playerId, const CswData& stats);
