/*
 * Arranges the dialog by hand-set figures. UpdateLayout picks landscape or portrait; each sets
 * what its shapes have in common and then passes to one of three methods, chosen by the screen's
 * ratio. These receive b or k, a scaled distance from a reference ratio, so that positions and
 * sizes shift gradually within a band. The headline is written along with the layout, because its
 * font size depends on the orientation.
 */
#include "monetisation/offers/PopUpSpecialOffer.h"

#include "foundation/Constants.h"
#include "foundation/Lang.h"

namespace {

constexpr QPointF kCentre{0.5, 0.5};
constexpr QPointF kMiddleLeft{0, 0.5};
constexpr QPointF kTopRight{1, 1};
constexpr double kSubjectSide = 323;
// How strongly the headline's width and height follow the screen's ratio.
constexpr double OffsetX = -0.5;
constexpr double OffsetY = 1;

// Anchors and pivot share one point, so a position of {0, 0} set afterwards lays that point of the
// part on the same point of its parent.
void Pin(const ui::Rect& rect, QPointF point) {
    rect.SetAnchors(point, point);
    rect.SetPivot(point);
}

// Reads x back and changes only the vertical position, so a sideways position set elsewhere
// survives.
void SetY(const ui::Rect& rect, double y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x(), y});
}

void SetWidth(const ui::Rect& rect, double width) {
    rect.SetSizeDelta({width, rect.SizeDelta().height()});
}

} // namespace

void PopUpSpecialOffer::InitLabelsLangauge() {
    BuyText.SetText(Lang::_L("BUY"));
    SoloText.SetText(Lang::_L("SOLO"));
    LimitedOfferText.SetText(Lang::_L("LIMITED_OFFER"));
}

void PopUpSpecialOffer::WriteHeadline(int sizeFont) {
    // The font size is put into the translated text itself, so a change of orientation has to
    // write the headline again.
    RemoveAdsText.SetText(Lang::_L("REMOVE_ADS", LMarker{"[%sizeFont]", sizeFont}));
}

void PopUpSpecialOffer::UpdateLayout(ORIENTATION orientation) {
    if (orientation == ORIENTATION::LANDSCAPE)
        LayOutLandscape();
    else
        LayOutPortrait();
}

void PopUpSpecialOffer::LayOutLandscape() {
    WriteHeadline(40);
    GridLayout.SetColumns(3);
    // Price is a single item that moves between two holders. The parent is set before the pin and
    // the position, since those are relative to it.
    Price.Item()->setParentItem(ContainerPrice.Item());
    Pin(Price, kCentre);
    Price.SetAnchoredPosition({0, 0});
    Pin(SubjectImage, kCentre);

    const float ratio = Constants::RATIO_SCREEN_LANDSCAPE;
    // Zero at a ratio of 2, negative below it and positive above: 4:3 gives -40, 16:9 about -13.3,
    // and 2.2 gives 12.
    const double b = (ratio - 2) * 60;
    if (ratio < 1.45F)
        LayOutSquarishLandscape(b);
    else if (ratio < 2)
        LayOutWideLandscape(b);
    else
        LayOutUltrawideLandscape(b);
}

// Here b lies below -33. At 4:3, where it is -40, the price sits at 120, the button at -96, and
// the headline is 260 wide.
void PopUpSpecialOffer::LayOutSquarishLandscape(double b) {
    SetY(ContainerPrice, -3 * b);
    SetY(BuyButton, 0.15 * b - 90);
    SetWidth(BuyButton, 233);
    SetY(ContainerCenter, 0);
    InfoRectTransform.SetSizeDelta({248, 103});
    SetWidth(RemoveAdsRectTransform, 240 + b * OffsetX);
    BuyText.Set("size", 38);
    SetMatch(0);
}

