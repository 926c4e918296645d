/*
 * Feeds literal JSON to the backend's parser, writer, data objects and typed responses, and
 * compares the outcome with literal text, numbers or an expected BackendError. The parser and
 * writer are tested first because the later tests build their objects from JSON text and often
 * judge them by writing them back. Tables of cases stream their input into the failure message,
 * which tells the failing row apart.
 */
#include "backend/CswData.h"
#include "backend/data/BackendJson.h"
#include "backend/data/BackendObject.h"
#include "backend/requests/OtherResponses.h"
#include "support/Printers.h"

#include <QDateTime>

#include <gmock/gmock.h>

namespace {

using namespace BackendComponents;

// Input that the reader refuses comes out as null, so a table row can state a refusal as plain
// text.
QString Rewritten(const QString& json) {
    return BackendJson::To(BackendJson::From(json));
}

TEST(BackendJson, ReadsLeniently) {
    // A repeated key keeps its first place but takes the last value: z stays ahead of a and
    // becomes 2.5, and the text after the closing brace is ignored. A stray brace inside a list
    // counts as a null element, whereas an unclosed object turns the whole text into null.
    const std::pair<const char*, const char*> cases[] = {
        {R"( {"z":1, "a":[true,null,"x"], "z":2.5} trailing)", R"({"z":2.5,"a":[true,null,"x"]})"},
        {"[1,,2,]", "[1,2]"},
        {R"({,"a":1})", R"({"a":1})"},
        {"[1}2]", "[1,null,2]"},
        {R"({"a":1)", "null"},
        {R"({"a" 1})", "null"},
        {"{]", "null"},
        {"[1:2]", "null"},
        {" ", "null"},
        {R"("abc)", R"("abc")"},
        {R"("\x41\)", R"("41")"},
        {R"("\/\u00E9\n")", R"("/\u00e9\n")"},
        {"[NaN,Infinity,-Infinity]", "[NaN,Infinity,-Infinity]"},
        {"nan", "null"},
        {"[1e3,5-,0x10,-,Inf,1770000000000,100000000000000]", "[1000,-5,0,0,0,1770000000000,100000000000000]"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Rewritten(text), expected) << text;
    // A unicode escape needs four hex digits. The second text has four characters, but a number
    // conversion that accepts a sign would wrongly take +123.
    EXPECT_THROW(BackendJson::From(uR"("\u12")"), BackendError);
    EXPECT_THROW(BackendJson::From(uR"("\u+123")"), BackendError);
}

TEST(BackendJson, GivesUpBeyondTwoHundredLevels) {
    // Depth 200 is the last one accepted; one more bracket turns the whole text into null, not
    // just the innermost list.
    const auto nested = [](int depth) { return QString(depth, u'[') + QString(depth, u']'); };
    EXPECT_EQ(Rewritten(nested(200)), nested(200));
    EXPECT_EQ(Rewritten(nested(201)), "null");
    // Unclosed objects give null at any depth, so the point here is that a million levels return
    // at all instead of exhausting the call stack.
    EXPECT_EQ(Rewritten(QString(R"({"a":)").repeated(1'000'000)), "null");
}

TEST(BackendJson, WritesEveryKindOfValueInOrder) {
    BackendRequestData body;
    body.AddString("t", "a/\"€\x7f")
        .AddString("blank", QString())
        .AddNumber("f", 0.1F)
        .AddNumber("big", qint64{9007199254740993})
        .AddBoolean("b", false)
        .AddDate("d", QDateTime::fromString("2024-05-01T15:45:59+02:00", Qt::ISODate))
        .AddStringList("s", {"x", "y"})
        .AddNumberList("n", QList{1, 2})
        .AddObjectList("o", {std::make_shared<BackendData>(R"({"hidden":1})"), nullptr});
    // The refused duplicate must leave the body as it was: the text below still holds one t with
    // its first value.
    EXPECT_THROW(body.AddString("t", "again"), BackendError);
    // The date moves to UTC and loses its seconds without rounding, so 15:45:59+02:00 becomes
    // 13:45Z. The value of big is 2^53 + 1, which a double cannot hold, so it must not pass
    // through one.
    EXPECT_EQ(body.JSON(), R"({"t":"a/\"\u20ac\u007f","blank":"","f":0.1,"big":9007199254740993,"b":false,)"
                           R"("d":"2024-05-01T13:45Z","s":["x","y"],"n":[1,2],"o":[{},null]})");
}

TEST(BackendData, ConvertsNumbersOrGivesNone) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Text may have spaces and a
    // sign but no fraction. 2147483648 is one above INT_MAX and gives none, while INT_MIN itself
    // still fits.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"150", 150},
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"null", 0},
        {"true", 1},
        {R"(" -7 ")", -7},
        {R"("+3")", 3},
        {R"("12.5")", {}},
        {"[1]", {}},
        {"NaN", {}},
        {"2147483648", {}},
        {"-2147483648", INT_MIN},
        {R"("2147483648")", {}},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(BackendData(QString(R"({"k":%1})").arg(value)).GetInt("k"), expected) << value;
    // An absent key reads as 0, just like null; none is kept for a value that is there but cannot
    // be converted.
    EXPECT_EQ(BackendData().GetInt("missing"), 0);
    // This is 2^63, one above the largest qint64. That limit rounds to the same number as a
    // double, so a range check done in doubles would let it through.
    EXPECT_EQ(BackendData(R"({"k":9223372036854775808})").GetLong("k"), std::nullopt);
}

