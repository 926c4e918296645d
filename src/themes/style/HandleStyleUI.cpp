/*
 * Turns style files into records of colours and paints the interface from the current one.
 * SetStyle reads a file once and caches its record by name; Current looks the record up by the
 * global style name. Repaint copies its colours into a palette for the widget theme, then calls
 * the tags, which recolour their own graphics. A style must therefore be cached before its name
 * becomes current and Repaint runs.
 */
#include "themes/style/HandleStyleUI.h"

#include "backend/CswRequests.h"
#include "engine/HtmlColor.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "foundation/CGlobals.h"
#include "foundation/Constants.h"
#include "foundation/Lang.h"
#include "themes/style/StyleTags.h"
#include "widgets/Theme.h"

namespace {

// Both keys name the preferences and the server's fields alike, so renaming one loses the choices
// already stored.
constexpr auto kStyleKey = "styleUI";
constexpr auto kPatternKey = "indexPatternUI";

// Ties one key of a style file to the record's raw text, its parsed colour and the palette role it
// paints. CreateDataStyle and Repaint both loop over these rows, so a new colour needs just one
// more.
struct ColorEntry {
    const char* key;
    QString DataStyleUI::*text;
    QColor DataStyleUI::*color;
    QColor widgets::Palette::*role;
};

using widgets::Palette;

/// In the order of ZR::ELEMENT_STYLE_UI.
constexpr ColorEntry kColors[] = {
    {"TAB_COLOR", &DataStyleUI::str_TAB_COLOR, &DataStyleUI::tabColor, &Palette::tab},
    {"BACKGROUND_COLOR", &DataStyleUI::str_BACKGROUND_COLOR, &DataStyleUI::backgroungColor, &Palette::panel},
    {"MENU_COLOR_1", &DataStyleUI::str_MENU_COLOR_1, &DataStyleUI::menuColor1, &Palette::backdropTop},
    {"MENU_COLOR_2", &DataStyleUI::str_MENU_COLOR_2, &DataStyleUI::menuColor2, &Palette::backdropBottom},
    {"TOPBAR_COLOR", &DataStyleUI::str_TOPBAR_COLOR, &DataStyleUI::topbarColor, &Palette::topBar},
    {"BUTTON_COLOR", &DataStyleUI::str_BUTTON_COLOR, &DataStyleUI::buttonColor, &Palette::button},
    {"ICON_BUTTON_COLOR", &DataStyleUI::str_ICON_BUTTON_COLOR, &DataStyleUI::iconButtonColor, &Palette::icon},
    {"CIRCLE_GRAPH_COLOR_1", &DataStyleUI::str_CIRCLE_GRAPH_COLOR_1, &DataStyleUI::circleGraphColor1, &Palette::graph1},
    {"CIRCLE_GRAPH_COLOR_2", &DataStyleUI::str_CIRCLE_GRAPH_COLOR_2, &DataStyleUI::circleGraphColor2, &Palette::graph2},
};

} // namespace

const DataStyleUI* HandleStyleUI::Current() {
    if (!instance)
        return nullptr;
    const auto found = instance->dictAllStyle.constFind(CGlobals::NAME_STYLE_UI);
    return found == instance->dictAllStyle.cend() ? nullptr : &*found;
}

// The element's value is the row number in kColors; an element without a row would read past the
// table.
QColor HandleStyleUI::ColorOf(const DataStyleUI& style, ZR::ELEMENT_STYLE_UI element) {
    return style.*kColors[static_cast<int>(element)].color;
}

// Any text other than exactly WHITE gives the black tint.
QColor HandleStyleUI::PatternTintOf(const DataStyleUI& style) {
    return style.str_TYPE_COLOR_PATTERN == WHITE ? colorWhitePattern : colorBlackPattern;
}

void HandleStyleUI::Awake() {
    if (!engine::BecomeInstance(instance, this))
        return;
    auto& prefs = engine::Prefs();
    // The pattern is reset together with the style, so its key is not checked separately.
    if (!prefs.HasKey(kStyleKey)) {
        prefs.SetString(kStyleKey, CLASSIC);
        prefs.SetInt(kPatternKey, 0);
    }
    CGlobals::NAME_STYLE_UI = prefs.GetString(kStyleKey);
    indexCurrentPattern = prefs.GetInt(kPatternKey);
    SetStyle(CGlobals::NAME_STYLE_UI, true);
    Repaint();
}

void HandleStyleUI::SetStyle(const QString& styleName, bool isCurrent) {
    // A cached style is not read again, which makes LoadAllStyle cheap for those already loaded.
    if (!dictAllStyle.contains(styleName)) {
        auto file = engine::LoadText("Styles/" + styleName);
        if (!file)
            file = engine::LoadText(QString("Styles/") + CLASSIC);
        // The record is stored under the requested name even when it came from the classic file,
        // so Current still finds it. If neither file loads, an empty text is parsed.
        dictAllStyle.insert(styleName, CreateDataStyle(file.value_or(QString())));
    }
    if (isCurrent)
        currentStyleData = dictAllStyle.value(styleName);
}

void HandleStyleUI::LoadAllStyle() {
    for (const char* id : kStyleIds)
        SetStyle(id, false);
}

void HandleStyleUI::ApplyStyle(const QString& idStyle) {
    // Caching comes before the change of name, since Repaint dereferences Current without a check.
    SetStyle(idStyle, true);
    CGlobals::NAME_STYLE_UI = idStyle;
    Repaint();
    engine::Prefs().SetString(kStyleKey, idStyle);
    SaveOnServer();
}

void HandleStyleUI::ApplyPattern(int index) {
    indexCurrentPattern = index;
    Repaint();
    engine::Prefs().SetInt(kPatternKey, index);
    SaveOnServer();
}

void HandleStyleUI::SaveOnServer() const {
    CswChangeUserDetailsRequest()
        .SetScriptData({{kStyleKey, CGlobals::NAME_STYLE_UI}, {kPatternKey, QString::number(indexCurrentPattern)}})
        .SetMaxResponseTimeInMillis(Constants::TIMEOUT_REQUEST)
        .Send();
}

QString HandleStyleUI::PatternPath() const {
    const QString path = "Pattern/pattern_" + QString::number(indexCurrentPattern);
    // Index 0 means no pattern. Index 3 gives "Pattern/pattern_3", or an empty path if that
    // picture does not load.
    return indexCurrentPattern != 0 && engine::LoadSprite(path) ? path : QString();
}

DataStyleUI HandleStyleUI::CreateDataStyle(const QString& fileContent) {
    const Lang::Table entries = Lang::ParseTable(fileContent);
    DataStyleUI style;
    style.nameStyle = Lang::Find(entries, "NAME");
    style.str_TYPE_COLOR_PATTERN = Lang::Find(entries, "COLOR_PATTERN");
    for (const ColorEntry& entry : kColors) {
        style.*entry.text = Lang::Find(entries, entry.key);
        // A colour that cannot be parsed takes the default of its role in a fresh Palette.
        style.*entry.color = engine::ParseHtmlColor((style.*entry.text).trimmed()).value_or(Palette().*entry.role);
    }
    return style;
}

void HandleStyleUI::Repaint() const {
    const DataStyleUI& style = *Current();
    Palette palette{.patternTint = PatternTintOf(style), .pattern = PatternPath()};
    for (const ColorEntry& entry : kColors)
        palette.*entry.role = style.*entry.color;
    widgets::Theme::Instance().SetColors(palette);

    // The theme already has the new palette when the tags run.
    for (StyleTag* tag : engine::FindAll<StyleTag>())
        tag->OnStyleChanged();
}