// Here b runs from about -33 up to 0, so a term with -b grows as the screen narrows. At 16:9 the
// button is about 240 wide and the picture's side about 310.
void PopUpSpecialOffer::LayOutWideLandscape(double b) {
    SetY(ContainerPrice, 52 - 0.5 * b);
    SetY(BuyButton, b - 90);
    BuyButton.SetSizeDelta({227 - b, 80});
    SetY(ContainerTop, -b);
    SubjectImage.SetSizeDelta({kSubjectSide + b, kSubjectSide + b});
    SetY(ContainerCenter, b);
    SetY(InfoRectTransform, b - 60);
    InfoRectTransform.SetSizeDelta({236, 56});
    RemoveAdsRectTransform.SetSizeDelta({284 + b, 166 + b});
    SetMatch(0);
}

// Here b is 0 or more. At a ratio of 2.2, where it is 12, the button measures 239 by 74 and the
// headline is 249 wide.
void PopUpSpecialOffer::LayOutUltrawideLandscape(double b) {
    SetY(ContainerPrice, 32 - b);
    SetY(BuyButton, -90);
    BuyButton.SetSizeDelta({227 + b, 80 - 0.5 * b});
    SetY(ContainerTop, -b);
    SetY(ContainerCenter, -10);
    SetY(InfoRectTransform, -60);
    InfoRectTransform.SetSizeDelta({222, 55});
    SetWidth(RemoveAdsRectTransform, 255 + b * OffsetX);
    SetMatch(0.4);
}

void PopUpSpecialOffer::LayOutPortrait() {
    WriteHeadline(55);
    GridLayout.SetColumns(1);
    Price.Item()->setParentItem(PriceContainer.Item());
    Pin(Price, kTopRight);
    Price.SetAnchoredPosition({112, 0});
    // Restores the full side, which the wide landscape layout changes by b.
    SubjectImage.SetSizeDelta({kSubjectSide, kSubjectSide});
    BuyButton.SetSizeDelta({313, 82});
    InfoRectTransform.SetSizeDelta({366, 118});
    SetY(InfoRectTransform, -130);

    // The ratios are floats, and so are the bounds: a screen of exactly 3:5 is one of the middle ones.
    const float ratio = Constants::RATIO_SCREEN_PORTRAIT;
    // Each branch measures k from its own bound, so it is never negative: 3:4 gives about 3, 9:16
    // gives 1.25, and 0.45 gives about 1.
    if (ratio > 0.6F)
        LayOutSquarishPortrait((ratio - 0.6F) * 20);
    else if (ratio > 0.5F)
        LayOutTallPortrait((ratio - 0.5) * 20);
    else
        LayOutUltratallPortrait((0.5 - ratio) * 20);
}

// At 3:4, with k about 3, the button sits at -45, the centre part at -1, and the headline is 598
// wide.
void PopUpSpecialOffer::LayOutSquarishPortrait(double k) {
    Pin(SubjectImage, kCentre);
    SetY(BuyButton, -10 * k - 15);
    SetY(ContainerTop, k + 35);
    SetY(ContainerCenter, 32 - 11 * k);
    SetWidth(RemoveAdsRectTransform, 595 + k);
    BuyText.Set("size", 50);
    SetMatch(0.3);
}

void PopUpSpecialOffer::LayOutTallPortrait(double k) {
    Pin(SubjectImage, kMiddleLeft);
    SetY(BuyButton, k - 15);
    SetY(ContainerTop, 35 - k);
    SetY(ContainerCenter, 32 + k);
    RemoveAdsRectTransform.SetSizeDelta({420 + k * OffsetX, 180 + k * OffsetY});
    SetMatch(0.45);
}

// The large factors make this band react strongly: from k = 0 to k = 1 the button goes from 13 to
// 41 and the headline narrows from 457 to 437.
void PopUpSpecialOffer::LayOutUltratallPortrait(double k) {
    Pin(SubjectImage, kMiddleLeft);
    SetY(BuyButton, 13 + 28 * k);
    SetY(ContainerTop, -k);
    SetY(ContainerCenter, 32 + 20 * k);
    RemoveAdsRectTransform.SetSizeDelta({457 - 20 * k, 180 + k * OffsetY});
    SetMatch(0.4);
}
