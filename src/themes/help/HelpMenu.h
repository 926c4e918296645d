// A small menu of the help screens. The side menu passes it by and opens the questions directly.
#pragma once

#include "themes/navigation/SideScreen.h"

class HelpMenu : public SideScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    void InitLabelsLangauge() override;

    Q_INVOKABLE void PressBtFaq();
    Q_INVOKABLE void PressBtTutorials();
    Q_INVOKABLE void PressBtInfo();

private:
    ui::Text labelFaq{this, "labelFaq"};
    ui::Text labelTutorials{this, "labelTutorials"};
    ui::Text labelInfo{this, "labelInfo"};
};
