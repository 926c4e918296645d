/*
 * Finds the keys that contain a piece of text, in byte order and from after a given key. Three
 * structures must change together: keys owns the strings, block holds them sorted with a newline
 * after each, and containing lists for each trigram the keys that have it, as pointers into keys.
 * Search checks the shortest fitting list when there is a small enough one, and otherwise has Scan
 * run through block.
 */
#include "server/storage/NameIndex.h"

#include <algorithm>
#include <cstring>

namespace server {
namespace {

/// With more candidates than this, running through the block is quicker than sorting them.
constexpr std::size_t kMostCandidates = 4096;

/// Each three bytes of `text` once, in no particular order.
std::vector<std::uint32_t> TrigramsOf(std::string_view text) {
    std::vector<std::uint32_t> trigrams;
    // "abcab" gives abc, bca and cab, and a text under three bytes gives none. Adding 3 to start
    // avoids size() - 3, which would wrap around for such a text.
    for (std::size_t start = 0; start + 3 <= text.size(); ++start) {
        const auto byte = [&](std::size_t offset) { return std::uint32_t(static_cast<unsigned char>(text[offset])); };
        trigrams.push_back(byte(start) << 16 | byte(start + 1) << 8 | byte(start + 2));
    }
    std::ranges::sort(trigrams);
    trigrams.erase(std::unique(trigrams.begin(), trigrams.end()), trigrams.end());
    return trigrams;
}

} // namespace

void NameIndex::Add(const QString& key) {
    const auto [stored, isNew] = keys.insert(key.toStdString());
    if (!isNew)
        return;
    // The newline marks where a key ends, so a key must not contain one itself.
    block.insert(UpperBound(*stored), *stored + '\n');
    for (const Trigram trigram : TrigramsOf(*stored))
        containing[trigram].push_back(&*stored);
}

void NameIndex::Remove(const QString& key) {
    const auto stored = keys.find(key.toStdString());
    if (stored == keys.end())
        return;
    const std::size_t end = UpperBound(*stored);
    // UpperBound gave the offset behind the key's newline. Removing "bob" from "ann\nbob\n" gives
    // end 8, so 4 characters go from offset 4 on.
    block.erase(end - stored->size() - 1, stored->size() + 1);
    for (const Trigram trigram : TrigramsOf(*stored)) {
        Keys& list = containing[trigram];
        std::erase(list, &*stored);
        if (list.empty())
            containing.erase(trigram);
    }
    // This comes last, because the lines above still read the string and compare its address.
    keys.erase(stored);
}

void NameIndex::Search(const QString& part, const QString& after,
                       const std::function<bool(const QString&)>& visit) const {
    // In block, such a part could match across the end of one key and the start of the next.
    if (part.contains('\n'))
        return;
    const std::string needle = part.toStdString();
    const std::string start = after.toStdString();
    const Keys* candidates = Candidates(needle);
    if (!candidates)
        return Scan(needle, start, visit);
    Keys found;
    std::ranges::copy_if(*candidates, std::back_inserter(found), [&](const std::string* key) {
        // A shared trigram does not prove a match, so the whole needle is looked for.
        return *key > start && key->find(needle) != std::string::npos;
    });
    std::ranges::sort(found, [](const std::string* one, const std::string* other) { return *one < *other; });
    for (const std::string* key : found) {
        if (!visit(QString::fromStdString(*key)))
            return;
    }
}

const NameIndex::Keys* NameIndex::Candidates(const std::string& part) const {
    static const Keys none;
    const Keys* rarest = nullptr;
    for (const Trigram trigram : TrigramsOf(part)) {
        const auto list = containing.find(trigram);
        if (list == containing.end())
            return &none;
        if (!rarest || list->second.size() < rarest->size())
            rarest = &list->second;
    }
    // Null tells Search to scan, either because the part is under three bytes and has no trigram
    // or because even the rarest list is too long.
    return rarest && rarest->size() <= kMostCandidates ? rarest : nullptr;
}

void NameIndex::Scan(const std::string& part, const std::string& after,
                     const std::function<bool(const QString&)>& visit) const {
    for (std::size_t from = UpperBound(after); from < block.size();) {
        const void* hit = memmem(block.data() + from, block.size() - from, part.data(), part.size());
        if (!hit)
            return;
        const std::string_view key = KeyAround(static_cast<const char*>(hit) - block.data());
        if (!visit(QString::fromUtf8(key.data(), std::ssize(key))))
            return;
        // Going on behind this key's newline visits a key once even if it contains the part
        // several times.
        from = key.data() - block.data() + key.size() + 1;
    }
}

std::size_t NameIndex::UpperBound(std::string_view key) const {
    std::size_t low = 0;
    std::size_t high = block.size();
    while (low < high) {
        // The middle may fall inside a key, so both bounds move to where keys start. For "ann" in
        // "ann\nbob\n", offset 4 finds "bob" and sets high to 4, then offset 2 finds "ann" and
        // sets low to 4.
        const std::string_view middle = KeyAround((low + high) / 2);
        const std::size_t start = middle.data() - block.data();
        if (middle <= key)
            low = start + middle.size() + 1;
        else
            high = start;
    }
    return low;
}

std::string_view NameIndex::KeyAround(std::size_t offset) const {
    // Searching from offset - 1 leaves a newline at offset itself with the key it ends; at 0 that
    // would wrap around.
    const std::size_t previousEnd = offset == 0 ? std::string::npos : block.rfind('\n', offset - 1);
    const std::size_t start = previousEnd == std::string::npos ? 0 : previousEnd + 1;
    return std::string_view(block).substr(start, block.find('\n', offset) - start);
}

} // namespace server
