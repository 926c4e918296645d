/*
 * Passes web addresses to the browser and the start link to a listener.
 */
#include "platform/Links.h"

#include "engine/Download.h"
#include "platform/Agenda.h"

#include <QDesktopServices>

namespace platform {

bool Links::Open(const QString& address) {
    if (!engine::IsWebAddress(address)) {
        engine::LogWarning("Refused to open a link that is not http or https");
        return false;
    }
    lastOpened = address;
    // With Browser::Avoid this answers true without starting a browser, and lastOpened is the only
    // trace.
    return browser == Browser::Avoid || QDesktopServices::openUrl(address);
}

void Links::Listen(const engine::Callback<const QString&>& onLink) const {
    if (!startLink.isEmpty())
        AnswerLater(onLink, startLink);
}

} // namespace platform
