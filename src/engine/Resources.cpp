/*
 * Finds files below one resource folder and passes them to the text, sprite and clip loaders. Each
 * loader goes through FindResource, so its refusal of ".." holds for them all. An empty path from
 * it ends in an empty result.
 */
#include "engine/Resources.h"

#include "engine/Files.h"

#include <QDir>
#include <QFileInfo>

namespace engine {
namespace {

/// Beside the program in a build tree, under share/ when installed.
const QString& ResourceFolder() {
    static const QString folder = [] {
        const QDir programs = QFileInfo(QFileInfo("/proc/self/exe").canonicalFilePath()).dir();
        return programs.filePath(programs.exists("resources") ? "resources" : "../share/rendello");
    }();
    return folder;
}

} // namespace

QString FindResource(const QString& path, const QStringList& extensions) {
    // Compares whole path components, so "a/../b" is refused while a name such as "a..b" passes.
    if (path.split('/').contains(".."))
        return {};
    // The order of the extensions is the preference: LoadSprite takes an svg even when a png of
    // that name exists.
    for (const QString& extension : extensions)
        if (QString file = ResourceFolder() + '/' + path + '.' + extension; QFileInfo(file).isFile())
            return file;
    return {};
}

std::optional<QString> LoadText(const QString& path) {
    const QString file = FindResource(path, {"txt"});
    const auto bytes = file.isEmpty() ? std::nullopt : ReadFile(file);
    return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

Sprite LoadSprite(const QString& path) {
    const QString file = FindResource(path, {"svg", "png", "jpg"});
    return file.isEmpty() ? Sprite() : Sprite::FromFile(file, path);
}

AudioClip LoadClip(const QString& path) {
    const QString file = FindResource(path, {"ogg"});
    return file.isEmpty() ? AudioClip() : AudioClip::FromFile(file, path);
}

} // namespace engine
