/*
 * Lays out the start-up screen and carries it through to its own removal. Awake places the logo,
 * the tip and the loading area, and the spinner shows until ShowLoadingBar puts the bar in its
 * place. From there events do the work: the full bar closes the fade, and the end of the fade
 * destroys the screen.
 */
#include "foundation/startup/IntroMenu.h"

#include "engine/Resources.h"
#include "engine/Screen.h"
#include "foundation/Constants.h"
#include "foundation/Lang.h"
#include "foundation/TableGate.h"
#include "foundation/Tags.h"
#include "foundation/startup/BarLoading.h"

namespace {

constexpr double kTipDelay = 0.1;

struct Arrangement {
    int columns;
    int cellWidth;
    double logoY;
    double loadingY;
};

// The ratio tells phone from tablet. In landscape 1.78 gives the phone's two columns and 1.33 the
// tablet's single one; in portrait 0.56 is a phone and 0.75 a tablet.
Arrangement ArrangementFor(bool isLandscape) {
    constexpr Arrangement kPhoneLandscape{2, 360, 128, 2};
    constexpr Arrangement kTabletLandscape{1, 420, -50, -177};
    constexpr Arrangement kPhonePortrait{1, 320, 0, -158};
    constexpr Arrangement kTabletPortrait{1, 320, -21, -170};
    if (isLandscape)
        return Constants::RATIO_SCREEN_LANDSCAPE > 1.5F ? kPhoneLandscape : kTabletLandscape;
    return Constants::RATIO_SCREEN_PORTRAIT < 0.66F ? kPhonePortrait : kTabletPortrait;
}

} // namespace

void IntroMenu::Awake() {
    setObjectName(Tags::ScreenPresentation);
    KeepAcrossScenes();
    TableGate::Take(this, TableGate::Hold::Dialog);
    fade->OnCloseEnd.Add(this, [this] { Destroy(); });

    UpdateLayout();
    engine::Screen::Current().OnTurned.Add(this, &IntroMenu::UpdateLayout);
    const bool isItalian = Lang::LanguagePrefix == "it";
    imgLogo.SetSprite(
        engine::LoadSprite(isItalian ? "LogoIntro/LogoRendelloVarenzo" : "LogoIntro/Logo-internazionale"));
    Invoke("SetTip", kTipDelay, &IntroMenu::SetTip);
}

void IntroMenu::ShowLoadingBar() {
    spinner.SetActive(false);
    bar = ui::Instantiate<BarLoading>("BarLoadingLayout", rectLoading.Item());
    bar->OnFull.Add(fade.Get(), &ui::Motion::Close);
}

// Before ShowLoadingBar has made the bar, this does nothing, and the call is not remembered.
void IntroMenu::Finish() {
    if (bar)
        bar->SetBoostAnim();
}

void IntroMenu::SetTip() {
    textTip.SetText(Lang::_Tip("TIP_" + Lang::LanguagePrefix.toUpper()));
    // A tip whose picture cannot be loaded leaves the image as it was.
    if (const engine::Sprite picture = engine::LoadSprite("Tips/image/" + Lang::_Tip("URL_IMAGE").trimmed()))
        imgTip.SetSprite(picture);
}

void IntroMenu::UpdateLayout() {
    const Arrangement arrangement = ArrangementFor(IsLandscape());
    gridLayout.SetColumns(arrangement.columns);
    gridLayout.Set("cellWidth", arrangement.cellWidth);
    rectImagLogo.SetAnchoredPosition({0, arrangement.logoY});
    rectLoading.SetAnchoredPosition({0, arrangement.loadingY});
}
