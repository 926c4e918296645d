// Asks for one to five stars. Four or five lead to the game's page in the store, fewer to a feedback form.
#pragma once

#include "social/inbox/popups/MessagePopUp.h"
#include "social/inbox/popups/StarRating.h"

class PopUpRating : public MessagePopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void PressStarButton(int value);
    Q_INVOKABLE void PressBtSendContinue();
    Q_INVOKABLE void PressBtDecline();
    static void OpenStore();

    void InitLabelsLangauge() override;

private:
    void HandleDataRuntime(DataMessage& data) override;
    /// This dialog keeps its size in landscape.
    void UpdateLayout(ORIENTATION) override {}

    void ShowStars() const;
    void OfferFeedback() const;
    void ThankForHighRating() const;
    void ShowFeedbackForm() const;
    void SendFeedback();

    ui::Image imgLogo{this, "imgLogo"};
    ui::Text message{this, "message"};
    ui::Text messageConfirm{this, "messageConfirm"};
    ui::Widget containerStars{this, "containerStars"};
    ui::Widget containerFeedback{this, "containerFeedback"};
    ui::InputField ifFeedBack{this, "ifFeedBack"};
    ui::Button btDeclineCenter{this, "btDeclineCenter"};
    ui::Button btDeclineLeft{this, "btDeclineLeft"};
    ui::Button btSend{this, "btSend"};

    QString idMessage;
    QString analyticsCode;
    /// 0 until a star is pressed.
    int currentRate = 0;
};
