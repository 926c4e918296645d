/*
 * Reads a skin from a text of keys and values into enumeration numbers, a flag and a colour. Load
 * fetches the text and Parse checks it, using kMembers to match each key with its field and its
 * enumeration. One bad colour, flag or member rejects the whole skin; the name alone is taken
 * unchecked.
 */
#include "themes/picker/skins/Skin.h"

#include "engine/HtmlColor.h"
#include "engine/Resources.h"
#include "foundation/Lang.h"
#include "foundation/ZR.h"

namespace {

/// A member by its name, in any case, or by its number.
template <class Enum>
std::optional<int> ParseMember(const QString& text) {
    const QString name = text.trimmed().toUpper();
    bool isNumber = false;
    const int number = name.toInt(&isNumber);
    // A number counts only if the enumeration has a member with that value; otherwise the result
    // is empty, as for an unknown name.
    if (isNumber)
        return QMetaEnum::fromType<Enum>().valueToKey(number) ? std::optional(number) : std::nullopt;
    // Files call the absence of a pattern NULL, which C++ cannot.
    const auto member = ZR::FromString<Enum>(name == "NULL" ? "NONE" : name);
    return member ? std::optional(static_cast<int>(*member)) : std::nullopt;
}

// Ties a key of the file to the field it fills and the parser for its enumeration. A new line in
// kMembers makes its key required in every skin file.
struct MemberEntry {
    const char* key;
    int Skin::*field;
    std::optional<int> (*parse)(const QString&);
};

constexpr MemberEntry kMembers[] = {
    {"UI_Style", &Skin::uiStyle, ParseMember<ZR::UI_STYLE>},
    {"UI_Pattern", &Skin::uiPattern, ParseMember<ZR::PATTERN_TABLE>},
    {"CardRear", &Skin::cardRear, ParseMember<ZR::BACK_CARDS>},
    {"CardFront", &Skin::cardFront, ParseMember<ZR::CARDS>},
    {"IndexColorTable", &Skin::indexColorTable, ParseMember<ZR::COLOR_TABLE>},
    {"StyleSeedTable", &Skin::styleSeedTable, ParseMember<ZR::PATTERN_TABLE_COLOR>},
    {"StylePatternTableColor", &Skin::stylePatternTableColor, ParseMember<ZR::PATTERN_TABLE_COLOR>},
    {"PatternTable", &Skin::patternTable, ParseMember<ZR::PATTERN_TABLE>},
    {"AnimTable", &Skin::animTable, ParseMember<ZR::BACKGROUND_ANIM>},
};

} // namespace

std::optional<Skin> Skin::Load(const QString& id) {
    const auto file = engine::LoadText("Skin/" + id);
    return file ? Parse(id, *file) : std::nullopt;
}

std::optional<Skin> Skin::Parse(const QString& id, const QString& fileContent) {
    const Lang::Table entries = Lang::ParseTable(fileContent);
    const QString isColorTable = Lang::Find(entries, "IsColorTable").trimmed();
    const auto color = engine::ParseHtmlColor(Lang::Find(entries, "ColorTable").trimmed());
    // The colour is required even when IsColorTable is 0. After trimming, " 1 " passes as a flag
    // but "true" does not.
    if (!color || (isColorTable != "0" && isColorTable != "1"))
        return std::nullopt;

    Skin skin{.id = id, .name = Lang::Find(entries, "Name"), .isColorTable = isColorTable == "1", .colorTable = *color};
    for (const MemberEntry& entry : kMembers) {
        const auto member = entry.parse(Lang::Find(entries, entry.key));
        if (!member)
            return std::nullopt;
        // The member pointer selects the field: for UI_Style this writes skin.uiStyle.
        skin.*entry.field = *member;
    }
    return skin;
}
