#pragma once

#include "engine/ui/Handles.h"

/// The face of a power-up offer: its picture and message, and the ways to take or leave it.
class OfferPanel : public ui::Element {
    Q_OBJECT
    QML_ELEMENT
public:
    ui::Text title{this, "title"};
    ui::Text message{this, "message"};
    ui::Text labelPlayerCoins{this, "labelPlayerCoins"};
    ui::Text textPlayerCoins{this, "textPlayerCoins"};
    /// Has a `price`.
    ui::Button btCoins{this, "btCoins"};
    /// Has a `picture`.
    ui::Button btYes{this, "btYes"};
    ui::Button btNo{this, "btNo"};
};
