// The texts of the player's language: the interface, the country names and one tip drawn at random.
#pragma once

#include <QHash>
#include <QString>

#include <concepts>
#include <optional>

/// A placeholder in a text and what to put in its place: `LMarker{"[%coins]", 25}`.
struct LMarker {
    LMarker(QString marker, QString text) : marker(std::move(marker)), text(std::move(text)) {}
    LMarker(QString marker, int number) : LMarker(std::move(marker), QString::number(number)) {}

    QString marker;
    QString text;
};

class Lang {
public:
    using Table = QHash<QString, QString>;

    /// The code of one of the six languages.
    static inline QString LanguagePrefix = "en";

    /// Takes the stored language, or on a first start the system's, and loads its tables and a new tip.
    static void Init();

    static void Init(const QString& fileContent);
    static void InitCountry(const QString& fileContent);
    static void InitTip(const QString& fileContent);

    /// The interface text of a key with the markers replaced in order. An unknown key is a mistake in the game: it is
    /// logged as an error, which fails the test that met it, and gives no text.
    static QString _L(const QString& key, std::initializer_list<LMarker> markers = {});

    template <std::same_as<LMarker>... Markers>
    static QString _L(const QString& key, const LMarker& first, const Markers&... others) {
        return _L(key, {first, others...});
    }

    /// The name of a country by its lower-case code; no text when it is unknown.
    static QString _Country(const QString& key);
    static QString _Tip(const QString& key);

    /// The code of the system's language if the game speaks it, else "en".
    static QString SystemLanguage();

    /// Parses lines of "KEY|text". Nothing is trimmed and the first line of a key wins.
    static Table ParseTable(const QString& fileContent);

    /// The interface texts of a language, or the English ones if there are none.
    static Table LoadTexts(const QString& language);

    /// The text of a key in a table, with "\n" turned into line breaks; no text when the key is absent.
    static QString Find(const Table& table, const QString& key);

private:
    static inline std::optional<Table> LanguageDictionary;
    static inline std::optional<Table> CountryDictionary;
    static inline Table TipDictionary;
};
