/*
 * Builds a report as one growing string: a constructor writes the heading, then each `Add` puts
 * one message below it, so the order of the calls is the order of the conversation.
 */
#include "social/chat/ObserverChat.h"

namespace {

QString PlayerLine(const QString& id, const QString& userName) {
    return "USERNAME: " + userName + "     ID: " + id;
}

// Escapes before wrapping, so the bold tags themselves stay markup.
QString Bold(const QString& text) {
    return "<b>" + text.toHtmlEscaped() + "</b>";
}

} // namespace

ObserverChat::ObserverChat(const QString& idPlayer1, const QString& idPlayer2, const QString& userName1,
                           const QString& userName2, const QString& msg)
    : htmlContent("MSG: " + msg + "\n\n" + PlayerLine(idPlayer1, userName1) + "\n" + PlayerLine(idPlayer2, userName2)) {
}

ObserverChat::ObserverChat(const QString& idPlayer1, const QString& idPlayer2, const QString& userName1,
                           const QString& userName2)
    : htmlContent(Bold(PlayerLine(idPlayer1, userName1)) + "<br>" + Bold(PlayerLine(idPlayer2, userName2))) {}

// The blank line before each entry also parts the first message from the heading.
void ObserverChat::Add(const QString& userName, const QString& message) {
    htmlContent += "\n\nUSER: " + userName + "\n" + message;
}
