// A map from text to values that remembers the order in which its keys were added: the JSON object of the request
// layer. Copies are cheap and independent.
#pragma once

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <utility>

namespace BackendComponents {

class Dictionary {
public:
    using Entry = std::pair<QString, QVariant>;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries);

    /// Throws BackendError, and changes nothing, when the key is already there.
    void Add(const QString& key, const QVariant& value);
    /// A key that is already there keeps its place.
    void Set(const QString& key, const QVariant& value);
    void Remove(const QString& key);

    [[nodiscard]] bool Contains(const QString& key) const { return values.contains(key); }
    /// An invalid variant for a missing key, as for a null.
    [[nodiscard]] QVariant Value(const QString& key) const { return values.value(key); }
    [[nodiscard]] const QStringList& Keys() const { return keys; }

    /// Lets one dictionary be written as a value of another.
    operator QVariant() const;

private:
    QStringList keys;
    QHash<QString, QVariant> values;
};

/// The value when it is exactly of kind T, else null: a double never passes as an integer, nor a number as text.
template <class T>
const T* tryCast(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<T>() ? static_cast<const T*>(value.constData()) : nullptr;
}

} // namespace BackendComponents

Q_DECLARE_METATYPE(BackendComponents::Dictionary)
