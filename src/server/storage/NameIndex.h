#pragma once

#include <QString>

#include <functional>
#include <string>

namespace server {

/// The players' name keys in one sorted block of memory. No database index helps to find a substring, and running
/// through this block is far quicker than running through a table.
class NameIndex {
public:
    void Add(const QString& key);
    void Remove(const QString& key);

    /// Calls `visit`, in order, with each key that comes after `after` and contains `part`, until it returns false.
    void Search(const QString& part, const QString& after, const std::function<bool(const QString&)>& visit) const;

private:
    /// The offset of the first key that sorts after `key`.
    std::size_t UpperBound(std::string_view key) const;
    std::string_view KeyAround(std::size_t offset) const;

    /// UTF-8 keys, each followed by a line feed, which no name can contain.
    std::string keys;
};

} // namespace server
