#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace server {

/// The players' name keys, kept so that a substring is quick to find. No database index helps with that.
///
/// A short part is looked for by running through all keys in one sorted block of memory, which finds a common part
/// soon. A longer one is looked for only among the keys that contain the rarest three bytes of it.
class NameIndex {
public:
    void Add(const QString& key);
    void Remove(const QString& key);

    /// Calls `visit`, in order, with each key that comes after `after` and contains `part`, until it returns false.
    void Search(const QString& part, const QString& after, const std::function<bool(const QString&)>& visit) const;

private:
    using Trigram = std::uint32_t;
    using Keys = std::vector<const std::string*>;

    void Scan(const std::string& part, const std::string& after,
              const std::function<bool(const QString&)>& visit) const;
    /// The keys that contain the rarest trigram of `part`, or none if even that is too common to be worth it.
    const Keys* Candidates(const std::string& part) const;

    /// The offset of the first key that sorts after `key`.
    std::size_t UpperBound(std::string_view key) const;
    std::string_view KeyAround(std::size_t offset) const;

    /// UTF-8 keys, each followed by a line feed, which no name can contain.
    std::string block;
    /// The same keys, where the lists below can point at them.
    std::unordered_set<std::string> keys;
    /// For each three bytes that some key contains, the keys that contain them.
    std::unordered_map<Trigram, Keys> containing;
};

} // namespace server
