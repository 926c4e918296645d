/*
 * Adds a MatchRunningRow for a match and fills it at once; the two lists differ in whether the row
 * is named by the opponent or by the match.
 */
#include "social/matches/FillListMatchRunning.h"

#include "social/matches/MatchRunningRow.h"

namespace {

constexpr auto kRowLayout = "MatchRunningRowLayout";

} // namespace

void FillListMatchRunning::AddElement(const DataChallenge& data) const {
    // Two matches against the same opponent give two rows of the same name here.
    Add<MatchRunningRow>(kRowLayout, data.displayName)->Initialize(data);
}

void FillList::AddElement(int typeList, const DataChallenge& data) const {
    if (typeList == kRunningMatch)
        Add<MatchRunningRow>(kRowLayout, data.challengeId)->Initialize(data);
}
