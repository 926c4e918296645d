// The body of the message that names the week's winners: one for each draw mode, and the best country.
#pragma once

#include "engine/ui/Handles.h"

class DataMessage;

class ViewChampionsMessage : public ui::Element {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const DataMessage& data) const;

private:
    ui::Text labelOneCarda{this, "labelOneCarda"};
    ui::Text labelThreeCards{this, "labelThreeCards"};
    ui::Text labelCountry{this, "labelCountry"};
    ui::Text displayName1{this, "displayName1"};
    ui::Text displayName3{this, "displayName3"};
    ui::Text country{this, "country"};
    ui::Image imgAvatar1{this, "imgAvatar1"};
    ui::Image imgAvatar3{this, "imgAvatar3"};
    ui::Image imgFlag{this, "imgFlag"};
    ui::Image imgCountry1{this, "imgCountry1"};
    ui::Image imgCountry3{this, "imgCountry3"};
    ui::Text message{this, "message"};
};
