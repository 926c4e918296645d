/*
 * Appends each event as one line of JSON, and first cuts the file down when that line would take
 * it past the limit.
 */
#include "platform/analytics/AnalyticsLog.h"

#include "engine/Clock.h"
#include "engine/Files.h"

#include <QFileInfo>
#include <QJsonDocument>

namespace platform {

AnalyticsLog::AnalyticsLog(const QString& fileName) : path(engine::DataPath(fileName)) {}

void AnalyticsLog::Record(const QString& name, const QJsonObject& parameters) {
    const QJsonObject event{
        {"time", engine::UtcNow().toString(Qt::ISODate)}, {"name", name}, {"parameters", parameters}};
    const QByteArray line = QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n';
    if (QFileInfo(path).size() + line.size() > kMaxBytes)
        DropOlderHalf();

    engine::AppendToFile(path, line);
}

void AnalyticsLog::DropOlderHalf() const {
    const QByteArray newer = engine::ReadFile(path).value_or(QByteArray()).right(kMaxBytes / 2);
    // The cut can land inside a line, so everything up to the first newline goes too. Without a
    // newline, indexOf gives -1 and mid(0) keeps it all.
    engine::WriteFile(path, newer.mid(newer.indexOf('\n') + 1));
}

} // namespace platform
