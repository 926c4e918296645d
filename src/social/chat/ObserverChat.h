// Writes a conversation down as the text of a report.
#pragma once

#include <QString>

class ObserverChat {
public:
    /// Starts with the complaint, then names both players.
    ObserverChat(const QString& idPlayer1, const QString& idPlayer2, const QString& userName1, const QString& userName2,
                 const QString& msg);
    /// Starts with both players in bold. This form is markup, so their names are escaped.
    ObserverChat(const QString& idPlayer1, const QString& idPlayer2, const QString& userName1,
                 const QString& userName2);

    void Add(const QString& userName, const QString& message);
    const QString& GetHtmlContent() const { return htmlContent; }
    void Reset() { htmlContent.clear(); }

private:
    QString htmlContent;
};
