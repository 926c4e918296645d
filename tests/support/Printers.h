// Lets GoogleTest print Qt's values.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// QJsonDocument holds only an array or an object at its top, so the value is wrapped in an array
// and the brackets cut off: [5] prints as 5.
inline void PrintTo(const QJsonValue& json, std::ostream* out) {
    *out << QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact).mid(1).chopped(1).toStdString();
}

inline void PrintTo(const QJsonObject& json, std::ostream* out) {
    PrintTo(QJsonValue(json), out);
}
