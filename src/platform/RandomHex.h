// Random ids and tokens. They never come from the game's own generator, which tests make repeatable.
#pragma once

#include <QRandomGenerator>
#include <QString>

#include <algorithm>

namespace platform {

/// That many bytes from the system's generator, as lower-case hexadecimal digits.
inline QString RandomHex(int bytes) {
    QByteArray random(bytes, Qt::Uninitialized);
    std::ranges::generate(random, [] { return static_cast<char>(QRandomGenerator::system()->generate()); });
    return random.toHex();
}

} // namespace platform
