/*
 * Leads the player from the stars to one of two endings, with btSend serving each step. A high
 * rating is saved and mailed as soon as the star is pressed, and btSend then opens the store. A
 * low one is sent only with the feedback form, which btSend first opens and then submits.
 */
#include "social/inbox/popups/PopUpRating.h"

#include "backend/services/OnlineServices.h"
#include "foundation/Lang.h"
#include "foundation/Links.h"
#include "monetisation/analytics/HandleAnalytics.h"

namespace {

// The lowest rating that leads to the store: 4 does, 3 leads to the form.
constexpr int kHighRating = 4;

} // namespace

void PopUpRating::InitLabelsLangauge() {
    btDeclineCenter.SetText(Lang::_L("LATER").toUpper());
    btDeclineLeft.SetText(Lang::_L("LATER").toUpper());
    ifFeedBack.SetPlaceholder(Lang::_L("PLACEHOLDER_RATE_US"));
}

void PopUpRating::HandleDataRuntime(DataMessage& data) {
    idMessage = data.id;
    analyticsCode = data.analyticsCode;
    message.SetText(data.title);
    // The body holds one thank-you text for each platform, and this game's comes first.
    const QStringList thanks = data.body.split('|');
    // "A|B" shows A; a body without exactly one bar shows the built-in text.
    messageConfirm.SetText(thanks.size() == 2 ? thanks.first() : Lang::_L("MESSAGE_CONFIRM_RATE_US_ANDROID"));
    if (data.spriteBody)
        imgLogo.SetSprite(data.spriteBody);
}

void PopUpRating::PressStarButton(int value) {
    // Stored first, because ShowStars reads it.
    currentRate = value;
    ShowStars();
    HandleAnalytics::AnalyticsRateUs(analyticsCode, value);
    btDeclineCenter.SetActive(false);
    btSend.SetActive(true);
    if (value < kHighRating)
        return OfferFeedback();

    OnlineServices::instance->SaveRatingOnServer(value);
    OnlineServices::instance->SendMailRating(value, "Not available");
    ThankForHighRating();
}

void PopUpRating::ShowStars() const {
    // The count follows the order of the children, so a rating of 3 fills the first three and
    // empties the rest.
    for (int number = 1; const StarRating* star : containerStars.Children<StarRating>()) {
        if (number++ <= currentRate)
            star->FillStar();
        else
            star->UnfillStar();
    }
}

void PopUpRating::OfferFeedback() const {
    btDeclineLeft.SetActive(true);
    btSend.SetText(Lang::_L("CONTINUE"));
}

void PopUpRating::ThankForHighRating() const {
    message.SetActive(false);
    containerStars.SetActive(false);
    messageConfirm.SetActive(true);
    btSend.SetText(Lang::_L("CONTINUE").toUpper());
}

void PopUpRating::PressBtSendContinue() {
    // Tested first: while the form is open the rating is still low, so the next test would only
    // open the form again.
    if (containerFeedback.IsActiveSelf())
        return SendFeedback();
    if (currentRate < kHighRating)
        return ShowFeedbackForm();
    OpenStore();
    ClosePopUp();
}

void PopUpRating::ShowFeedbackForm() const {
    containerStars.SetActive(false);
    containerFeedback.SetActive(true);
    btSend.SetText(Lang::_L("SEND").toUpper());
}

void PopUpRating::SendFeedback() {
    // Feedback of spaces alone counts as none and is mailed as "Empty".
    const QString feedback = ifFeedBack.GetText().trimmed();
    HandleAnalytics::AnalyticsRateUs(idMessage, currentRate);
    OnlineServices::instance->SendMailRating(currentRate, feedback.isEmpty() ? "Empty" : feedback);
    OnlineServices::instance->SaveRatingOnServer(currentRate);
    ClosePopUp();
}

void PopUpRating::PressBtDecline() {
    // Declining is reported as a rating of 0.
    HandleAnalytics::AnalyticsRateUs(idMessage, 0);
    ClosePopUp();
}

void PopUpRating::OpenStore() {
    Links::OpenStorePage();
}
