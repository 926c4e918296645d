/*
 * Parses layout text into records that the table looks up by name. ProcessData forgets the earlier
 * records, then sends each line either to the screen size or to layoutData. An unreadable number
 * is logged and becomes 0, so loading goes on.
 */
#include "table/layout/CLayoutLoader.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <stdexcept>

namespace {

float ReadNumber(const QString& text, const char* complaint) {
    bool readable = false;
    const float number = text.toFloat(&readable);
    // The finite check is needed because toFloat also reads "inf" and "nan" as numbers.
    if (readable && std::isfinite(number))
        return number;
    engine::LogWarning(complaint);
    return 0;
}

} // namespace

void CLayoutLoader::LoadLayout(const QString& resourceName) {
    if (const auto text = engine::LoadText(resourceName))
        ProcessData(*text);
}

void CLayoutLoader::ProcessData(const QString& text) {
    layoutData.clear();
    for (const QString& rawLine : text.split(LINESEPARATOR, Qt::SkipEmptyParts)) {
        const QString line = rawLine.trimmed();
        // The marker counts anywhere, so a record with a comment behind it is dropped whole.
        if (line.contains("//"))
            continue;
        if (line.contains("screen"))
            ReadScreenLine(line);
        else
            ReadRecordLine(line);
    }
}

void CLayoutLoader::ReadScreenLine(const QString& line) {
    // "screen=1920;1080" is cut at the "=", which leaves "1920;1080" and gives 1920 by 1080.
    const QStringList values = line.section(PARAMSEPARATOR, 1, 1).split(VALUESEPARATOR);
    if (values.size() >= 2)
        ScreenSize = {ReadNumber(values[0], "Error screen size X"), ReadNumber(values[1], "Error screen size Y")};
}

void CLayoutLoader::ReadRecordLine(const QString& line) {
    const QStringList fields = line.split(FIELDSEPARATOR);
    if (fields.size() < 2)
        return;
    TLayoutObject record{.name = fields[0]};
    // The words are sought in the whole line. "card|1.2;1.5" gets the scale (1.2, 1.5, 1) and
    // keeps the default position; other records get a position, with z 0 if none is given.
    if (line.contains("card") || line.contains("placeholder"))
        record.scale = String2Vector(fields[1], 1);
    else
        record.position = String2Vector(fields[1], 0);
    layoutData.insert(record.name, record);
}

QVector3D CLayoutLoader::String2Vector(const QString& text, float defaultZ) {
    // Without a "=" indexOf gives -1, so mid starts at 0 and keeps the whole text.
    const QStringList values = text.mid(text.indexOf(PARAMSEPARATOR) + 1).split(VALUESEPARATOR);
    if (values.size() != 2 && values.size() != 3)
        return {0, 0, defaultZ};
    return {ReadNumber(values[0], "Error String2Vector X"), ReadNumber(values[1], "Error String2Vector Y"),
            values.size() == 3 ? ReadNumber(values[2], "Error String2Vector Z") : defaultZ};
}

int CLayoutLoader::String2Int(const QString& text, int fallback) {
    const QStringList pieces = text.split(PARAMSEPARATOR);
    bool readable = false;
    const int number = pieces.size() == 2 ? pieces[1].toInt(&readable) : 0;
    return readable ? number : fallback;
}

const TLayoutObject& CLayoutLoader::Record(const QString& name) const {
    const auto found = layoutData.constFind(name);
    if (found == layoutData.constEnd())
        throw std::runtime_error("The table's layout has no record \"" + name.toStdString() + "\"");
    return *found;
}
