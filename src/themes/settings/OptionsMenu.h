// The game's settings. Each change takes effect at once, on a running table too, is stored, and goes to the server.
#pragma once

#include "themes/navigation/SideScreen.h"
#include "themes/settings/OnPressSlider.h"

class OptionsMenu : public SideScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Makes draw one or draw three the player's own choice.
    static void ChangeDrawCount(bool drawsThree);

    /// Keeps one setting with the account. Nobody waits for the answer.
    static void SaveOnServer(const QString& name, const QString& value);

    void InitLabelsLangauge() override;

    Q_INVOKABLE void PressBtSpeed(int index);
    Q_INVOKABLE void PressBtLanguage();

protected:
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;
    bool IsOnHomeScreen() const override { return true; }

private:
    using Switch = ui::Child<OnPressSlider>;

    void ShowSettings();
    void ShowSpeed();
    void ChangeLang(const QString& lang);
    void InitLang();

    ui::Text labelOneCard{this, "labelOneCard"};
    ui::Text labelThreeCards{this, "labelThreeCards"};
    ui::Text labelSounds{this, "labelSounds"};
    ui::Text labelRotation{this, "labelRotation"};
    ui::Text labelAnimation{this, "labelAnimation"};
    ui::Text labelLeftHand{this, "labelLeftHand"};
    ui::Text labelLanguage{this, "labelLanguage"};
    ui::Text labelShowTime{this, "labelShowTime"};
    ui::Text labelShowMossa{this, "labelShowMossa"};
    ui::Text labelShowScore{this, "labelShowScore"};
    ui::Text selectLanguages{this, "selectLanguages"};
    Switch sliderCards{this, "sliderCards"};
    Switch sliderSounds{this, "sliderSounds"};
    Switch sliderRotation{this, "sliderRotation"};
    Switch sliderLeftHand{this, "sliderLeftHand"};
    Switch sliderShowTime{this, "sliderShowTime"};
    Switch sliderShowMossa{this, "sliderShowMossa"};
    Switch sliderShowScore{this, "sliderShowScore"};
    ui::Toggle toggleSlow{this, "toggleSlow"};
    ui::Toggle toggleNormal{this, "toggleNormal"};
    ui::Toggle toggleFast{this, "toggleFast"};
    ui::Image imageFlag{this, "imageFlag"};
    ui::Button buttonLanguage{this, "buttonLanguage"};
    ui::Widget GO_OptionCards{this, "optionCards"};
    ui::Widget optionCounters{this, "optionCounters"};
};
