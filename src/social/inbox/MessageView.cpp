/*
 * Shows a message's body and carries out its call to action. FindAction maps the message's
 * `ctaCode` to a member function, and both HasAction and RunAction rely on it, so a code without
 * an entry has no action anywhere. Most actions end in Open, which sets the way back and starts
 * the transition. The derived view supplies the back target, the analytics and what happens
 * afterwards, and must set `dataMessage` before it shows a body or asks for the label.
 */
#include "social/inbox/MessageView.h"

#include "foundation/Lang.h"
#include "foundation/Links.h"
#include "foundation/menus/UI_Root.h"
#include "monetisation/store/ProductDetailsMenu.h"

namespace {

UI_Root& Root() {
    return *UI_Root::Current();
}

} // namespace

void MessageView::ShowBody(const ui::Image& image, const ui::Text& textWithImage,
                           const ui::Text& textWithoutImage) const {
    // Decided once, at the time of the call: one text is shown and filled, the other is hidden and
    // keeps its old content.
    const bool hasPicture = static_cast<bool>(dataMessage->spriteBody);
    image.SetSprite(dataMessage->spriteBody);
    image.SetActive(hasPicture);
    textWithImage.SetActive(hasPicture);
    textWithoutImage.SetActive(!hasPicture);
    (hasPicture ? textWithImage : textWithoutImage).SetText(dataMessage->body);
}

QString MessageView::ButtonLabel() const {
    // A caption of blanks alone counts as none. Trimming serves only this test; a real caption is
    // returned exactly as it was sent.
    if (!dataMessage->textButton.trimmed().isEmpty())
        return dataMessage->textButton;
    return Lang::_L(HasAction() ? "CONTINUE" : "OK");
}

MessageView::Action MessageView::FindAction() const {
    // Built on the first call and shared by all messages. A new destination needs its code here as
    // well as its method.
    static const QHash<QString, Action> actions{
        {DataMessage::LINK_TO, &MessageView::Action_LINK_TO},
        {DataMessage::THEMES_MENU, &MessageView::ActionOpenThemesMenu},
        {DataMessage::MATCH_COMPLETE_MENU, &MessageView::ActionOpenMatchCompleteMenu},
        {DataMessage::DAY_CHALLENGE_MENU, &MessageView::ActionOpenDayChallengeMenu},
        {DataMessage::OPTIONS_MENU, &MessageView::ActionOpenOptionsMenu},
        {DataMessage::STATS_MENU, &MessageView::ActionOpenStatsMenu},
        {DataMessage::OTHER_GAMES_MENU, &MessageView::ActionOpenOtherGamesMenu},
        {DataMessage::VEGAS_MENU, &MessageView::ActionOpenVegasMenu},
        {DataMessage::MULTIPLAYER_MENU, &MessageView::ActionOpenMultiplayerMenu},
        {DataMessage::PROFILE_MENU, &MessageView::ActionOpenProfileMenu},
        {DataMessage::STORE_MENU, &MessageView::ActionOpenStoreMenu},
        {DataMessage::FRIENDS_MENU, &MessageView::ActionOpenFriendsMenu},
        {DataMessage::PRODUCTS_AVATARS, &MessageView::ActionOpenProductsAvatars},
        {DataMessage::PRODUCTS_COINS, &MessageView::ActionOpenProductsCoins},
        {DataMessage::PRODUCTS_REMOVE_ADS, &MessageView::ActionOpenProductsRemoveAds},
    };
    // `value` gives a null member pointer for an unknown code, and a missing message gives the
    // same, so callers need a single null test.
    return dataMessage ? actions.value(dataMessage->ctaCode) : nullptr;
}

void MessageView::RunAction() {
    const Action action = FindAction();
    if (!action || Root().handleTransitions->isTransitioning)
        return;
    // The answer is reported before the action, which may already be leading to another menu.
    // OnActionDone follows even when Open finds its target already shown and does nothing.
    SendToAnalytics("YES");
    (this->*action)();
    OnActionDone();
}

void MessageView::Open(Menu* target) const {
    // A popup can come up over the very menu that it advertises.
    if (Root().currentMenu == target)
        return;
    // The back target is set before the transition begins, because opening the menu may depend on
    // it.
    target->SetShowDirect(BackTarget());
    Root().handleTransitions->OpenCloseTransitions(target, Root().currentMenu);
}

// The product is chosen before the menu opens, so that it comes up with the right details.
void MessageView::OpenProduct(const char* key) const {
    Root().productDetailsMenu->currentProductDetails = key;
    Open(Root().productDetailsMenu);
}

void MessageView::Action_LINK_TO() const {
    Links::Open(dataMessage->externalLink);
}

void MessageView::ActionOpenThemesMenu() const {
    Open(Root().themesMenu);
}

void MessageView::ActionOpenMatchCompleteMenu() const {
    Open(Root().matchCompleteMenu);
}

void MessageView::ActionOpenDayChallengeMenu() const {
    Open(Root().dayChallengeMenu);
}

void MessageView::ActionOpenOptionsMenu() const {
    Open(Root().optionsMenu);
}

void MessageView::ActionOpenStatsMenu() const {
    Open(Root().statsMenu);
}

void MessageView::ActionOpenOtherGamesMenu() const {
    Open(Root().otherGamesMenu);
}

void MessageView::ActionOpenVegasMenu() const {
    Open(Root().vegasOptionsMenu);
}

void MessageView::ActionOpenMultiplayerMenu() const {
    Open(Root().multiSelectionMenu);
}

void MessageView::ActionOpenProfileMenu() const {
    Open(Root().profileMenu);
}

void MessageView::ActionOpenStoreMenu() const {
    Open(Root().storeMenu);
}

void MessageView::ActionOpenFriendsMenu() const {
    Open(Root().friendsPlayerMenu);
}

void MessageView::ActionOpenProductsAvatars() const {
    OpenProduct(ProductDetailsMenu::PRODUCT_DETAILS_AVATAR_PREIMUM);
}

void MessageView::ActionOpenProductsCoins() const {
    OpenProduct(ProductDetailsMenu::PRODUCT_DETAILS_COINS);
}

void MessageView::ActionOpenProductsRemoveAds() const {
    OpenProduct(ProductDetailsMenu::PRODUCT_DETAILS_REMOVE_ADS);
}
