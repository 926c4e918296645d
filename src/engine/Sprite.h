// A picture, vector or raster, that can be drawn at any size. Cheap to copy; a default one is "none".
#pragma once

#include <QColor>
#include <QImage>
#include <QMetaType>
#include <QRectF>
#include <QString>

#include <memory>

namespace engine {

class Sprite {
public:
    Sprite() = default;

    /// The file is read when the picture is first needed, and once for all sprites that are alive.
    static Sprite FromFile(const QString& file, const QString& name);
    static Sprite FromImage(const QImage& image);

    /// Decodes a PNG or JPEG from outside the game; none when it is neither, or unreasonably large.
    static Sprite Decode(const QByteArray& bytes);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// The resource path it was loaded by; empty for a picture made at run time.
    QString Name() const;
    QSizeF Size() const;

    /// A part of an atlas, in the atlas's own units from its top left. Naming the SVG element that lies there saves
    /// drawing the rest.
    Sprite Region(const QRectF& area, const QString& elementId = {}) const;

    /// The picture at exactly `pixels`, multiplied by `tint`. Recent results are cached.
    QImage Render(QSize pixels, const QColor& tint = Qt::white) const;

private:
    class Source;

    std::shared_ptr<Source> source;
    QRectF region;
    QString element;
};

} // namespace engine

Q_DECLARE_METATYPE(engine::Sprite)
