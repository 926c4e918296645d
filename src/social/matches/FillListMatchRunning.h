// The lists of running matches.
#pragma once

#include "social/lists/RowList.h"

struct DataChallenge;

class FillListMatchRunning : public RowList {
public:
    using RowList::RowList;

    void AddElement(const DataChallenge& data) const;
};

/// The same rows named by their match, for a list that tells kinds of row apart by number.
class FillList : public RowList {
public:
    using RowList::RowList;

    static constexpr int kRunningMatch = 0;

    /// Ignores every other kind.
    void AddElement(int typeList, const DataChallenge& data) const;
    void TestDestroyLastElement() const { RemoveLastElement(); }
};
