// The start-up screen, with the logo and a tip. It stays over the main menu while the player is signed in, and fades
// away when its loading bar is full.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Handles.h"
#include "engine/ui/Motion.h"

class BarLoading;

class IntroMenu : public ui::Canvas {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Replaces the spinner by the loading bar.
    void ShowLoadingBar();
    /// Hurries the bar to its end.
    void Finish();

protected:
    void Awake() override;

private:
    void SetTip();
    void UpdateLayout();

    ui::Child<ui::Motion> fade{this, "fade"};
    ui::Grid gridLayout{this, "gridLayout"};
    ui::Rect rectImagLogo{this, "rectImagLogo"};
    ui::Rect rectLoading{this, "rectLoading"};
    ui::Widget spinner{this, "spinner"};
    ui::Image imgLogo{this, "imgLogo"};
    ui::Image imgTip{this, "imgTip"};
    ui::Text textTip{this, "textTip"};
    engine::Ref<BarLoading> bar;
};
