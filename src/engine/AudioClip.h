// A sound that an AudioSource can play. Cheap to copy; a default one is "none".
#pragma once

#include <QString>

namespace engine {

struct AudioClip {
    static AudioClip FromFile(const QString& file, const QString& name);

    explicit operator bool() const { return !file.isEmpty(); }
    bool operator==(const AudioClip&) const = default;

    /// The resource path it was loaded by.
    QString name;
    QString file;
    double seconds = 0;
};

} // namespace engine
