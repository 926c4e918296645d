/*
 * Keeps every hold as a pair of owner and kind in one list. All access goes through Holders(),
 * which first drops the pairs whose owner has been destroyed.
 */
#include "foundation/TableGate.h"

namespace {

struct Holder {
    QPointer<const QObject> owner;
    TableGate::Hold hold;

    bool operator==(const Holder&) const = default;
};

/// The holds whose owners are still alive.
std::vector<Holder>& Holders() {
    static std::vector<Holder> holders;
    std::erase_if(holders, [](const Holder& holder) { return holder.owner.isNull(); });
    return holders;
}

} // namespace

void TableGate::Take(const QObject* owner, Hold hold) {
    // Read before the list changes, since the push below would make the table look taken already.
    const bool wasFree = IsTableFree();
    // Removing an equal pair first keeps it single, so one Release ends it.
    Release(owner, hold);
    Holders().push_back({owner, hold});
    if (wasFree)
        OnTableTaken();
}

void TableGate::Release(const QObject* owner, Hold hold) {
    std::erase(Holders(), Holder{owner, hold});
}

bool TableGate::IsHeld(Hold hold) {
    return std::ranges::count(Holders(), hold, &Holder::hold) > 0;
}

bool TableGate::IsTableFree() {
    return Holders().empty();
}
