// The percentage bar of the start-up screen. It fills by time, faster once the login is over, and then removes itself.
#pragma once

#include "engine/ui/Handles.h"

class BarLoading : public ui::Element {
    Q_OBJECT
    QML_ELEMENT
public:
    /// In fills per second.
    static constexpr float SPEED_ANIM_NORMAL = 0.5F;
    static constexpr float SPEED_ANIM_BOOST = 2;

    void SetBoostAnim() { speedAnim = SPEED_ANIM_BOOST; }

    engine::Event<> OnFull;

protected:
    void Update() override;

private:
    void Show(float fill);

    ui::Slider imgBar{this, "imgBar"};
    ui::Text textPerc{this, "textPerc"};
    float speedAnim = SPEED_ANIM_NORMAL;
    float t = 0;
};
