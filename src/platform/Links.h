// Links into and out of the game: the one it was started with, and those it opens in the browser.
#pragma once

#include "engine/Callback.h"

namespace platform {

class Links {
public:
    enum class Browser { Use, Avoid };

    Links(QString startLink, Browser browser) : startLink(std::move(startLink)), browser(browser) {}

    /// Opens an http or https address in the system's browser, and refuses every other.
    bool Open(const QString& address);
    /// The address that Open last accepted.
    [[nodiscard]] const QString& LastOpened() const { return lastOpened; }

    /// Hands over, on a later frame, the link that the game was started with, if there is one.
    void Listen(const engine::Callback<const QString&>& onLink) const;

private:
    QString startLink;
    Browser browser;
    QString lastOpened;
};

} // namespace platform
