#pragma once

#include "languages/Languages.h"

#include <QString>

#include <array>
#include <concepts>
#include <string_view>

/// Everything that the server itself says to players, in the game's six languages.
namespace server::texts {

inline constexpr const auto& kLanguages = languages::kCodes;

/// `code` in lower case when it is one of kLanguages, otherwise "en".
QString KnownLanguage(const QString& code);

/// One text, in the order of kLanguages. A text that lacks a language, or leaves one empty, does not compile.
struct Text {
    template <std::convertible_to<const char*>... Translation>
    requires(sizeof...(Translation) == kLanguages.size()) consteval Text(Translation... each) : translations{each...} {
        for (const char* translation : translations) {
            if (std::string_view(translation).empty())
                throw "a server text has an empty translation";
        }
    }

    QString In(const QString& language) const;

    std::array<const char*, kLanguages.size()> translations;
};

extern const Text kOk;
extern const Text kUpdateTitle;
extern const Text kUpdateAdvised;
extern const Text kUpdateRequired;
extern const Text kInvitation;
extern const Text kWelcomeTitle;
extern const Text kWelcomeBody;
extern const Text kRatingQuestion;
/// The thanks for each of the two stores, joined by "|".
extern const Text kRatingThanks;
extern const Text kWinnerTitle;
/// The texts above and below the winner's picture, joined by "%".
extern const Text kWinnerBody;
extern const Text kChampionsTitle;
extern const Text kChampionsBody;

} // namespace server::texts
