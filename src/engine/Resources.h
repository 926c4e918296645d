// The game's resources, asked for by path without an extension ("Languages/lang_en"). A missing one gives none.
#pragma once

#include "engine/AudioClip.h"
#include "engine/Sprite.h"

#include <QStringList>

#include <optional>

namespace engine {

/// The file behind `path` that has one of the extensions; empty when there is none or the path leaves the resources.
QString FindResource(const QString& path, const QStringList& extensions);

std::optional<QString> LoadText(const QString& path);
Sprite LoadSprite(const QString& path);
AudioClip LoadClip(const QString& path);

} // namespace engine
