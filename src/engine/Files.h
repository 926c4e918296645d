// Whole files, and the folder where the game keeps its own.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace engine {

/// The path of `fileName` in the game's data folder.
QString DataPath(const QString& fileName);

std::optional<QByteArray> ReadFile(const QString& path);

/// Replaces the file in one step, readable by its owner alone. A failure is logged and leaves the old file as it was.
bool WriteFile(const QString& path, const QByteArray& content);

/// Moves a file that cannot be read as it should to a free name beside it ("preferences.json.damaged", then
/// ".damaged-2" and on), so that nothing writes over it. Returns the new name, or none when it cannot be moved.
std::optional<QString> SetDamagedFileAside(const QString& path);

} // namespace engine
