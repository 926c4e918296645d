// The six languages that the game and its server speak. A language's interface texts are the resource
// "Languages/lang_" followed by its code.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace languages {

struct Language {
    /// Two letters, lower case.
    const char* code;
    /// The interface text that names it.
    const char* nameKey;
    /// The flag that stands for it, under "Flags/".
    const char* flag;
    /// Where the language choice lists it, counting from 0.
    int placeInChoice;
};

/// In the order of the server's translations. English, the first, stands in for every other language.
inline constexpr std::array kAll{
    Language{"en", "ENGLISH", "gb", 0}, Language{"it", "ITALIAN", "it", 4}, Language{"fr", "FRENCH", "fr", 2},
    Language{"de", "GERMAN", "de", 5},  Language{"es", "SPANISH", "es", 1}, Language{"pt", "PORTUGUESE", "br", 3},
};

inline constexpr const Language& kFallback = kAll.front();

/// The codes alone, in the same order.
inline constexpr std::array kCodes = [] {
    std::array<const char*, kAll.size()> codes{};
    std::ranges::transform(kAll, codes.begin(), &Language::code);
    return codes;
}();

/// Whether each language has a place of its own in the language choice, with no gap.
template <std::size_t Count>
consteval bool EachHasItsOwnPlace(const std::array<Language, Count>& all) {
    std::array<bool, Count> taken{};
    for (const Language& language : all) {
        const auto place = std::size_t(language.placeInChoice);
        if (place >= taken.size() || taken[place])
            return false;
        taken[place] = true;
    }
    return true;
}
static_assert(EachHasItsOwnPlace(kAll), "two languages share a place in the language choice, or one lies past its end");

/// The languages in the order in which the player is offered them.
inline constexpr std::array kInChoiceOrder = [] {
    std::array<Language, kAll.size()> ordered{};
    for (const Language& language : kAll)
        ordered.at(std::size_t(language.placeInChoice)) = language;
    return ordered;
}();

} // namespace languages
