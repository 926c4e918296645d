#include "engine/AudioClip.h"

#include "engine/Files.h"

#include <QHash>
#include <QtEndian>

namespace engine {
namespace {

/// The last page's sample position over the header's sample rate, so the length is known without a device or decoding.
double VorbisSeconds(const QByteArray& bytes) {
    constexpr qsizetype kRateOffset = 12;
    constexpr qsizetype kPositionOffset = 6;
    const qsizetype header = bytes.indexOf("\x01vorbis");
    const qsizetype lastPage = bytes.lastIndexOf("OggS");
    if (header < 0 || lastPage < header + kRateOffset + 4 || lastPage + kPositionOffset + 8 > bytes.size())
        return 0;
    const auto rate = qFromLittleEndian<quint32>(bytes.constData() + header + kRateOffset);
    const auto samples = qFromLittleEndian<qint64>(bytes.constData() + lastPage + kPositionOffset);
    return rate == 0 ? 0 : static_cast<double>(samples) / rate;
}

} // namespace

AudioClip AudioClip::FromFile(const QString& file, const QString& name) {
    static QHash<QString, double> lengths;
    if (!lengths.contains(file))
        lengths.insert(file, VorbisSeconds(ReadFile(file).value_or(QByteArray())));
    return {name, file, lengths.value(file)};
}

} // namespace engine
