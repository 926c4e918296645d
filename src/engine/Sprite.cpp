/*
 * Turns SVG and raster pictures into images of a requested pixel size. A sprite is a light handle:
 * a shared Source holding the picture, plus a region and an element id that select a part of it.
 * Render looks in one cache for all sprites first; on a miss the Source draws, the tint is
 * multiplied in and the result is stored.
 */
#include "engine/Sprite.h"

#include <QBuffer>
#include <QCache>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace engine {
namespace {

constexpr qsizetype kCacheBytes = 16 * 1024 * 1024;
constexpr int kLargestDecodedSide = 4096;
constexpr auto kFormat = QImage::Format_ARGB32_Premultiplied;

void Multiply(QImage& image, const QColor& tint) {
    // The pixels are premultiplied, so the tint must be too: white at alpha 128 becomes 128 in all
    // four channels, and no colour ends up above its alpha.
    const QRgb factor = qPremultiply(tint.rgba());
    // Adding 127 rounds to nearest: 200 by 128 gives 25727 / 255, so 100.
    const auto scaled = [](int value, int by) { return (value * by + 127) / 255; };
    for (int row = 0; row < image.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (QRgb* pixel = line; pixel != line + image.width(); ++pixel)
            *pixel = qRgba(scaled(qRed(*pixel), qRed(factor)), scaled(qGreen(*pixel), qGreen(factor)),
                           scaled(qBlue(*pixel), qBlue(factor)), scaled(qAlpha(*pixel), qAlpha(factor)));
    }
}

} // namespace

class Sprite::Source {
public:
    Source(const QString& file, QString name) : name(std::move(name)), cacheKey(file), file(file) {}
    // Copies of an image that share pixels have the same key, and so share cached renders.
    explicit Source(const QImage& image) : cacheKey(QString::number(image.cacheKey())), raster(image) {}

    QSizeF Size() {
        Load();
        return vector ? vector->viewBoxF().size() : QSizeF(raster.size());
    }

    QImage Draw(QSize pixels, const QRectF& area, const QString& element) {
        Load();
        if (!vector)
            return raster.copy(area.toRect())
                .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(kFormat);

        QImage image(pixels, kFormat);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(pixels.width() / area.width(), pixels.height() / area.height());
        // Area's top left lands on pixel 0,0. With area 20x10 at 100,50 and 40x20 pixels, the
        // point 110,55 is drawn at 20,10.
        painter.translate(-area.topLeft());
        if (!element.isEmpty() && vector->elementExists(element))
            vector->render(&painter, element,
                           vector->transformForElement(element).mapRect(vector->boundsOnElement(element)));
        else
            vector->render(&painter, QRectF({}, Size()));
        return image;
    }

    const QString name;
    const QString cacheKey;

private:
    void Load() {
        // Emptying the path makes later calls do nothing, even after a failed load, which leaves
        // an empty size.
        const QString unread = std::exchange(file, {});
        if (unread.endsWith(".svg"))
            vector = std::make_unique<QSvgRenderer>(unread);
        else if (!unread.isEmpty())
            raster.load(unread);
    }

    QString file;
    std::unique_ptr<QSvgRenderer> vector;
    QImage raster;
};

Sprite Sprite::FromFile(const QString& file, const QString& name) {
    // Weak pointers, so the table keeps no picture alive. While one lives, the name from its first
    // call stays.
    static QHash<QString, std::weak_ptr<Source>> loaded;
    Sprite sprite;
    sprite.source = loaded.value(file).lock();
    if (!sprite.source)
        loaded[file] = sprite.source = std::make_shared<Source>(file, name);
    return sprite;
}

Sprite Sprite::FromImage(const QImage& image) {
    Sprite sprite;
    if (!image.isNull())
        sprite.source = std::make_shared<Source>(image);
    return sprite;
}

Sprite Sprite::Decode(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    // With detection off, only the decoder picked here by the first bytes can run. The size is
    // checked before any pixels are decoded.
    QImageReader reader(&buffer, bytes.startsWith("\x89PNG") ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead() || std::max(reader.size().width(), reader.size().height()) > kLargestDecodedSide)
        return {};
    return FromImage(reader.read());
}

QString Sprite::Name() const {
    return source ? source->name : QString();
}

QSizeF Sprite::Size() const {
    return source && region.isNull() ? source->Size() : region.size();
}

Sprite Sprite::Region(const QRectF& area, const QString& elementId) const {
    Sprite part = *this;
    // Replaces an earlier region instead of nesting in it.
    part.region = area;
    part.element = elementId;
    return part;
}

QImage Sprite::Render(QSize pixels, const QColor& tint) const {
    if (!source || pixels.isEmpty())
        return {};
    static QCache<QString, QImage> cache(kCacheBytes);
    const QString key = source->cacheKey +
                        QString::asprintf("|%g,%g,%g,%g|%dx%d|%x|", region.x(), region.y(), region.width(),
                                          region.height(), pixels.width(), pixels.height(), tint.rgba()) +
                        element;
    if (const QImage* known = cache.object(key))
        return *known;
    // Draw divides by the area's width and height, so an empty one must stop here.
    if (Size().isEmpty())
        return {};

    QImage image = source->Draw(pixels, region.isNull() ? QRectF({}, Size()) : region, element);
    if (tint != Qt::white)
        Multiply(image, tint);
    // The cache owns the copy and deletes it at once if it alone exceeds the limit, hence the
    // return of the local image.
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace engine
