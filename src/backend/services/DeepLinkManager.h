// Keeps the link that opened the game. Every sign-in sends it along, so that the server can honour an invitation.
#pragma once

#include <QString>

#include <optional>

class DeepLinkManager {
public:
    DeepLinkManager() = delete;

    /// Absent until capture starts, then empty until a link arrives.
    static inline std::optional<QString> deeplinkURL;

    /// Starts capturing links.
    static void AddEventDynamicLink();
    static void OnDynamicLink(const QString& link) { deeplinkURL = link; }
};
