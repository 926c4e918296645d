// The server's texts and the language choice are checked while compiling: these only compile while the checks refuse
// a text that lacks a language or has one too many, and two languages in one place of the choice.
#include "server/areas/Texts.h"
#include "languages/Languages.h"

#include <type_traits>
#include <utility>

namespace {

using languages::Language;
using server::texts::kLanguages;

template <std::size_t Count>
constexpr bool kTakesTranslations = []<std::size_t... Index>(std::index_sequence<Index...>) {
    return std::is_constructible_v<server::texts::Text, decltype(void(Index), "text")...>;
}
(std::make_index_sequence<Count>());

static_assert(kTakesTranslations<kLanguages.size()>);
static_assert(!kTakesTranslations<kLanguages.size() - 1>);
static_assert(!kTakesTranslations<kLanguages.size() + 1>);

static_assert(languages::EachHasItsOwnPlace(std::array{Language{"en", "ENGLISH", "gb", 1},
                                                       Language{"it", "ITALIAN", "it", 0}}));
static_assert(!languages::EachHasItsOwnPlace(std::array{Language{"en", "ENGLISH", "gb", 0},
                                                        Language{"it", "ITALIAN", "it", 0}}));
static_assert(!languages::EachHasItsOwnPlace(std::array{Language{"en", "ENGLISH", "gb", 0},
                                                        Language{"it", "ITALIAN", "it", 2}}));

} // namespace