TEST(BackendData, KeepsKindsApart) {
    const BackendData data(
        R"({"n":1,"t":"true","texts":["A",null,"B"],"numbers":[1,2.5,3],"mixed":[{},1],"huge":[1e20]})");
    EXPECT_EQ(data.GetString("n"), "");
    EXPECT_EQ(data.GetBoolean("n"), std::nullopt);
    EXPECT_EQ(data.GetBoolean("t"), std::nullopt);
    EXPECT_EQ(data.GetString("texts"), "A,,B");
    EXPECT_EQ(data.GetIntList("numbers"), (QList{1, 2, 3}));
    // One element that is not an object voids the whole list, unlike the response sequences below,
    // which skip such elements.
    EXPECT_EQ(data.GetBackendDataList("mixed"), std::nullopt);
    EXPECT_EQ(data.GetForceObject("t")->JSON(), R"({"scriptName":"true"})");
    EXPECT_THROW((void)data.GetString("numbers"), BackendError);
    EXPECT_THROW((void)data.GetIntList("texts"), BackendError);
    // A list throws for an element out of range, where a single value gives none.
    EXPECT_THROW((void)data.GetLongList("huge"), BackendError);
}

TEST(TypedResponse, UnwrapsOnceAndKnowsEveryFormOfError) {
    // An error key counts even when its value is null, and so does a response that is not an
    // object. In the last row data is a number, so nothing is unwrapped and scriptData is read
    // from the top level.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {R"({"status":200,"data":{"response":{"scriptData":{"a":1}}}})", false, R"({"a":1})"},
        {R"({"status":200,"data":{"response":{"error":null}}})", true, "{}"},
        {R"({"status":200,"data":{"response":"OK"}})", true, "{}"},
        {R"({"status":500,"data":{"response":{"scriptData":{}}}})", true, "{}"},
        {R"({"status":400})", true, "{}"},
        {R"({"error":{"code":1}})", true, "{}"},
        {R"({"data":5,"scriptData":{"b":2}})", false, R"({"b":2})"},
    };
    for (const auto& [reply, hasErrors, scriptData] : cases) {
        const LogEventResponse response(BackendObject::FromJson(reply));
        EXPECT_EQ(response.HasErrors(), hasErrors) << reply;
        EXPECT_EQ(ScriptDataOf(response).JSON(), scriptData) << reply;
    }

    const LogEventResponse twice(
        BackendObject::FromJson(R"({"data":{"response":{"data":{"response":{"scriptData":{"a":1}}}}}})"));
    // Each typed response removes one data/response envelope. The first leaves the inner envelope,
    // the second reaches scriptData; read after one layer, there is no script data yet and CswData
    // throws.
    EXPECT_EQ(CswLogEventResponse(twice).ScriptData().GetInt("a"), 1);
    EXPECT_THROW((void)CswData(twice.ScriptData()).ContainsKey("a"), BackendError);
}

TEST(TypedResponse, SequencesSkipWhatIsNotAnObject) {
    // Three of the five elements are not objects and are passed over. A list of tags arrives as
    // one string joined by commas, so two goods give two strings.
    const ListVirtualGoodsResponse response(
        BackendObject::FromJson(R"({"virtualGoods":[3,{"tags":["A","B"]},"x",{"tags":"C"},null]})"));
    QStringList tags;
    for (const auto& good : response.VirtualGoods())
        tags.append(good.Tags());
    EXPECT_THAT(tags, testing::ElementsAre("A,B", "C"));

    const ListMessageSummaryResponse summary(BackendObject::FromJson(R"({"messageList":[{"a":1},3,{"b":2}]})"));
    QStringList messages;
    for (const BackendData& message : summary.MessageList())
        messages.append(message.JSON());
    EXPECT_THAT(messages, testing::ElementsAre(R"({"a":1})", R"({"b":2})"));
}

} // namespace
