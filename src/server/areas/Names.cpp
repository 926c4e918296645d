#include "server/areas/Names.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace server::names {
namespace {

/// Counts changes to how skeletons are made here, which the stored ones must follow as they follow ICU's.
constexpr int kSkeletonRules = 3;

using Checker = std::unique_ptr<USpoofChecker, decltype(&uspoof_close)>;

/// ICU's checkers may be shared between threads once they are set up.
Checker NewChecker(std::int32_t checks) {
    UErrorCode status = U_ZERO_ERROR;
    Checker checker(uspoof_open(&status), uspoof_close);
    uspoof_setChecks(checker.get(), checks, &status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("cannot check names for look-alikes: ") + u_errorName(status));
    return checker;
}

const USpoofChecker* SkeletonMaker() {
    static const Checker checker = NewChecker(USPOOF_CONFUSABLE);
    return checker.get();
}

/// Finds a mark that would vanish on the mark before it, as a second acute accent on "é" does.
const USpoofChecker* InvisibleMarkFinder() {
    static const Checker checker = NewChecker(USPOOF_INVISIBLE);
    return checker.get();
}

bool IsRefused(char32_t character) {
    switch (u_charType(static_cast<UChar32>(character))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
    case U_SURROGATE:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
        return true;
    default:
        return false;
    }
}

/// The blank braille cell, a symbol that fonts draw as empty space.
constexpr char32_t kBlankBrailleCell = 0x2800;

/// A filler, a variation selector or the blank braille cell shows nothing by itself; the selector of an emoji is
/// honest, but any of them could make a name that looks like another.
bool ShowsNothing(char32_t character) {
    return character == kBlankBrailleCell ||
           u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

QString Without(const QString& text, bool (*isLeftOut)(char32_t)) {
    QList<uint> characters = text.toUcs4();
    characters.removeIf(isLeftOut);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), characters.size());
}

QString Visible(const QString& text) {
    return Without(text, ShowsNothing);
}

/// A mark that any script may set on a letter, such as the accent of "ó", or a dot above an "i", where it shows
/// nothing. The vowel signs of scripts such as Devanagari or Thai are letters of their own and stay.
bool IsAccent(char32_t character) {
    UErrorCode status = U_ZERO_ERROR;
    return u_charType(static_cast<UChar32>(character)) == U_NON_SPACING_MARK &&
           uscript_getScript(static_cast<UChar32>(character), &status) == USCRIPT_INHERITED;
}

/// Unicode's skeleton, whose accents come apart from their letters (NFD), without the accents: names are told apart
/// by their letters, just as they are in any case.
QString Skeleton(const QString& text) {
    const QString visible = Visible(text);
    const auto* source = reinterpret_cast<const UChar*>(visible.utf16());
    // A skeleton is seldom longer than its text; when it is, ICU says how long it is.
    QString skeleton(visible.size() + 1, Qt::Uninitialized);
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        const std::int32_t length =
            uspoof_getSkeleton(SkeletonMaker(), 0, source, std::int32_t(visible.size()),
                               reinterpret_cast<UChar*>(skeleton.data()), std::int32_t(skeleton.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            skeleton.resize(length + 1);
            continue;
        }
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("cannot find a name's look-alikes: ") + u_errorName(status));
        skeleton.truncate(length);
        return Without(skeleton, IsAccent);
    }
    throw std::logic_error("a skeleton grew while it was made");
}

bool HasInvisibleMarks(const QString& name) {
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t failed = uspoof_check2(InvisibleMarkFinder(), reinterpret_cast<const UChar*>(name.utf16()),
                                              std::int32_t(name.size()), nullptr, &status);
    return U_FAILURE(status) || failed != 0;
}

} // namespace

QString Normalised(const QString& requested) {
    return requested.trimmed().normalized(QString::NormalizationForm_C);
}

bool IsAcceptable(const Settings& settings, const QString& name) {
    const QList<uint> characters = name.toUcs4();
    return name.isValidUtf16() && characters.size() <= settings.maxNameLength &&
           Visible(name).toUcs4().size() >= settings.minNameLength && std::ranges::none_of(characters, IsRefused) &&
           !HasInvisibleMarks(name);
}

Skeletons SkeletonsOf(const QString& name, const QString& key) {
    return {Skeleton(name.normalized(QString::NormalizationForm_C)), Skeleton(key)};
}

QString SkeletonVersion() {
    UVersionInfo version;
    u_getVersion(version);
    char text[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(version, text);
    return QString("%1 ICU %2").arg(kSkeletonRules).arg(text);
}

} // namespace server::names
