/*
 * Holds the country tables, flags and continent lists against each other, with the codes of the
 * English table as the measure.
 */
#include "engine/Resources.h"
#include "languages/Languages.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

QStringList SortedCodes(const QString& table) {
    QStringList codes;
    for (const QString& line : table.split('\n', Qt::SkipEmptyParts))
        codes.append(line.section('|', 0, 0));
    // Sorting lets tables in different orders compare equal. Duplicates stay in, so a code listed
    // twice makes the comparison fail.
    codes.sort();
    return codes;
}

TEST(Countries, EachHasAFlagAndInEveryLanguageANameAndOneContinent) {
    const QStringList codes = SortedCodes(engine::LoadText("Languages/country/country_en").value());
    ASSERT_GT(codes.size(), 200);
    for (const QString& code : codes)
        EXPECT_FALSE(QImage(engine::FindResource("Flags/" + code, {"png"})).isNull()) << code.toStdString();

    for (const char* language : languages::kCodes) {
        SCOPED_TRACE(language);
        EXPECT_EQ(SortedCodes(engine::LoadText(QString("Languages/country/country_") + language).value()), codes);
        // The code "eu" is put in by hand, so the continent files must not list it. A country in
        // two continents would appear twice and fail as well.
        QString listed = "eu\n";
        for (const char* continent : {"africa", "america", "asia", "europa", "oceania"})
            listed += engine::LoadText(QString("Languages/continents/%1/%2").arg(language, continent)).value();
        EXPECT_EQ(SortedCodes(listed), codes);
    }
}

} // namespace
