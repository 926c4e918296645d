/*
 * Fills the overlay for one power-up and keeps its spotlight over the matching bar button.
 * Initialized stores the button for each orientation, and CheckOrientation places the spotlight on
 * each Update and again before each picture. While enabled, the overlay holds the table and keeps
 * game input off; OnDisable undoes both.
 */
#include "rules/powerups/ScreenViewTutorial.h"

#include "engine/Resources.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/TableGate.h"
#include "foundation/menus/UI_Root.h"
#include "table/input/InputGame.h"

#include <QQuickWindow>

void ScreenViewTutorial::Initialized(HandleTutorial::TYPE_TUTORIAL type, ButtonTable* btPortrait,
                                     ButtonTable* btLandscape) {
    originalPosPortrait = btPortrait;
    originalPosLandscape = btLandscape;

    const bool isShuffle = type == HandleTutorial::TYPE_TUTORIAL::SHUFFLE;
    image.SetSprite(engine::LoadSprite(isShuffle ? "Icons/shuffle" : "Icons/magnet"));
    title.SetText(Lang::_L(isShuffle ? "TITLE_TUTORIAL_SHUFFLE" : "TITLE_TUTORIAL_MAGNET"));
    message.SetText(Lang::_L(isShuffle ? "MESSAGE_TUTORIAL_SHUFFLE" : "MESSAGE_TUTORIAL_MAGNET"));
    btClose.SetText(Lang::_L("OK"));

    shuffleBtCopy->SetActive(isShuffle);
    magneticBtCopy->SetActive(!isShuffle);
    // Set for either tutorial; with the magnet it goes to the hidden copy.
    shuffleBtCopy->go_CounterShuffle.SetText(CUser::NUMBER_SHUFFLE);
    (isShuffle ? shuffleBtCopy : magneticBtCopy)->button.SetText(btPortrait->button.GetText());
    CheckOrientation();
}

void ScreenViewTutorial::CheckOrientation() {
    const ButtonTable* original = IsLandscape() ? originalPosLandscape : originalPosPortrait;
    // Until Initialized has run there is no button to follow, though Update may already call this.
    if (!original)
        return;
    // The button has its own coordinates, so its rectangle is mapped into the overlay's, which
    // also takes in any scaling between them.
    const QRectF place = mapRectFromItem(original, original->boundingRect());
    spotlight.Item()->setPosition(place.topLeft());
    spotlight.Item()->setSize(place.size());
}

void ScreenViewTutorial::PressBtClose() {
    // The overlay does not pass its type on; HandleTutorial tells from its flags which tutorial to
    // record.
    HandleTutorial::instance->FinishClick();
}

void ScreenViewTutorial::OnEnable() {
    TableGate::Take(this, TableGate::Hold::Dialog);
    InputGame::ENABLE_INPUT_GAME = UI_Root::ENABLE_BACK_DEVICE = false;
    // When the screen turns, the bar lays its buttons out anew only just before the next picture, after the frame's
    // steps; the lit copy follows it there, so that the first picture in the new shape already has it in place.
    if (QQuickWindow* shown = window())
        connect(shown, &QQuickWindow::afterAnimating, this, &ScreenViewTutorial::CheckOrientation,
                Qt::UniqueConnection);
}

void ScreenViewTutorial::OnDisable() {
    TableGate::Release(this, TableGate::Hold::Dialog);
    InputGame::ENABLE_INPUT_GAME = UI_Root::ENABLE_BACK_DEVICE = true;
    if (QQuickWindow* shown = window())
        disconnect(shown, &QQuickWindow::afterAnimating, this, &ScreenViewTutorial::CheckOrientation);
}
