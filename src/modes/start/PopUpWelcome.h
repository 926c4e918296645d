// A new player's gift: three cards lie face down, and the coins under the one that is picked go into the piggy bank.
#pragma once

#include "engine/ui/ClipPlayer.h"
#include "foundation/menus/PopUp.h"

#include <array>

class PopUpWelcome : public PopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    using PopUp::PopUp;

    /// Picks card 1, 2 or 3.
    Q_INVOKABLE void PressButton(int value);

    /// The first, second or third gift that the server named; 0 for any other index.
    static int GetCoins(int index);

protected:
    void Start() override;
    void OnOpenStart() override;
    void OnCloseStart() override;

private:
    struct Card {
        Card(ui::Element* popUp, const QString& id) : animator(popUp, id), face(popUp, id), back(popUp, id) {}

        ui::Animator animator;
        ui::Text face;
        ui::Image back;
        int coins = 0;
    };

    const Card& Picked() const { return cards.at(indexSelect - 1); }
    void DealGifts();
    /// The player may have chosen a look while the gift waited its turn.
    void ShowPlayersBack();
    void TurnOtherCards();
    void SetTextWinCoins();
    void StartAnimWinCoin();
    void DeferredClosePopUp();

    std::array<Card, 3> cards{{{this, "card1"}, {this, "card2"}, {this, "card3"}}};
    /// 0 before the pick.
    int indexSelect = 0;

    ui::Text title{this, "title"};
    ui::Text message{this, "message"};
    ui::Text textWinCoins{this, "textWinCoins"};
    ui::Text textPiggy{this, "textPiggy"};
    ui::Animator baglioreUp{this, "baglioreUp"};
    ui::Animator baglioreDown{this, "baglioreDown"};
};
