/*
 * Picks an address from the platform settings and passes it through Open to the platform's link
 * service.
 */
#include "foundation/Links.h"

#include "platform/Services.h"

namespace {

const platform::Settings& Settings() {
    return platform::Services::Current().settings;
}

} // namespace

void Links::Open(const QString& address) {
    platform::Services::Current().links.Open(address);
}

void Links::OpenTerms(const QString& language) {
    // Only the exact code "it" selects the Italian page; an empty or unknown code gets the other.
    Open(language == "it" ? Settings().termsUrlItalian : Settings().termsUrl);
}

void Links::OpenPrivacy(const QString& language) {
    Open(language == "it" ? Settings().privacyUrlItalian : Settings().privacyUrl);
}

void Links::OpenStorePage() {
    Open(Settings().storePageUrl);
}
