/*
 * Compares the resource folder with what the program asks of it. Paths spelled out in the sources
 * are looked up among the names of the files, numbered sounds are requested one by one, and the
 * files are measured and searched for carriage returns. Names carry no extension here, because the
 * callers leave it out.
 */
#include "engine/Resources.h"
#include "table/effects/CSfx.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

const QDir kResources(RENDELLO_RESOURCE_DIR);

/// Every file under the resources, by its path without the extension, as the game asks for it.
QStringList ResourceNames() {
    QStringList names;
    for (QDirIterator files(kResources.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = kResources.relativeFilePath(files.next());
        // Cuts at the last dot, so "Icons/coin.png" becomes "Icons/coin".
        names << file.left(file.lastIndexOf('.'));
    }
    return names;
}

// A path in the sources is whole ("Icons/coin") or the start of a composed one ("Avatar/newAvatar_", "Tips/tip").
bool NamesAResource(const QString& path, const QStringList& names) {
    return std::ranges::any_of(names, [&](const QString& name) {
        if (!name.startsWith(path))
            return false;
        if (name.size() == path.size())
            return true;
        // A path that ends in a letter or digit may only go on with a digit: "Tips/tip" accepts
        // "Tips/tip1" but not "Tips/tipster". After a sign such as "_" or "/" anything may follow.
        return !path.back().isLetterOrNumber() || name[path.size()].isDigit();
    });
}

} // namespace

TEST(ResourceFiles, EveryPathThatTheSourcesSpellOutNamesAFile) {
    const QStringList folders = kResources.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Matches an opening quote, a top-level folder and the characters of a path. The closing quote
    // is not asked for, so "Soundtracks/track_%1" is captured as "Soundtracks/track_" and treated
    // as the start of a name. A capture holds at least a folder and a slash, so it is never empty.
    const QRegularExpression literal(QString(R"re("((?:%1)/[\w./-]*))re").arg(folders.join('|')));
    const QStringList names = ResourceNames();

    QStringList missing;
    int seen = 0;
    for (QDirIterator files(RENDELLO_SOURCE_DIR, {"*.cpp", "*.h", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QRegularExpressionMatch& match : literal.globalMatch(QString::fromUtf8(file.readAll()))) {
            ++seen;
            if (!NamesAResource(match.captured(1), names))
                missing << match.captured(1) + " in " + QFileInfo(file).fileName();
        }
    }
    // Guards against a pattern or a source folder that yields nothing, with which the list of
    // missing files would be empty too.
    EXPECT_GT(seen, 100);
    EXPECT_THAT(missing, IsEmpty());
}

TEST(ResourceFiles, EveryComposedSoundIsThereAndTrackZeroIsSilence) {
    for (int track = 1; track <= 11; ++track)
        EXPECT_FALSE(engine::FindResource(QString("Soundtracks/track_%1").arg(track), {"ogg"}).isEmpty()) << track;
    // The file must be absent, since an empty result is what makes track zero silent.
    EXPECT_TRUE(engine::FindResource("Soundtracks/track_0", {"ogg"}).isEmpty());
    for (int index = 0; index < CSfx::kSeedSoundCount; ++index)
        EXPECT_TRUE(CSfx::GetAudioSeedClip(index)) << index;
}

// The readers split on line feeds and trim nothing, so a carriage return would end up in a name or a colour.
TEST(ResourceFiles, StayUnder25MiBAndUseLineFeedsOnly) {
    qint64 bytes = 0;
    QStringList withReturns;
    for (QDirIterator files(kResources.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QFileInfo info(files.next());
        bytes += info.size();
        // Only the text formats are searched, as the byte of a carriage return may well occur in a
        // picture or a sound.
        if (info.suffix() == "txt" || info.suffix() == "svg") {
            QFile file(info.filePath());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            if (file.readAll().contains('\r'))
                withReturns << kResources.relativeFilePath(info.filePath());
        }
    }
    EXPECT_LT(bytes, 25 * 1024 * 1024);
    EXPECT_THAT(withReturns, IsEmpty());
}
