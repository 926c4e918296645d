// The continent without countries.
#pragma once

#include "foundation/menus/Menu.h"

// Keeps its three widgets for its whole life, but a picture only between OnEnable and OnDisable.
class AntartideMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT

public:
    void InitLabelsLangauge() override;

protected:
    void OnEnable() override;
    void OnDisable() override { image.SetSprite({}); }

private:
    ui::Text title{this, "title"};
    ui::Text message{this, "message"};
    ui::Image image{this, "image"};
};
