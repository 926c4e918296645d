/*
 * Reads and writes JSON by recursion. Parser moves a view along the text: NextToken says what
 * comes next, ValueOf picks the reader for it, and ReadObject and ReadList call back for their
 * members. Serializer appends to one string while Write sends each value to the writer for its
 * type. Both use the same escape tables, so the short escapes written are ones the reader knows.
 */
#include "backend/data/BackendJson.h"

#include "backend/data/BackendData.h"
#include "backend/data/BackendError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace BackendComponents::BackendJson {
namespace {

constexpr QStringView WHITE_SPACE = u" \t\n\r";
constexpr QStringView WORD_BREAK = u" \t\n\r{}[],:\"";

// The characters that have a short escape and, at the same index, the letter that follows the backslash.
constexpr QStringView kEscaped = u"\"\\\b\f\n\r\t";
constexpr QStringView kEscapeLetters = u"\"\\bfnrt";

constexpr int kUnicodeDigits = 4;
// Counted in open brackets: the outermost opens at depth 0 and the 200th at depth 199, so the
// 201st is refused. This bounds the recursion.
constexpr int kMaxDepth = 200;

bool IsHexDigit(QChar c) {
    return QStringView(u"0123456789abcdefABCDEF").contains(c);
}

double ToNumber(QStringView word) {
    if (word == u"NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (word == u"Infinity")
        return std::numeric_limits<double>::infinity();
    if (word == u"-Infinity")
        return -std::numeric_limits<double>::infinity();

    // A sign may trail a number that starts with a digit: "5-" is -5 and "5+" is 5.
    double sign = 1;
    if (word.front().isDigit() && (word.endsWith(u'-') || word.endsWith(u'+'))) {
        sign = word.endsWith(u'-') ? -1 : 1;
        word.chop(1);
    }
    bool converted = false;
    const double number = word.toDouble(&converted);
    // A word that does not parse or overflows, such as "1.2.3" or "1e999", counts as 0 and does
    // not fail the document.
    return converted && std::isfinite(number) ? sign * number : 0;
}

class Parser {
public:
    static QVariant Parse(QStringView json) {
        Parser parser(json);
        const QVariant value = parser.ValueOf(parser.NextToken(), 0);
        return parser.tooDeep ? QVariant() : value;
    }

private:
    enum class TOKEN {
        NONE,
        CURLY_OPEN,
        CURLY_CLOSE,
        SQUARED_OPEN,
        SQUARED_CLOSE,
        COLON,
        COMMA,
        STRING,
        NUMBER,
        TRUE,
        FALSE,
        NULL_WORD
    };

    explicit Parser(QStringView json) : rest(json) {}

    QChar Take() {
        const QChar c = rest.front();
        rest = rest.sliced(1);
        return c;
    }

    QStringView TakeWord() {
        const auto end = std::ranges::find_if(rest, [](QChar c) { return WORD_BREAK.contains(c); });
        const QStringView word(rest.begin(), end);
        rest = rest.sliced(word.size());
        return word;
    }

    TOKEN Taken(TOKEN token) {
        Take();
        return token;
    }

    // Opening brackets, colons, quotes and numbers stay unread, for the caller to take; closing
    // brackets, commas and bare words are already consumed on return. The callers depend on this
    // split, so a token moved from one side to the other needs a change in them too. NONE means
    // the end of the text or an unknown word.
    TOKEN NextToken() {
        while (!rest.isEmpty() && WHITE_SPACE.contains(rest.front()))
            Take();
        if (rest.isEmpty())
            return TOKEN::NONE;

        switch (rest.front().unicode()) {
        case u'{':
            return TOKEN::CURLY_OPEN;
        case u'}':
            return Taken(TOKEN::CURLY_CLOSE);
        case u'[':
            return TOKEN::SQUARED_OPEN;
        case u']':
            return Taken(TOKEN::SQUARED_CLOSE);
        case u',':
            return Taken(TOKEN::COMMA);
        case u':':
            return TOKEN::COLON;
        case u'"':
            return TOKEN::STRING;
        default:
            return QStringView(u"-0123456789IN").contains(rest.front()) ? TOKEN::NUMBER : TokenOfWord(TakeWord());
        }
    }

    static TOKEN TokenOfWord(QStringView word) {
        if (word == u"false")
            return TOKEN::FALSE;
        if (word == u"true")
            return TOKEN::TRUE;
        return word == u"null" ? TOKEN::NULL_WORD : TOKEN::NONE;
    }

    QVariant ValueOf(TOKEN token, int depth) {
        switch (token) {
        case TOKEN::CURLY_OPEN:
        case TOKEN::SQUARED_OPEN:
            if (depth == kMaxDepth)
                return GiveUp();
            Take();
            return token == TOKEN::CURLY_OPEN ? ReadObject(depth + 1) : ReadList(depth + 1);
        case TOKEN::STRING:
            return ReadText();
        case TOKEN::NUMBER:
            return ToNumber(TakeWord());
        case TOKEN::TRUE:
            return true;
        case TOKEN::FALSE:
            return false;
        default:
            return {};
        }
    }

    // Emptying the rest makes every enclosing loop meet NONE and return, so no more text is read
    // on the way out.
    QVariant GiveUp() {
        tooDeep = true;
        rest = {};
        return {};
    }

    QVariant ReadObject(int depth) {
        Dictionary object;
        for (TOKEN token = NextToken(); token != TOKEN::CURLY_CLOSE; token = NextToken()) {
            // Commas are skipped wherever they stand between members, so {"a":1,,"b":2,} reads as
            // two members.
            if (token == TOKEN::COMMA)
                continue;
            // The second test protects the Take in ReadText: in the text {true the word is already
            // consumed and nothing is left.
            if (token == TOKEN::NONE || rest.isEmpty())
                return {};
            const QString key = ReadText();
            if (NextToken() != TOKEN::COLON)
                return {};
            Take();
            object.Set(key, ValueOf(NextToken(), depth));
        }
        return QVariant::fromValue(object);
    }

    QVariant ReadList(int depth) {
        QVariantList list;
        for (TOKEN token = NextToken(); token != TOKEN::SQUARED_CLOSE; token = NextToken()) {
            if (token == TOKEN::NONE || token == TOKEN::COLON)
                return {};
            if (token != TOKEN::COMMA)
                list.append(ValueOf(token, depth));
        }
        return list;
    }

    // Starts at the opening quote. Text that ends before its closing quote keeps what was read so
    // far.
    QString ReadText() {
        Take();
        QString text;
        while (!rest.isEmpty()) {
            const QChar c = Take();
            if (c == u'"')
                break;
            if (c != u'\\')
                text += c;
            else if (!rest.isEmpty())
                AppendEscaped(Take(), text);
        }
        return text;
    }

    // An unknown letter drops out together with its backslash: \q adds nothing.
    void AppendEscaped(QChar letter, QString& text) {
        if (const qsizetype index = kEscapeLetters.indexOf(letter); index >= 0)
            text += kEscaped[index];
        else if (letter == u'/')
            text += letter;
        else if (letter == u'u')
            text += TakeCodeUnit();
    }

    // Yields one UTF-16 unit. A character beyond U+FFFF comes as two escapes, which ReadText
    // appends one after the other to form the pair.
    QChar TakeCodeUnit() {
        const QStringView digits = rest.left(kUnicodeDigits);
        if (digits.size() < kUnicodeDigits || !std::ranges::all_of(digits, IsHexDigit))
            throw BackendError("A \\u escape needs four hexadecimal digits");
        rest = rest.sliced(kUnicodeDigits);
        return QChar(digits.toUShort(nullptr, 16));
    }

    QStringView rest;
    bool tooDeep = false;
};

class Serializer {
public:
    static QString Serialize(const QVariant& value) {
        Serializer serializer;
        serializer.Write(value);
        return serializer.json;
    }

private:
    // A record is tested first so that it is written through NestedData; a null record pointer
    // becomes null. Typed lists such as QList<int> reach WriteList through the conversion to
    // QVariantList.
    void Write(const QVariant& value) {
        if (const auto* record = tryCast<BackendDataPtr>(value))
            Write(*record ? QVariant::fromValue((*record)->NestedData()) : QVariant());
        else if (value.isNull())
            json += u"null";
        else if (const auto* text = tryCast<QString>(value))
            WriteText(*text);
        else if (const auto* object = tryCast<Dictionary>(value))
            WriteObject(*object);
        else if (value.canConvert<QVariantList>())
            WriteList(value.value<QVariantList>());
        else
            WriteScalar(value);
    }

    void WriteScalar(const QVariant& value) {
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            json += value.toString();
            break;
        case QMetaType::Float:
            // Kept apart from double so that the shortest digits are those of a float: 0.1f is
            // written 0.1, not 0.10000000149011612.
            WriteReal(value.toFloat());
            break;
        case QMetaType::Double:
            WriteReal(value.toDouble());
            break;
        default:
            // Other types, such as a QDateTime, go out as quoted text.
            WriteText(value.toString());
        }
    }

    template <class Real>
    void WriteReal(Real number) {
        // JSON has no words for these values, but ToNumber reads all three back.
        if (!std::isfinite(number)) {
            json += std::isnan(number) ? u"NaN" : number > 0 ? u"Infinity" : u"-Infinity";
            return;
        }
        constexpr Real kLargestWithoutExponent = 1e15;
        // Whole numbers below 1e15 are written in full, 2000000 and not 2e+06, and without a
        // decimal point, so 5, which the reader holds as 5.0, goes out as 5 again.
        const bool whole = std::trunc(number) == number && std::abs(number) < kLargestWithoutExponent;
        // Enough for the longest output: at most 15 digits and a sign in fixed form, and about 24
        // characters for the shortest form of a double.
        char digits[32];
        const auto written = std::to_chars(std::begin(digits), std::end(digits), number,
                                           whole ? std::chars_format::fixed : std::chars_format::general);
        json += QLatin1String(digits, written.ptr);
    }

    void WriteObject(const Dictionary& object) {
        WriteJoined(u'{', object.Keys(), u'}', [&](const QString& key) {
            WriteText(key);
            json += u':';
            Write(object.Value(key));
        });
    }

    void WriteList(const QVariantList& list) {
        WriteJoined(u'[', list, u']', [&](const QVariant& item) { Write(item); });
    }

    void WriteJoined(QChar open, const auto& items, QChar close, const auto& writeItem) {
        json += open;
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i > 0)
                json += u',';
            writeItem(items[i]);
        }
        json += close;
    }

    void WriteText(QStringView text) {
        json += u'"';
        for (const QChar c : text) {
            if (const qsizetype index = kEscaped.indexOf(c); index >= 0)
                json.append(u'\\').append(kEscapeLetters[index]);
            else if (c >= u' ' && c <= u'~')
                json += c;
            else
                json.append(u"\\u").append(QString::number(c.unicode(), 16).rightJustified(kUnicodeDigits, u'0'));
        }
        json += u'"';
    }

    QString json;
};

} // namespace

QVariant From(QStringView json) {
    return Parser::Parse(json);
}

QString To(const QVariant& value) {
    return Serializer::Serialize(value);
}

} // namespace BackendComponents::BackendJson
