// Colours as style files write them.
#pragma once

#include <QColor>

#include <optional>

namespace engine {

/// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour's name. Unlike QColor's reading, alpha comes last.
std::optional<QColor> ParseHtmlColor(const QString& text);

} // namespace engine
