// What a message does wherever it is shown, in the inbox or as a popup: its body, with or without a picture, and the
// call to action of its button.
#pragma once

#include "engine/ui/Handles.h"
#include "foundation/records/DataMessage.h"

class Menu;

class MessageView {
public:
    virtual ~MessageView() = default;

protected:
    /// A picture that is still on its way is not waited for.
    void ShowBody(const ui::Image& image, const ui::Text& textWithImage, const ui::Text& textWithoutImage) const;

    bool HasAction() const { return FindAction() != nullptr; }
    /// The server's caption, or one of our own where it sent none.
    QString ButtonLabel() const;
    /// Does nothing while a transition runs.
    void RunAction();

    /// Tells the analytics what the player answered: "YES" or "NO".
    virtual void SendToAnalytics(const QString& result) const = 0;
    /// Where a menu that the message opens leads back to.
    virtual Menu* BackTarget() const = 0;
    virtual void OnActionDone() {}

    engine::Ref<DataMessage> dataMessage;

private:
    using Action = void (MessageView::*)() const;

    Action FindAction() const;
    void Open(Menu* target) const;
    void OpenProduct(const char* key) const;

    void Action_LINK_TO() const;
    void ActionOpenThemesMenu() const;
    void ActionOpenMatchCompleteMenu() const;
    void ActionOpenDayChallengeMenu() const;
    void ActionOpenOptionsMenu() const;
    void ActionOpenStatsMenu() const;
    void ActionOpenOtherGamesMenu() const;
    void ActionOpenVegasMenu() const;
    void ActionOpenMultiplayerMenu() const;
    void ActionOpenProfileMenu() const;
    void ActionOpenStoreMenu() const;
    void ActionOpenFriendsMenu() const;
    void ActionOpenProductsAvatars() const;
    void ActionOpenProductsCoins() const;
    void ActionOpenProductsRemoveAds() const;
};
