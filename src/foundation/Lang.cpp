/*
 * Loads three text tables for the chosen language and answers lookups from them. Init settles the
 * language, reads each file and parses it into a table; the interface and country lookups call it
 * on first use if nothing is loaded yet. A missing file falls back to the default language and
 * then to an empty table.
 */
#include "foundation/Lang.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "foundation/UserLocalData.h"
#include "languages/Languages.h"
#include "platform/Services.h"

#include <QLocale>

namespace {

// Tip files are numbered from 1. A number without a file gives an empty tip table, not a failure.
constexpr int kTipCount = 26;
constexpr auto kFallbackLanguage = languages::kFallback.code;
constexpr auto kTextsPath = "Languages/lang_";
constexpr auto kCountriesPath = "Languages/country/country_";

constexpr auto kConnectionErrorKey = "NETWORK_ERROR";
constexpr auto kCannotSaveKey = "ERROR_CANNOT_SAVE";

/// The connection's error text would send the player looking in the wrong place when it is the embedded server that
/// cannot write its database.
bool IsConnectionBlamedWrongly(const QString& key) {
    // Exists is asked before Current, so texts can be looked up before the services are set up.
    return key == kConnectionErrorKey && platform::Services::Exists() && platform::Services::Current().CannotSaveHere();
}

QString LoadInLanguage(const QString& path, const QString& language) {
    if (const auto content = engine::LoadText(path + language))
        return *content;
    return engine::LoadText(path + kFallbackLanguage).value_or(QString());
}

} // namespace

void Lang::Init() {
    // The system's language is stored once; a later change of it does not alter the game's.
    if (!engine::Prefs().HasKey(UserLocalData::KEY_LANG))
        UserLocalData::SaveLang(SystemLanguage());
    LanguagePrefix = engine::Prefs().GetString(UserLocalData::KEY_LANG);

    Init(LoadInLanguage(kTextsPath, LanguagePrefix));
    InitCountry(LoadInLanguage(kCountriesPath, LanguagePrefix));
    InitTip(engine::LoadText("Tips/tip" + QString::number(engine::RandomInt(1, kTipCount + 1))).value_or(QString()));
}

void Lang::Init(const QString& fileContent) {
    LanguageDictionary = ParseTable(fileContent);
}

void Lang::InitCountry(const QString& fileContent) {
    CountryDictionary = ParseTable(fileContent);
}

void Lang::InitTip(const QString& fileContent) {
    TipDictionary = ParseTable(fileContent);
}

QString Lang::_L(const QString& key, std::initializer_list<LMarker> markers) {
    // Loading here fills all three tables and so draws a new tip too.
    if (!LanguageDictionary)
        Init();
    if (!LanguageDictionary->contains(key)) {
        engine::LogException(std::out_of_range("no interface text has the key " + key.toStdString()));
        return {};
    }
    QString text = Find(*LanguageDictionary, IsConnectionBlamedWrongly(key) ? kCannotSaveKey : key);
    // A later marker also searches the text that an earlier one put in, so their order can matter.
    for (const LMarker& each : markers)
        text.replace(each.marker, each.text);
    return text;
}

QString Lang::_Country(const QString& key) {
    if (!CountryDictionary)
        Init();
    return Find(*CountryDictionary, key);
}

// Does not load anything: before Init the table is empty and so is the answer.
QString Lang::_Tip(const QString& key) {
    return Find(TipDictionary, key);
}

QString Lang::SystemLanguage() {
    // Only the language counts, not the region: a Swiss Italian locale gives "it".
    const QString code = QLocale::languageToCode(QLocale().language());
    return std::ranges::find(languages::kCodes, code) != languages::kCodes.end() ? code : kFallbackLanguage;
}

Lang::Table Lang::ParseTable(const QString& fileContent) {
    Table table;
    for (const QString& line : fileContent.split('\n')) {
        const QStringList pieces = line.split('|');
        // "A|b|c" stores "b" under "A" and drops the rest; a line without a bar is skipped.
        if (pieces.size() >= 2 && !table.contains(pieces[0]))
            table.insert(pieces[0], pieces[1]);
    }
    return table;
}

Lang::Table Lang::LoadTexts(const QString& language) {
    return ParseTable(LoadInLanguage(kTextsPath, language));
}

QString Lang::Find(const Table& table, const QString& key) {
    return table.value(key).replace("\\n", "\n");
}
