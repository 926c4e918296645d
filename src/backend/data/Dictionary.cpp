/*
 * Keeps an ordered key list beside a hash of values. Additions go through Set and removals through
 * Remove, which keep both holding the same keys.
 */
#include "backend/data/Dictionary.h"

#include "backend/data/BackendError.h"

namespace BackendComponents {

// A key repeated in the braces throws, as Add does.
Dictionary::Dictionary(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries)
        Add(key, value);
}

void Dictionary::Add(const QString& key, const QVariant& value) {
    if (Contains(key))
        throw BackendError("The key \"" + key + "\" has already been added");
    Set(key, value);
}

void Dictionary::Set(const QString& key, const QVariant& value) {
    // Asked before the insert, after which the key would always be found and never reach the list.
    if (!Contains(key))
        keys.append(key);
    values.insert(key, value);
}

void Dictionary::Remove(const QString& key) {
    if (values.remove(key))
        keys.removeOne(key);
}

Dictionary::operator QVariant() const {
    return QVariant::fromValue(*this);
}

} // namespace BackendComponents
