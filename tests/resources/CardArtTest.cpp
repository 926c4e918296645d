#include "engine/Resources.h"

#include <QFile>
#include <QRectF>
#include <QtSvg/QSvgRenderer>
#include <gtest/gtest.h>

namespace {

constexpr int kFrontSets = 8;

// A card is drawn alone by its id and stretched to its bounds, so one stray line outside its cell would distort it.
TEST(CardArt, EveryCardOfEverySetFillsExactlyItsCell) {
    QFile coordinates(engine::FindResource("LocalCards/Atlas/cards_uv", {"txt"}));
    ASSERT_TRUE(coordinates.open(QFile::ReadOnly));
    const QStringList lines = QString::fromUtf8(coordinates.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 52);

    for (int set = 0; set < kFrontSets; ++set) {
        const QSvgRenderer atlas(engine::FindResource(QString("LocalCards/Atlas/cards_%1").arg(set), {"svg"}));
        for (const QString& line : lines) {
            const QRect bounds = atlas.boundsOnElement(line.section(' ', 0, 0)).toRect();
            const QString drawn =
                QString("%1 %2 %3 %4").arg(bounds.x()).arg(bounds.y()).arg(bounds.width()).arg(bounds.height());
            EXPECT_EQ(drawn.toStdString(), line.section(" = ", 1).toStdString())
                << "set " << set << ": " << line.toStdString();
        }
    }
}

} // namespace
