/*
 * Turns a style file's colour text into a QColor by moving the alpha digits from the end to the
 * front, where QColor expects them.
 */
#include "engine/HtmlColor.h"

namespace engine {

std::optional<QColor> ParseHtmlColor(const QString& text) {
    QString alphaFirst = text;
    if (text.startsWith('#')) {
        QString digits = text.mid(1);
        if (digits.size() == 3 || digits.size() == 4)
            for (qsizetype index = digits.size() - 1; index >= 0; --index)
                digits.insert(index, digits.at(index));
        if (digits.size() != 6 && digits.size() != 8)
            return std::nullopt;
        // "#1F08" has become "11FF0088" and now gives "#8811FF00"; six digits have no alpha to
        // move.
        alphaFirst = '#' + digits.mid(6) + digits.left(6);
    }
    const QColor color = QColor::fromString(alphaFirst);
    return color.isValid() ? std::optional(color) : std::nullopt;
}

} // namespace engine
