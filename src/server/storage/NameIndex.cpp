#include "server/storage/NameIndex.h"

#include <cstring>

namespace server {

void NameIndex::Add(const QString& key) {
    const std::string text = key.toStdString();
    keys.insert(UpperBound(text), text + '\n');
}

void NameIndex::Remove(const QString& key) {
    const std::string text = key.toStdString();
    const std::size_t end = UpperBound(text);
    if (end > 0 && KeyAround(end - 1) == text)
        keys.erase(end - text.size() - 1, text.size() + 1);
}

void NameIndex::Search(const QString& part, const QString& after,
                       const std::function<bool(const QString&)>& visit) const {
    if (part.contains('\n'))
        return;
    const std::string needle = part.toStdString();
    for (std::size_t from = UpperBound(after.toStdString()); from < keys.size();) {
        const void* hit = memmem(keys.data() + from, keys.size() - from, needle.data(), needle.size());
        if (!hit)
            return;
        const std::string_view key = KeyAround(static_cast<const char*>(hit) - keys.data());
        if (!visit(QString::fromUtf8(key.data(), std::ssize(key))))
            return;
        from = key.data() - keys.data() + key.size() + 1;
    }
}

std::size_t NameIndex::UpperBound(std::string_view key) const {
    std::size_t low = 0;
    std::size_t high = keys.size();
    while (low < high) {
        const std::string_view middle = KeyAround((low + high) / 2);
        const std::size_t start = middle.data() - keys.data();
        if (middle <= key)
            low = start + middle.size() + 1;
        else
            high = start;
    }
    return low;
}

std::string_view NameIndex::KeyAround(std::size_t offset) const {
    const std::size_t previousEnd = offset == 0 ? std::string::npos : keys.rfind('\n', offset - 1);
    const std::size_t start = previousEnd == std::string::npos ? 0 : previousEnd + 1;
    return std::string_view(keys).substr(start, keys.find('\n', offset) - start);
}

} // namespace server
