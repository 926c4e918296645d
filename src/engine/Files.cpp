#include "engine/Files.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

#include <QDir>
#include <QSaveFile>

namespace engine {

QString DataPath(const QString& fileName) {
    return QDir(Runtime::Current().DataDir()).filePath(fileName);
}

std::optional<QByteArray> ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool WriteFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    const bool isWritten = file.open(QIODevice::WriteOnly) &&
                           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                           file.write(content) == content.size() && file.commit();
    if (!isWritten)
        LogError(QString("Cannot write %1: %2").arg(path, file.errorString()));
    return isWritten;
}

} // namespace engine
