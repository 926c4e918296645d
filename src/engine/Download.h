// Pictures from the web.
#pragma once

#include "engine/Callback.h"
#include "engine/Sprite.h"

#include <QUrl>

namespace engine {

/// Whether `url` is an http or https address. Nothing else from outside is ever fetched or opened.
bool IsWebAddress(const QUrl& url);

/// Calls `done` once, later: with the picture, or with none when the address is no web address, the transfer fails or
/// stalls, or the reply is too large or no picture. The address is never logged.
void DownloadImage(const QUrl& url, const Callback<const Sprite&>& done);

} // namespace engine
