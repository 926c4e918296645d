// The form in which the player writes to the game's support.
#pragma once

#include "themes/navigation/SideScreen.h"

// The ui members are handles bound by name, so a name changed here must change in the QML too.
class ContactUsMenu : public SideScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    void InitLabelsLangauge() override;

    // Invokable, so that QML can call it.
    Q_INVOKABLE void PressBtSend();
    Q_INVOKABLE void PressBtTerms();
    Q_INVOKABLE void PressBtPrivacy();

protected:
    void OnDisable() override;

private:
    void OnSent();

    ui::InputField ifMail{this, "ifMail"};
    ui::InputField ifMessage{this, "ifMessage"};
    ui::Text labelMail{this, "labelMail"};
    // The player's consent: PressBtSend sends nothing while it is off, and OnDisable switches it
    // off.
    ui::Toggle toggle{this, "toggle"};
    ui::Text text1{this, "text1"};
    ui::Text textTerms{this, "textTerms"};
    ui::Text text2{this, "text2"};
    ui::Text textPrivacy{this, "textPrivacy"};
    ui::Button btSend{this, "btSend"};
};
