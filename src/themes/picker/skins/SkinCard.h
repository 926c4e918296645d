// One of the three skins on the first-run screen. It carries an unseen option button of every kind, set to the skin's
// values, and lets them do the staging.
#pragma once

#include "engine/ui/Handles.h"
#include "themes/picker/options/InterfaceOptions.h"
#include "themes/picker/options/TableOptions.h"

struct Skin;

class SkinCard : public ui::Element {
    Q_OBJECT
    QML_ELEMENT
    /// The picture has started to bounce up into its frame.
    Q_PROPERTY(bool rising READ IsRising NOTIFY risingChanged)

public:
    void Configure(const Skin& skin);
    void PressOptions();
    void Rise();

    bool IsRising() const { return rising; }

    const QString& SkinId() const { return skinId; }

signals:
    void risingChanged();

private:
    QString skinId;
    bool rising = false;

    ui::Text labelSkin{this, "labelSkin"};
    ui::Image imgSkin{this, "imgSkin"};
    ui::Button btChoose{this, "btChoose"};
    ui::Widget options{this, "options"};
    ui::Child<ButtonStyleUI> style{this, "style"};
    ui::Child<ButtonStylePatternUI> menuPattern{this, "menuPattern"};
    ui::Child<ButtonStyleCardRear> cardRear{this, "cardRear"};
    ui::Child<ButtonStyleCardFront> cardFront{this, "cardFront"};
    ui::Child<ButtonStyleTableAnim> tableAnim{this, "tableAnim"};
    ui::Child<ButtonStyleTableColor> tableColor{this, "tableColor"};
    ui::Child<ButtonStyleTablePattern> tablePattern{this, "tablePattern"};
};
