// Opens pages in the system's browser. The addresses are settings, and only http and https ones are ever opened.
#pragma once

#include <QString>

namespace Links {

void Open(const QString& address);
// Italian players get the Italian page, everyone else the English one.
void OpenTerms(const QString& language);
void OpenPrivacy(const QString& language);
/// This game's page in the store.
void OpenStorePage();

} // namespace Links
