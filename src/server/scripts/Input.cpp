/*
 * Reads typed values from a request's JSON members and refuses the request with kInvalidRequest
 * when one does not fit. Required values pass through Member, which checks the JSON type, and both
 * number readers end in InRange. The optional readers ask Has first, so a missing or null member
 * gives a default while one of the wrong type is still refused.
 */
#include "server/scripts/Input.h"

namespace server {
namespace {

int InRange(qint64 number, qint64 least, qint64 most) {
    Require(number >= least && number <= most, kInvalidRequest);
    return static_cast<int>(number);
}

} // namespace

bool Input::Has(const char* name) const {
    const QJsonValue value = members[QLatin1String(name)];
    return !value.isUndefined() && !value.isNull();
}

QJsonValue Input::Member(const char* name, QJsonValue::Type type) const {
    const QJsonValue value = members[QLatin1String(name)];
    Require(value.type() == type, kInvalidRequest);
    return value;
}

QString Input::Text(const char* name) const {
    return Member(name, QJsonValue::String).toString();
}

QString Input::OneOf(const char* name, std::initializer_list<const char*> choices) const {
    const QString text = Text(name);
    Require(std::find(choices.begin(), choices.end(), text) != choices.end(), kInvalidRequest);
    return text;
}

int Input::Number(const char* name, qint64 least, qint64 most) const {
    // A fraction such as 2.5 has no whole value, so toInteger gives back this default, which
    // InRange then refuses for being below least.
    const qint64 notWhole = least - 1;
    return InRange(Member(name, QJsonValue::Double).toInteger(notWhole), least, most);
}

int Input::NumberText(const char* name, qint64 least, qint64 most) const {
    bool isNumber = false;
    const qint64 number = Text(name).toLongLong(&isNumber);
    Require(isNumber, kInvalidRequest);
    return InRange(number, least, most);
}

bool Input::OptionalFlag(const char* name) const {
    return Has(name) && Member(name, QJsonValue::Bool).toBool();
}

Input Input::OptionalObject(const char* name) const {
    return Input(Has(name) ? Member(name, QJsonValue::Object).toObject() : QJsonObject());
}

} // namespace server
