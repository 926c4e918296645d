#pragma once

#include "foundation/menus/PopUp.h"

/// The terms of the subscription that removes the adverts. Its data is the engine::Callback<const QString&> that gets
/// the product's id when the player accepts them.
class PopUpSubscription : public PopUp {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void PressBtOk();
    Q_INVOKABLE void PressBtCancel() { ClosePopUp(); }
    Q_INVOKABLE void PressBtTerms() const;
    Q_INVOKABLE void PressBtPrivacy() const;

    void InitLabelsLangauge() override;

private:
    ui::Text title{this, "title"};
    ui::Text message{this, "message"};
    ui::Button btOk{this, "btOk"};
    ui::Button btCancel{this, "btCancel"};
    ui::Button btPrivacy{this, "btPrivacy"};
    ui::Button btTerms{this, "btTerms"};
};
