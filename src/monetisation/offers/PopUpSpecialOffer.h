#pragma once

#include "foundation/menus/PopUp.h"

/// Advertises the permanent removal of adverts. A Product_RemoveAdsOffer inside it does the selling; the dialog itself
/// only arranges its three parts for the shape of the screen.
class PopUpSpecialOffer : public PopUp {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void ExitButton() { ClosePopUp(); }
    void InitLabelsLangauge() override;

protected:
    void UpdateLayout(ORIENTATION orientation) override;

private:
    // `b` and `k` say how far the screen's ratio lies from the one that the figures were drawn for.
    void LayOutLandscape();
    void LayOutSquarishLandscape(double b);
    void LayOutWideLandscape(double b);
    void LayOutUltrawideLandscape(double b);
    void LayOutPortrait();
    void LayOutSquarishPortrait(double k);
    void LayOutTallPortrait(double k);
    void LayOutUltratallPortrait(double k);
    void WriteHeadline(int sizeFont);

    ui::Grid GridLayout{this, "grid"};
    ui::Rect ContainerTop{this, "containerTop"};
    ui::Rect ContainerCenter{this, "containerCenter"};
    ui::Rect RemoveAdsRectTransform{this, "headline"};
    ui::Rect InfoRectTransform{this, "info"};
    ui::Rect SubjectImage{this, "subjectImage"};
    ui::Rect BuyButton{this, "buyButton"};
    ui::Rect Price{this, "price"};
    ui::Rect PriceContainer{this, "pricePlacePortrait"};
    ui::Rect ContainerPrice{this, "pricePlaceLandscape"};
    ui::Text BuyText{this, "btBuy"};
    ui::Text RemoveAdsText{this, "removeAdsText"};
    ui::Text SoloText{this, "soloText"};
    ui::Text LimitedOfferText{this, "limitedOfferText"};
};
