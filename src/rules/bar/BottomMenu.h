#pragma once

#include "foundation/menus/Menu.h"
#include "rules/bar/ButtonTable.h"

#include <array>

/// The action bar of the table: its six buttons, once for each orientation, the tab that names the kind of game, and
/// the changes of the score that float up from it. Each button only forwards to whoever owns the action.
class BottomMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT

public:
    using Button = ui::Child<ButtonTable>;

    Q_INVOKABLE void PressBtUndo();
    Q_INVOKABLE void PressBtSuggetsion();
    Q_INVOKABLE void PressBtRestart();
    Q_INVOKABLE void PressBtNewGame();
    Q_INVOKABLE void PressBtMagnetic();
    /// `value` says which of the two buttons was pressed: "Portrait" or "Landscape".
    Q_INVOKABLE void PressBtShuffle(const QString& value);

    /// Shows the number of shuffles that the player owns on both shuffle buttons.
    void ShowShuffleCount();
    void InitLabelsLangauge() override;

    /// The changes of the score that wait to be shown, oldest first.
    QList<int> listUpdatePoints;

    Button btRestartLandscape{this, "btRestartLandscape"};
    Button btNewGameLandscape{this, "btNewGameLandscape"};
    Button btSuggestionLandscape{this, "btSuggestionLandscape"};
    Button btUndoLandscape{this, "btUndoLandscape"};
    Button btMagneticLandscape{this, "btMagneticLandscape"};
    Button btShuffleLandscape{this, "btShuffleLandscape"};
    Button btRestartPortrait{this, "btRestartPortrait"};
    Button btNewGamePortrait{this, "btNewGamePortrait"};
    Button btSuggestionPortrait{this, "btSuggestionPortrait"};
    Button btUndoPortrait{this, "btUndoPortrait"};
    Button btMagneticPortrait{this, "btMagneticPortrait"};
    Button btShufflePortrait{this, "btShufflePortrait"};

protected:
    void Start() override;
    void UpdateLayout(ORIENTATION orientation) override;

private:
    /// One action and its two buttons.
    struct Action {
        const char* captionKey;
        ButtonTable* portrait;
        ButtonTable* landscape;
    };

    std::array<Action, 6> Actions() const;
    void ArrangeForGameType();
    void ShowOpponent();
    void LayOutPortrait(bool aboveTallBanner);
    void LayOutLandscape();
    void OnLoadBanner(const QString& nameBanner);
    void AddElementListPoints(int value) { listUpdatePoints.append(value); }
    void CheckListPoints();
    bool HasPointsToShow() const { return !listUpdatePoints.isEmpty(); }
    void ActionYesRestartGame();
    void ActionYesNewGame();

    ui::Rect bar{this, "bar"};
    ui::Widget containerPortrait{this, "containerPortrait"};
    ui::Widget containerLandscape{this, "containerLandscape"};
    ui::Widget portraitH_Group{this, "portraitH_Group"};
    ui::Widget backgroundPortraitVegas{this, "backgroundPortraitVegas"};
    ui::Widget pointsOriginPortrait{this, "pointsOriginPortrait"};
    ui::Widget pointsOriginLandscape{this, "pointsOriginLandscape"};
    ui::Rect slotRestart{this, "slotRestart"};
    ui::Rect slotSuggestion{this, "slotSuggestion"};
    ui::Rect slotUndo{this, "slotUndo"};
    ui::Rect slotMagnetic{this, "slotMagnetic"};
    ui::Rect slotShuffle{this, "slotShuffle"};

    ui::Text linguettaCentralePortrait{this, "linguettaCentralePortrait"};
    ui::Text linguettaSxPortrait{this, "linguettaSxPortrait"};
    ui::Text linguettaDxPortrait{this, "linguettaDxPortrait"};
    ui::Text linguettaSxPortraitVegas{this, "linguettaSxPortraitVegas"};
    ui::Text linguettaDxPortraitVegas{this, "linguettaDxPortraitVegas"};

    ui::Widget goProfilePanelPortrait{this, "goProfilePanelPortrait"};
    ui::Text labelNameOpponentPortrait{this, "labelNameOpponentPortrait"};
    ui::Image avatarImageOpponentPortrait{this, "avatarImageOpponentPortrait"};
    ui::Image flagImageOpponentPortrait{this, "flagImageOpponentPortrait"};
    ui::Widget goProfilePanelLandscape{this, "goProfilePanelLandscape"};
    ui::Text labelNameOpponentLandscape{this, "labelNameOpponentLandscape"};
    ui::Image avatarImageOpponentLandscape{this, "avatarImageOpponentLandscape"};
    ui::Image flagImageOpponentLandscape{this, "flagImageOpponentLandscape"};
};
