#include "server/areas/Names.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace server::names {
namespace {

/// Counts changes to how skeletons are made here, which the stored ones must follow as they follow ICU's.
constexpr int kSkeletonRules = 4;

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

void Check(UErrorCode status, const char* what) {
    if (U_FAILURE(status))
        throw std::runtime_error(std::string(what) + ": " + u_errorName(status));
}

const UChar* Utf16(const QString& text) {
    return reinterpret_cast<const UChar*>(text.utf16());
}

/// Runs ICU's function of a text into another, which says how long its result is when it does not fit.
template <typename Function>
QString Transformed(const QString& text, const char* what, Function&& function) {
    // A result is seldom longer than its text; when it is, the first attempt learns how long it is.
    QString result(text.size() + 1, Qt::Uninitialized);
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        const std::int32_t length =
            function(reinterpret_cast<UChar*>(result.data()), std::int32_t(result.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            result.resize(length + 1);
            continue;
        }
        Check(status, what);
        result.truncate(length);
        return result;
    }
    throw std::logic_error("a name grew while it was transformed");
}

/// Compatibility forms (NFKC) are the letters that they dress up: fullwidth, circled and superscript letters,
/// ligatures and the other spaces. With `fold`, case is folded too, and characters that show nothing go.
QString Compatible(const QString& text, bool fold) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* normalizer = fold ? unorm2_getNFKCCasefoldInstance(&status) : unorm2_getNFKCInstance(&status);
    Check(status, "cannot fold compatibility forms");
    return Transformed(
        text, "cannot fold a name's compatibility forms", [&](UChar* out, std::int32_t size, UErrorCode* error) {
            return unorm2_normalize(normalizer, Utf16(text), std::int32_t(text.size()), out, size, error);
        });
}

bool IsSpace(char32_t character) {
    return u_charType(static_cast<UChar32>(character)) == U_SPACE_SEPARATOR;
}

/// A run of spaces of any width reads as one space.
QString SingleSpaced(const QString& text) {
    QList<uint> characters;
    for (const uint character : text.toUcs4())
        if (!IsSpace(character))
            characters.push_back(character);
        else if (characters.isEmpty() || characters.back() != ' ')
            characters.push_back(' ');
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), characters.size()).trimmed();
}

/// Unicode's skeleton, whose accents come apart from their letters (NFD), without the accents: names are told apart
/// by their letters, just as they are in any case.
QString Skeleton(const QString& text) {
    const QString visible = Visible(text);
    const QString skeleton =
        Transformed(visible, "cannot find a name's look-alikes", [&](UChar* out, std::int32_t size, UErrorCode* error) {
            return uspoof_getSkeleton(SkeletonMaker(), 0, Utf16(visible), std::int32_t(visible.size()), out, size,
                                      error);
        });
    return SingleSpaced(Without(skeleton, IsAccent));
}

using Breaks = std::unique_ptr<UBreakIterator, decltype(&ubrk_close)>;

/// What a reader takes for single characters (grapheme clusters): a letter with its marks, a syllable block, an
/// emoji with its modifiers and joined emoji.
QStringList Clusters(const QString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const Breaks breaks(ubrk_open(UBRK_CHARACTER, "", Utf16(text), std::int32_t(text.size()), &status), ubrk_close);
    Check(status, "cannot find what a name shows");
    QStringList clusters;
    for (std::int32_t start = ubrk_first(breaks.get()), end = ubrk_next(breaks.get()); end != UBRK_DONE;
         start = end, end = ubrk_next(breaks.get()))
        clusters << text.mid(start, end - start);
    return clusters;
}

constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kZeroWidthJoiner = 0x200D;
/// Viramas are the marks of this combining class.
constexpr std::uint8_t kVirama = 9;

std::int32_t JoiningType(char32_t character) {
    return u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_JOINING_TYPE);
}

bool IsLetter(char32_t character) {
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & U_GC_L_MASK) != 0;
}

bool IsNonspacingMark(char32_t character) {
    return u_charType(static_cast<UChar32>(character)) == U_NON_SPACING_MARK;
}

bool IsVirama(char32_t character) {
    return u_getCombiningClass(static_cast<UChar32>(character)) == kVirama;
}

/// A non-joiner that breaks a cursive join, as in Persian: a letter that joins on its left, then one that joins on
/// its right, with only transparent marks between them and the non-joiner.
bool BreaksAJoin(const QList<uint>& characters, qsizetype at) {
    qsizetype before = at - 1;
    while (before >= 0 && JoiningType(characters[before]) == U_JT_TRANSPARENT)
        --before;
    qsizetype after = at + 1;
    while (after < characters.size() && JoiningType(characters[after]) == U_JT_TRANSPARENT)
        ++after;
    if (before < 0 || after >= characters.size())
        return false;
    const std::int32_t left = JoiningType(characters[before]);
    const std::int32_t right = JoiningType(characters[after]);
    return (left == U_JT_LEFT_JOINING || left == U_JT_DUAL_JOINING) &&
           (right == U_JT_RIGHT_JOINING || right == U_JT_DUAL_JOINING);
}

