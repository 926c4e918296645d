#pragma once

#include "engine/ui/Handles.h"
#include "foundation/ZR.h"

/// A card on the start menu or the game selection that advertises one of the game's features, a sibling game or the
/// maker's shop, and leads there when it is pressed.
class BannerAutopromo : public ui::Element {
    Q_OBJECT
    QML_ELEMENT
public:
    enum class BANNER_POSITION { HOME, GAME_SELECT };

    // The name of the type that the remote configuration wants at each position.
    static inline QString VALUE_REMOTE_SETTINGS;
    static inline QString VALUE_REMOTE_SETTINGS_GAME;

    void Initialize(ZR::BannerAutopromoType type, BANNER_POSITION place);

    Q_INVOKABLE void PressButton();

protected:
    /// The language may have changed while the banner was hidden.
    void OnEnable() override { WriteTexts(); }

private:
    void WriteTexts();
    void CallAnalytics() const;
    void PressBtVegas();

    ZR::BannerAutopromoType typeBanner = ZR::BannerAutopromoType::TAMBERLO;
    BANNER_POSITION position = BANNER_POSITION::HOME;

    ui::Image picture{this, "picture"};
    ui::Text title{this, "title"};
    ui::Text description{this, "description"};
    ui::Text textButton{this, "textButton"};
    ui::Button button{this, "button"};
};
