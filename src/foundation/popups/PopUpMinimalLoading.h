// The small "connecting" spinner. It closes by itself if nobody else does.
#pragma once

#include "foundation/menus/PopUp.h"

class PopUpMinimalLoading : public PopUp {
    Q_OBJECT
    QML_ELEMENT
public:
    void InitLabelsLangauge() override;

protected:
    void Start() override;
    void Update() override;

private:
    ui::Text msg{this, "msg"};
    ui::Image image{this, "image"};
};
