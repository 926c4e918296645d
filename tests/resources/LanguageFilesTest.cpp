/*
 * Checks the language files in three ways: line by line as raw text, table against table with
 * English as the measure, and against the keys found in the program's own sources. The raw pass is
 * needed because a loaded table no longer shows a repeated key or a malformed line.
 */
#include "engine/Resources.h"
#include "foundation/Lang.h"
#include "languages/Languages.h"
#include "support/Driver.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

/// The different first captures of `pattern` in `text`, sorted.
QStringList Captures(const QString& text, const QString& pattern) {
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text))
        found << match.captured(1);
    // Sorted, so that two texts with the same captures in another order compare equal.
    found.sort();
    found.removeDuplicates();
    return found;
}

QStringList Markers(const QString& text) {
    // A marker runs from "[%" to the next "]". A translation may move or repeat one, but may not
    // drop, add or alter it.
    return Captures(text, R"((\[%[^\]]*\]))");
}

QStringList Without(QStringList keys, const Lang::Table& table) {
    keys.removeIf([&](const QString& key) { return table.contains(key); });
    return keys;
}

} // namespace

TEST(LanguageFiles, EveryLineIsOneNewKeyWithOneText) {
    for (const QString language : languages::kCodes) {
        QSet<QString> seen;
        for (const QString& line :
             engine::LoadText("Languages/lang_" + language).value().split('\n', Qt::SkipEmptyParts)) {
            const QStringList pieces = line.split('|');
            // The size is tested first, as a line without a bar has no second piece. "A|b" passes,
            // while "A", "A|" and "A|b|c" do not.
            const bool isWellFormed = pieces.size() == 2 && !pieces[1].isEmpty() && !line.endsWith('\r');
            EXPECT_TRUE(isWellFormed) << qPrintable(language + ": " + line);
            EXPECT_FALSE(seen.contains(pieces[0])) << qPrintable(language + " repeats " + pieces[0]);
            seen.insert(pieces[0]);
        }
    }
}

TEST(LanguageFiles, AllHaveTheSameKeysAndMarkers) {
    const Lang::Table english = Lang::LoadTexts("en");
    for (const QString language : languages::kCodes) {
        SCOPED_TRACE(language.toStdString());
        const Lang::Table table = Lang::LoadTexts(language);
        // Both directions are needed: the first finds keys that a translation lacks, the second
        // those that English lacks.
        EXPECT_THAT(Without(english.keys(), table), IsEmpty()) << "missing";
        EXPECT_THAT(Without(table.keys(), english), IsEmpty()) << "unknown in English";
        for (const QString& key : english.keys())
            EXPECT_EQ(Markers(table[key]), Markers(english[key])) << qPrintable(key);
    }
}

// Keys that are put together at run time are caught by whichever test meets them.
TEST(LanguageFiles, HaveEveryKeyThatTheSourcesSpellOut) {
    QString sources;
    for (QDirIterator files(RENDELLO_SOURCE_DIR, {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        if (QFile file(files.next()); file.open(QIODevice::ReadOnly))
            sources += file.readAll();

    // The literal must be followed by a comma or a closing bracket, so _L("A_" + name) is passed
    // over, as its key is not whole.
    const QStringList keys = Captures(sources, R"re((?:_L\(|::ShowError\([^,()]+,\s*)"(\w+)"[,)])re");
    // Without a key known to be there, a pattern that matched nothing would let the test pass.
    ASSERT_THAT(keys, testing::Contains("MSG_QUIT_GAME"));
    EXPECT_THAT(Without(keys, Lang::LoadTexts("en")), IsEmpty());
}
