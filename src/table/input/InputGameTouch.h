#pragma once

#include "table/input/InputGameMouse.h"

namespace world {
class View;
struct Touch;
} // namespace world

/// Reads the finger on the table in every frame: a touch on the stock turns cards, one on a card drags or taps it.
class InputGameTouch : public InputGameMouse {
    Q_OBJECT

public:
    InputGameTouch(GameManagerSolitaire& gameManager, world::View* view);

protected:
    void Update() override;

private:
    void OnBeganPhase(const world::Touch& touch);
    void OnMovedphase();
    void OnEndedPhase();
    void OnCanceledPhase();
    void CheckCards();

    engine::Ref<world::View> view;
    /// The card under the finger since it came down.
    engine::Ref<CCard> cardSelected;
};
