/*
 * Loads the tips and avatars by their numbers and checks that each is complete and can be drawn.
 */
#include "engine/Resources.h"
#include "languages/Languages.h"
#include "support/Driver.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

TEST(Illustrations, EveryTipHasSixLanguagesAndAPicture) {
    const test::Driver driver;
    for (int number = 1; number <= 26; ++number) {
        SCOPED_TRACE(number);
        QHash<QString, QString> tip;
        // A line is a key, a bar and a value. Only the first bar separates, so a text may contain
        // further ones.
        for (const QString& line : engine::LoadText(QString("Tips/tip%1").arg(number)).value().split('\n'))
            tip.insert(line.section('|', 0, 0), line.section('|', 1));
        for (const QString language : languages::kCodes)
            EXPECT_FALSE(tip["TIP_" + language.toUpper()].isEmpty()) << qPrintable(language);
        EXPECT_FALSE(engine::LoadSprite("Tips/image/" + tip["URL_IMAGE"]).Size().isEmpty());
    }
}

TEST(Illustrations, AvatarsAllDrawAndNoTwoAreAlike) {
    const test::Driver driver;
    QList<QImage> thumbnails;
    for (int number = 1; number <= 46; ++number) {
        // These two numbers are skipped, which leaves 44 avatars to compare.
        if (number == 12 || number == 13)
            continue;
        const QImage thumbnail =
            engine::LoadSprite(QString::asprintf("Avatar/newAvatar_%02d", number)).Render({32, 32});
        // Images compare by their pixels, and each is held against all earlier ones, so every pair
        // is compared once.
        EXPECT_FALSE(thumbnail.isNull() || thumbnails.contains(thumbnail)) << number;
        thumbnails << thumbnail;
    }
}

} // namespace
