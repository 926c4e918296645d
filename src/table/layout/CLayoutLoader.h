#pragma once

#include <QHash>
#include <QSizeF>
#include <QVector3D>

/// One record of a layout file: either a scale, or a position in viewport coordinates with z as the distance from the
/// camera.
struct TLayoutObject {
    QString name;
    QVector3D position{1, 1, 1};
    QVector3D scale{1, 1, 1};
};

/// Reads a layout file: lines of "name|x;y;z", one "screen=width;height" line, and comment lines with "//".
class CLayoutLoader {
public:
    static constexpr QChar LINESEPARATOR = u'\n';
    static constexpr QChar FIELDSEPARATOR = u'|';
    static constexpr QChar PARAMSEPARATOR = u'=';
    static constexpr QChar VALUESEPARATOR = u';';

    /// A missing resource leaves the loader without records.
    void LoadLayout(const QString& resourceName);
    /// Skips a record line without values; of two records with one name the later holds.
    void ProcessData(const QString& text);

    /// Reads "x;y" or "x;y;z", after an optional "word="; anything else gives (0, 0, defaultZ).
    static QVector3D String2Vector(const QString& text, float defaultZ);
    /// Reads "word=number".
    static int String2Int(const QString& text, int fallback);

    /// Throws when the file has no such record: no table can be built from it.
    const TLayoutObject& Record(const QString& name) const;

    QHash<QString, TLayoutObject> layoutData;
    /// The screen that the file was drawn for.
    QSizeF ScreenSize{1, 1};

private:
    void ReadScreenLine(const QString& line);
    void ReadRecordLine(const QString& line);
};
