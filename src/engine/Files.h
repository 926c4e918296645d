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

} // namespace engine
