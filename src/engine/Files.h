// Whole files, and the folder where the game keeps its own.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace engine {

/// The path of `fileName` in the game's data folder.
QString DataPath(const QString& fileName);

std::optional<QByteArray> ReadFile(const QString& path);

/// Replaces the file in one step, readable by its owner alone. Every game file is written through here.
///
/// The content goes to a new file beside the old one, which takes its place only once every byte of it has been
/// written and flushed to the disk; each of those steps is checked. So a full disk, a size limit or any other refusal
/// of the system leaves the old file exactly as it was, and returns false. A failure is logged once, until a write of
/// the same file succeeds again. A run that is killed in mid-write leaves its new file beside the old one; the next
/// run's first write of the file removes it.
bool WriteFile(const QString& path, const QByteArray& content);

/// Adds `content` at the end of the file, creating it readable by its owner alone. It is added whole or not at all:
/// what part of it was written before a failure is cut off again. A failure is logged as WriteFile's are.
bool AppendToFile(const QString& path, const QByteArray& content);

/// Moves a file that cannot be read as it should to a free name beside it ("preferences.json.damaged", then
/// ".damaged-2" and on), so that nothing writes over it. Returns the new name, or none when it cannot be moved.
std::optional<QString> SetDamagedFileAside(const QString& path);

} // namespace engine
