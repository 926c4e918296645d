// A lazy sequence of typed items over a JSON list. Elements that are not objects are skipped, and every pass builds
// its items anew.
#pragma once

#include "backend/data/BackendData.h"

#include <algorithm>
#include <functional>

namespace BackendComponents {

template <class T>
class BackendEnumerable {
public:
    using Creator = std::function<T(BackendDataPtr)>;

    // Points back to the sequence and into its list, so the sequence must stay alive and in place
    // while an iterator is in use. The position rests on an object or at the end, never on a
    // skipped element.
    class Iterator {
    public:
        Iterator(const BackendEnumerable& sequence, QVariantList::const_iterator from)
            : sequence(&sequence), position(sequence.NextObject(from)) {}

        // Each dereference runs the creator again, so two reads at one position give two items.
        T operator*() const {
            return sequence->creator(std::make_shared<BackendData>(*tryCast<Dictionary>(*position)));
        }
        Iterator& operator++() {
            position = sequence->NextObject(position + 1);
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const BackendEnumerable* sequence;
        QVariantList::const_iterator position;
    };

    explicit BackendEnumerable(
        const std::optional<QVariantList>& data, Creator creator = [](const BackendDataPtr& item) { return T(item); })
        : list(data.value_or(QVariantList())), creator(std::move(creator)) {}

    [[nodiscard]] Iterator begin() const { return {*this, list.cbegin()}; }
    [[nodiscard]] Iterator end() const { return {*this, list.cend()}; }

private:
    // In [1, {}, null, {}] a pass stops at indexes 1 and 3; a search from the end stays there,
    // which makes end() valid.
    QVariantList::const_iterator NextObject(QVariantList::const_iterator from) const {
        return std::find_if(from, list.cend(), tryCast<Dictionary>);
    }

    QVariantList list;
    Creator creator;
};

} // namespace BackendComponents
