// The screen on which the player restyles the game. A style or a pattern for the menus takes effect at once; cards,
// table and music are staged until they are applied.
#pragma once

#include "themes/navigation/SideScreen.h"

class ThemesMenu : public SideScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr const char* CARD = "CARD";
    static constexpr const char* TABLE = "TABLE";
    static constexpr const char* MUSIC = "MUSIC";
    static constexpr const char* THEME = "THEME";

    /// Asks whether to keep the staged theme, applies or discards it, and then calls `leave`.
    static void AskToSave(const engine::Callback<>& leave);

    /// AskToSave, for a player who is going back.
    void OpenPopUpSaveChange();

    void InitLabelsLangauge() override;

    Q_INVOKABLE void PressBtUpperMenu(const QString& value);
    Q_INVOKABLE void PressButtonApply();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloseEnd() override;
    void CorrectionCanvasScaler() override;
    bool IsOnHomeScreen() const override { return true; }

private:
    static void StopMusicPreview();

    ui::Toggle btCards{this, "btCards"};
    ui::Toggle btTable{this, "btTable"};
    ui::Toggle btMusic{this, "btMusic"};
    ui::Toggle btTheme{this, "btTheme"};
    ui::Button btApply{this, "btApply"};
    ui::Widget cardList{this, "cardList"};
    ui::Widget tableList{this, "tableList"};
    ui::Widget musicList{this, "musicList"};
    ui::Widget themeList{this, "themeList"};
};
