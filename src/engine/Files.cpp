#include "engine/Files.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

#include <QDir>
#include <QFile>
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

std::optional<QString> SetDamagedFileAside(const QString& path) {
    QString aside = path + ".damaged";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = QString("%1.damaged-%2").arg(path).arg(number);
    return QFile::rename(path, aside) ? std::optional(aside) : std::nullopt;
}

} // namespace engine
