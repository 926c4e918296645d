// One avatar of the profile's chooser. A press reports its name.
#pragma once

#include "engine/ui/Handles.h"
#include "foundation/records/DataThumbAvatar.h"

class ThumbAvatar : public ui::Element {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const DataThumbAvatar& data);
    void Highlight(bool isPicked) const { button.SetOn(isPicked); }

    QString shortCode;
    ui::Image imageAvatar{this, "imageAvatar"};

protected:
    void OnDisable() override;

private:
    ui::Toggle button{this, "button"};
    ui::Widget markPremium{this, "markPremium"};
    /// Whether the thumbnail ends when it is hidden.
    bool destroy = false;
};
