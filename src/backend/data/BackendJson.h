// The request layer's JSON reader and writer. Qt's would not do: the order of members and the lenient reading are part
// of what the server and the game rely on.
#pragma once

#include "backend/data/Dictionary.h"

namespace BackendComponents::BackendJson {

/// Reads the first value of the text: a Dictionary, a QVariantList, a QString, a double (every number), a bool, or an
/// invalid variant for null, malformed or too deeply nested text. Throws BackendError on a broken \u escape.
QVariant From(QStringView json);

/// Writes compact, pure ASCII JSON.
QString To(const QVariant& value);

} // namespace BackendComponents::BackendJson
