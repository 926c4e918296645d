// An analytics service. This stand-in appends each event to a JSON-lines file in the data folder; nothing leaves the
// machine.
#pragma once

#include <QJsonObject>
#include <QString>

namespace platform {

class AnalyticsLog {
public:
    /// A file that would grow past this loses its older half.
    static constexpr qint64 kMaxBytes = 256 * 1024;

    explicit AnalyticsLog(const QString& fileName);

    /// Writes {"time", "name", "parameters"}. An event that cannot be written is lost, and the game goes on.
    void Record(const QString& name, const QJsonObject& parameters);

    [[nodiscard]] const QString& Path() const { return path; }

private:
    void DropOlderHalf() const;

    QString path;
};

} // namespace platform
