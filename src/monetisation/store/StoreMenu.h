#pragma once

#include "foundation/menus/Menu.h"
#include "monetisation/store/GoodsList.h"

#include <memory>
#include <optional>

/// What the store's two screens share: each shows the loading dialog at once and fills itself a moment later, when its
/// opening motion is over.
class StoreScreen : public Menu {
    Q_OBJECT
    QML_ANONYMOUS
protected:
    void OnEnable() override;

    /// Sees to it that the loading dialog closes.
    virtual void Load() = 0;
};

/// The store's four sections. It gets the server's goods once per scene, so that the product cards find them ready.
class StoreMenu : public StoreScreen {
    Q_OBJECT
    QML_ELEMENT
public:
    /// `value` is one of ProductDetailsMenu's keys.
    Q_INVOKABLE void PressBtDiscovery(const QString& value);
    void InitLabelsLangauge() override;

    std::optional<GoodsList> virtualGoods;

protected:
    void Load() override;

private:
    void RecoveryListVrtualGoods();
    void OnEndRecoveryVirtualGoods(bool success);
    void DeferredClosePopUpLoading();

    /// Owns the answers that the store waits for; ending it drops them.
    std::unique_ptr<QObject> listing;

    ui::Text title{this, "title"};
    // Besides its text, each section has a `subtitle` and an `invitation`.
    ui::Button btRemoveAds{this, "btRemoveAds"};
    ui::Button btCoins{this, "btCoins"};
    ui::Button btAvatars{this, "btAvatars"};
    ui::Button btVarenzo{this, "btVarenzo"};
};
