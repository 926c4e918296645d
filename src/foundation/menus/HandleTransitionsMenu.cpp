#include "foundation/menus/HandleTransitionsMenu.h"

#include "foundation/menus/Menu.h"
#include "foundation/menus/UI_Root.h"
#include "monetisation/coins/CoinsBar.h"

namespace {

bool CanBeCurrent(const Menu& menu) {
    return !menu.isPopUp && menu.updateCurrentMenuLastMenu;
}

void BringToFrontOfLayer(QQuickItem& item) {
    if (const QQuickItem* front = item.parentItem()->childItems().last(); front != &item)
        item.stackAfter(front);
}

/// Whether `top`, brought to the front, lies over the whole of `menu`.
bool Covers(const Menu& top, const Menu& menu) {
    return !top.isPopUp && !menu.isPopUp && top.parentItem() == menu.parentItem() && top.z() >= menu.z();
}

/// The coins bar of a screen that comes starts where the going screen shows its own and glides into place with the
/// screen's motion, so that one bar is seen to move instead of two to swap places. The screen's frame holds the bar in
/// a place that can stand off by `glide`.
void GlideCoinsBar(const Menu& coming, const Menu& going) {
    const auto* bar = coming.findChild<CoinsBar*>();
    const auto* before = going.findChild<CoinsBar*>();
    QQuickItem* place = bar ? bar->parentItem() : nullptr;
    if (!before || !before->isVisible() || !place || !place->parentItem() || !place->property("glide").isValid())
        return;
    const QQuickItem& frame = *place->parentItem();
    const QPointF offset = frame.mapFromItem(before, QPointF()) - frame.mapFromItem(bar, QPointF());
    if (offset.manhattanLength() < 1)
        return;
    ui::Motion* motion = coming.menuMotion;
    const auto follow = [place = QPointer(place), offset, motion] {
        if (!place)
            return;
        const bool isArriving = motion->CurrentState() == ui::Motion::State::Opening;
        place->setProperty("glide", isArriving ? offset * (1 - motion->Progress()) : QPointF());
    };
    follow();
    // Ends with the motion: a later motion of the screen moves the bar no more.
    auto* link = new QObject(place);
    QObject::connect(motion, &ui::Motion::progressChanged, link, [follow, link, motion] {
        follow();
        if (motion->CurrentState() != ui::Motion::State::Opening)
            link->deleteLater();
    });
}

} // namespace

void HandleTransitionsMenu::OpenTransition(Menu* openMenu) {
    // Opening makes the menu the current one, so the previous one is taken first.
    const engine::Ref<Menu> previous = root.currentMenu;
    Open(*engine::Ref(openMenu));
    if (!CanBeCurrent(*openMenu))
        return;
    // On the table nothing lies under a menu but the game.
    root.lastMenu = UI_Root::IsMainMenuScene() ? previous : nullptr;
    root.currentMenu = openMenu;
}

void HandleTransitionsMenu::CloseTransition(Menu* closeMenu) {
    if (!Close(closeMenu) || !CanBeCurrent(*closeMenu))
        return;
    root.currentMenu = UI_Root::IsMainMenuScene() ? root.lastMenu : nullptr;
    root.lastMenu = closeMenu;
}

void HandleTransitionsMenu::OpenCloseTransitions(Menu* openMenu, Menu* closeMenu) {
    // Checked before anything closes: a missing target must not leave the player with no screen at all.
    Menu& target = *engine::Ref(openMenu);
    // A screen that takes another's place comes in over it, and the other stays whole beneath it until it is
    // covered: two screens fading at once would let the ground show through both.
    const bool isCovered = closeMenu && Covers(target, *closeMenu);
    Close(closeMenu, isCovered);
    Open(target);
    if (isCovered)
        GlideCoinsBar(target, *closeMenu);
    root.currentMenu = openMenu;
    root.lastMenu = closeMenu;
}

void HandleTransitionsMenu::Open(Menu& menu) {
    isTransitioning = true;
    BringToFrontOfLayer(menu);
    menu.SetEnabled(true);
    menu.menuMotion->Open();
}

bool HandleTransitionsMenu::Close(Menu* menu, bool isCovered) {
    if (!menu || !menu->IsShown())
        return false;
    isTransitioning = true;
    if (isCovered)
        menu->menuMotion->Withdraw();
    else
        menu->menuMotion->Close();
    return true;
}
