// The base of a list row that stands for another player: it shows who that is, and leads to their statistics.
#pragma once

#include "engine/ui/Handles.h"

class PlayerRow : public ui::Element {
    Q_OBJECT
    QML_ANONYMOUS
public:
    Q_INVOKABLE void PressBtDetails();

protected:
    static constexpr int kLongestName = 22;

    void ShowPlayer(const QString& id, const QString& name, const QString& country, const QString& nameAvatar,
                    int longestName = kLongestName);

private:
    QString idPlayer;

    ui::Image imgAvatar{this, "imgAvatar"};
    ui::Image imgFlag{this, "imgFlag"};
    ui::Text labelDisplayName{this, "labelDisplayName"};
};
