/*
 * Turns a JSON settings file into a Settings value. Load reads and parses the file and passes the
 * object to FromJson, which starts from the defaults and overwrites one member for each key, found
 * through a table of names and member pointers. The member's type picks the Read overload that
 * checks and stores the value. The first problem throws, so a caller gets complete settings or
 * none.
 */
#include "platform/Settings.h"

#include "engine/Download.h"

#include <QFile>
#include <QJsonDocument>

#include <algorithm>
#include <stdexcept>
#include <variant>

namespace platform {
namespace {

struct Field {
    const char* name;
    // A setting of a further type needs an alternative here and a Read overload, since the visit
    // in FromJson must compile for each alternative.
    std::variant<QString Settings::*, bool Settings::*, QJsonObject Settings::*> member;
};

// A name without a row is refused as unknown, so a new member of Settings can be set from JSON
// only once it is listed.
constexpr Field kFields[] = {
    {"serverUrl", &Settings::serverUrl},
    {"server", &Settings::server},
    {"supportMail", &Settings::supportMail},
    {"siteUrl", &Settings::siteUrl},
    {"termsUrl", &Settings::termsUrl},
    {"termsUrlItalian", &Settings::termsUrlItalian},
    {"privacyUrl", &Settings::privacyUrl},
    {"privacyUrlItalian", &Settings::privacyUrlItalian},
    {"photoPageUrl", &Settings::photoPageUrl},
    {"socialPageUrl", &Settings::socialPageUrl},
    {"storePageUrl", &Settings::storePageUrl},
    {"tamberloPageUrl", &Settings::tamberloPageUrl},
    {"vindraPageUrl", &Settings::vindraPageUrl},
    {"pelldorPageUrl", &Settings::pelldorPageUrl},
    {"varenzoShopUrl", &Settings::varenzoShopUrl},
    {"graphEndpoint", &Settings::graphEndpoint},
    {"graphAccessToken", &Settings::graphAccessToken},
    {"appleSignIn", &Settings::appleSignIn},
    {"remoteConfigEnvironment", &Settings::remoteConfigEnvironment},
    {"remoteConfig", &Settings::remoteConfig},
    {"advertUnits", &Settings::advertUnits},
    {"developerPlayerId", &Settings::developerPlayerId},
};

[[noreturn]] void Refuse(const QString& problem) {
    throw std::runtime_error(problem.toStdString());
}

void Require(bool condition, const QString& name, const char* expected) {
    if (!condition)
        Refuse("the setting \"" + name + "\" must be " + expected);
}

void Read(const QString& name, const QJsonValue& value, QString& setting) {
    Require(value.isString(), name, "a text");
    setting = value.toString();
    // The name decides: "termsUrlItalian" is an address through the "Url" in its middle and
    // "graphEndpoint" through its ending, while "supportMail" may be any text.
    const bool isAddress = name.contains(u"Url") || name.endsWith(u"Endpoint");
    const bool meansEmbedded = name == u"serverUrl" && setting.isEmpty();
    Require(!isAddress || meansEmbedded || engine::IsWebAddress(setting), name, "an http or https address");
}

void Read(const QString& name, const QJsonValue& value, bool& setting) {
    Require(value.isBool(), name, "true or false");
    setting = value.toBool();
}

void Read(const QString& name, const QJsonValue& value, QJsonObject& setting) {
    Require(value.isObject(), name, "an object");
    setting = value.toObject();
}

} // namespace

Settings Settings::Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Refuse("cannot read the settings file " + path + ": " + file.errorString());
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        Refuse(QString("the settings file %1 is not valid JSON: %2 at byte %3")
                   .arg(path, error.errorString(), QString::number(error.offset)));
    // An array at the top level is valid JSON, so it passes the parse check above and is caught
    // here.
    if (!document.isObject())
        Refuse("the settings file " + path + " must hold a JSON object");
    return FromJson(document.object());
}

Settings Settings::FromJson(const QJsonObject& json) {
    Settings settings;
    for (const QString& name : json.keys()) {
        const auto* field = std::ranges::find_if(kFields, [&](const Field& known) { return name == known.name; });
        if (field == std::end(kFields))
            Refuse("unknown setting \"" + name + "\"");
        // For "appleSignIn" the member pointer leads to a bool, so the bool overload runs and the
        // text "true" is refused.
        std::visit([&](auto member) { Read(name, json[name], settings.*member); }, field->member);
    }
    // Done after the loop, so that a given endpoint ends in a slash as the default does: one
    // ending in "/v1" is stored with "/v1/".
    if (!settings.graphEndpoint.endsWith(u'/'))
        settings.graphEndpoint += u'/';
    return settings;
}

} // namespace platform