/// A joiner or non-joiner that shapes a conjunct, as in Devanagari: after a letter, nonspacing marks, a virama and
/// marks that combine with it.
bool ShapesAConjunct(const QList<uint>& characters, qsizetype at) {
    qsizetype before = at - 1;
    // The marks between the virama and the joiner combine (their class is not 0), as the virama does itself.
    while (before >= 0 && !IsVirama(characters[before]) && IsNonspacingMark(characters[before]) &&
           u_getCombiningClass(static_cast<UChar32>(characters[before])) != 0)
        --before;
    if (before < 0 || !IsVirama(characters[before]))
        return false;
    do
        --before;
    while (before >= 0 && IsNonspacingMark(characters[before]));
    return before >= 0 && IsLetter(characters[before]);
}

/// An emoji sequence joined by joiners that Unicode recommends, such as a family or the rainbow flag.
bool IsJoinedEmoji(const QString& cluster) {
    return u_stringHasBinaryProperty(Utf16(cluster), std::int32_t(cluster.size()), UCHAR_RGI_EMOJI_ZWJ_SEQUENCE);
}

/// The joiners are format characters that change how a word is written where identifiers allow them (UAX #31, 2.3),
/// and join emoji into the sequences that Unicode knows. Any other format character is refused.
bool HasOnlyAllowedCharacters(const QString& name, const QStringList& clusters) {
    const QList<uint> characters = name.toUcs4();
    qsizetype at = 0;
    for (const QString& cluster : clusters) {
        const bool isJoinedEmoji = cluster.contains(QChar(kZeroWidthJoiner)) && IsJoinedEmoji(cluster);
        for (const uint character : cluster.toUcs4()) {
            const bool isAllowed = character == kZeroWidthJoiner ? isJoinedEmoji || ShapesAConjunct(characters, at)
                                   : character == kZeroWidthNonJoiner
                                       ? BreaksAJoin(characters, at) || ShapesAConjunct(characters, at)
                                       : !IsRefused(character);
            if (!isAllowed)
                return false;
            ++at;
        }
    }
    return true;
}

/// Han, Hangul and Kana hold a syllable or a word in a character, as the letters of Indic scripts do with their
/// signs, so that two of them make a name.
bool IsSyllable(const QString& cluster) {
    const auto first = static_cast<UChar32>(cluster.toUcs4().value(0));
    // A mark that any of these scripts may use, such as the Kana sign that lengthens a vowel, counts as theirs.
    for (const UScriptCode script : {USCRIPT_HAN, USCRIPT_HANGUL, USCRIPT_HIRAGANA, USCRIPT_KATAKANA})
        if (uscript_hasScript(first, script))
            return true;
    switch (u_getIntPropertyValue(first, UCHAR_INDIC_SYLLABIC_CATEGORY)) {
    case U_INSC_CONSONANT:
    case U_INSC_VOWEL_INDEPENDENT:
        return true;
    default:
        return false;
    }
}

bool HasLetter(const QString& cluster) {
    return std::ranges::any_of(cluster.toUcs4(), IsLetter);
}

/// How long a name is to a reader: its clusters that show something, with a run of spaces as one.
bool IsLongEnough(const Settings& settings, const QStringList& clusters) {
    qsizetype length = 0;
    bool afterSpace = false;
    for (const QString& cluster : clusters) {
        if (Visible(cluster).isEmpty())
            continue;
        const bool isSpace = cluster.size() == 1 && IsSpace(cluster[0].unicode());
        if (!(isSpace && afterSpace))
            ++length;
        afterSpace = isSpace;
    }
    const bool isOfSyllables =
        std::ranges::any_of(clusters, HasLetter) && std::ranges::all_of(clusters, [](const QString& cluster) {
            return !HasLetter(cluster) || IsSyllable(cluster);
        });
    return length >= (isOfSyllables ? std::min(settings.minNameLength, 2) : settings.minNameLength);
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
    if (!name.isValidUtf16() || name.toUcs4().size() > settings.maxNameLength || HasInvisibleMarks(name))
        return false;
    const QStringList clusters = Clusters(name);
    return HasOnlyAllowedCharacters(name, clusters) && IsLongEnough(settings, clusters);
}

Skeletons SkeletonsOf(const QString& name, const QString& key) {
    return {Skeleton(Compatible(name, false)), Skeleton(Compatible(key, true))};
}

QString SkeletonVersion() {
    UVersionInfo version;
    u_getVersion(version);
    char text[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(version, text);
    return QString("%1 ICU %2").arg(kSkeletonRules).arg(text);
}

} // namespace server::names
