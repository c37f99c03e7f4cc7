#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "content/drops/PriceData.h"
#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "ui/framework/IShopScreen.h"
#include "ui/framework/Screen.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Prefab;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace vornhald::library {
class BaseLibItem;
}

namespace kestrune {
class AnalyticsEvent;
class AnalyticsService;
class BankLibItem;
class BankOffersController;
class FreeOffersController;
class ITargetingService;
class PlayerController;
class PurchasesService;
class ReadyCharOffersController;
class SettingsController;
class ShopLibItem;
class ShopOffersController;
class ShopScreenController;
struct PaymentResult;
struct ResponseDrop;
struct ShopBuyResponse;
}  // namespace kestrune

namespace kestrune::ui {

class AdsShopItem;
class ChestShopItem;
class CoinsShopItem;
class DiamondsShopItem;
class EnergyShopItem;
class ModifierShopItem;
class OfferShopItem;
class ReadyCharOfferShopItem;
class ShopBaseItem;
class StyleOfferShopItem;
class TempOfferShopItem;

// The shop: one scrolled page of eight sections (special offers, chests, free offers, best
// choice, coins, diamonds, energy, modifiers), each gated by the audience rules of its
// catalogue type and hidden when it has nothing to show; the rotating sections show the items
// rolled into their slots with a countdown to the next roll. It runs the shop's purchases: game
// currencies through "shop.buy" and real money through the purchases service; every item stays
// locked from a buy tap until its flow ends. Entered through ScreensManager::SwitchToShop, which
// first calls Preload with the place of the entry and the section to scroll to.
//
// Template fields: "_scrollRect", and per section "<section>Content" (object), "<section>Title"
// (label), "<section>Place" (container), and "<section>Timer" (label) for the rotating ones;
// the item templates (prefabs by name) "_specialOfferItem", "_styleOfferItem", "_tempOfferItem",
// "_readyCharOfferItem", "_chestItem", "_freeOfferItem", "_bestChoiceItem", "_coinsItem",
// "_diamondsItem", "_energyItem", "_modifierItem".
class ShopScreen final : public Screen, public IShopScreen {
public:
    static void RegisterComponent();

    void Construct(std::shared_ptr<kestrune::PurchasesService> purchasesService,
                   std::shared_ptr<kestrune::FreeOffersController> freeOffersController,
                   std::shared_ptr<kestrune::AnalyticsService> analyticsService,
                   std::shared_ptr<kestrune::PlayerController> playerController,
                   std::shared_ptr<kestrune::SettingsController> settingsController,
                   std::shared_ptr<kestrune::BankOffersController> bankOffersController,
                   std::shared_ptr<kestrune::ShopScreenController> shopScreenController,
                   std::shared_ptr<kestrune::ShopOffersController> shopOffersController,
                   std::shared_ptr<kestrune::ReadyCharOffersController> readyCharOffersController,
                   std::shared_ptr<kestrune::ITargetingService> targetingService);

    void Preload(PaymantPlace place, ShopAssortmentType assortmentType) override;
    void Load() override;
    void OnSwipe(Swipe direction) override;
    bool CanGoBack() override;
    // Locks every item and buys the record with game currency: the timed offer's details hand
    // it back here.
    void TryPayFromOutside(const kestrune::ShopLibItem& libItem);

    // The item views of the current load, in creation order.
    const std::vector<engine::Ref<ShopBaseItem>>& Items() const { return _items; }
    // The section's vertical scroll position to open at: 1 the top, 0 the bottom.
    float GetCurrentAssortmentPos() const;

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void OnScreenActivate() override;
    void OnDestroy() override;

private:
    struct Section {
        engine::Ref<engine::GameObject> content;
        engine::Ref<engine::Text> title;
        engine::Ref<engine::Transform> place;
        engine::Ref<engine::Text> timer;
    };

    void Dispose();
    void LoadOffers();
    // The special or style offers within their limits, each with its store price, whether it is
    // collected and its show event.
    template <class T>
    void LoadBankOffers(const std::shared_ptr<engine::Prefab>& itemTemplate,
                        const std::vector<kestrune::BankLibItem*>& items);
    void LoadTempOffers();
    void LoadReadyCharOffers();
    // Scales the special offers alike so that the row fits the page's width.
    void FitSpecialOffers();
    void LoadChests();
    void LoadFreeOffers();
    void LoadBestChoice();
    void LoadCoins();
    void LoadDiamonds();
    void LoadEnergy();
    void LoadModifiers();
    void EnableSpecialOfferContent();
    void UpdateTimers();
    void StartTimers();
    void RebuildLayout();
    void OnScrollValueChanged();
    void LockAllItems();
    void UnlockAllItems();
    void OnItemClick(const vornhald::library::BaseLibItem& libItem);
    void OnIconButtonClick(const vornhald::library::BaseLibItem& libItem);
    void ShopItemBuy(const kestrune::ShopLibItem& libItem);
    void OnFreeGiftClicked(const kestrune::ShopLibItem& libItem);
    // The gift's record and item marked taken, once the server has granted it.
    void OnFreeGiftTaken(const kestrune::ShopLibItem& libItem);
    void OnAdsGiftClicked(const kestrune::ShopLibItem& libItem);
    void TryPay(const kestrune::ShopLibItem& libItem);
    void ShopBuyDone(std::int32_t shopId, const std::vector<kestrune::ResponseDrop>& drops);
    // A purchase the server did not make (its price already given back): the items react
    // again, and the player learns that nothing was bought.
    void ShopBuyFailed();
    void OnTempOfferBuy(const kestrune::ShopLibItem& libItem);
    // The store's outcome of the purchase `attempt` of `record`.
    void OnPurchaseComplete(const kestrune::PaymentResult& result,
                            const std::shared_ptr<kestrune::BankLibItem>& record,
                            std::uint64_t attempt);
    // A store purchase begins: its number, and the time-out that ends it without an outcome.
    std::uint64_t StartStorePurchase();
    // Whether `attempt` was still waiting for its outcome; it waits no more.
    bool EndStorePurchase(std::uint64_t attempt);
    void OnStorePurchaseTimeout(std::uint64_t attempt);

    // A new item of the template under the section's place, given the factory and record, then
    // loaded; null when the template is missing.
    template <class T>
    T* Create(const std::shared_ptr<engine::Prefab>& itemTemplate, const Section& section,
              std::shared_ptr<const vornhald::library::BaseLibItem> record);
    template <class T>
    T* Create(const std::shared_ptr<engine::Prefab>& itemTemplate, const Section& section,
              std::shared_ptr<const vornhald::library::BaseLibItem> record,
              const std::function<void(T&)>& beforeLoad);
    // One rolled section (coins, diamonds, energy, modifiers): shown with its title when its
    // catalogue type passes and the controller has rolled ids for it; each id's record of the
    // library gets an item of the template, then fill (when given) hands it the record and its
    // place in the section.
    template <class T, class Library>
    void LoadRolled(
        Section& section, const std::shared_ptr<engine::Prefab>& itemTemplate, bool passes,
        std::vector<std::int32_t> (kestrune::ShopScreenController::*ids)() const,
        const std::string& title,
        const std::function<void(T&, const vornhald::library::BaseLibItem&, int)>& fill);
    // Shows the section with its title, or hides it.
    void SetSection(Section& section, bool shown, const std::string& title);
    ShopBaseItem* ItemOf(std::int32_t recordId, bool bankRecord) const;
    void Log(const kestrune::AnalyticsEvent& analyticsEvent) const;
    std::string PlaceName() const;

    Section _specialOffers;
    std::shared_ptr<engine::Prefab> _specialOfferItem;
    std::shared_ptr<engine::Prefab> _styleOfferItem;
    std::shared_ptr<engine::Prefab> _tempOfferItem;
    std::shared_ptr<engine::Prefab> _readyCharOfferItem;
    Section _chests;
    std::shared_ptr<engine::Prefab> _chestItem;
    Section _freeOffers;
    std::shared_ptr<engine::Prefab> _freeOfferItem;
    Section _bestChoice;
    std::shared_ptr<engine::Prefab> _bestChoiceItem;
    Section _coins;
    std::shared_ptr<engine::Prefab> _coinsItem;
    Section _diamonds;
    std::shared_ptr<engine::Prefab> _diamondsItem;
    Section _energy;
    std::shared_ptr<engine::Prefab> _energyItem;
    Section _modifiers;
    std::shared_ptr<engine::Prefab> _modifierItem;
    engine::Ref<engine::ScrollRect> _scrollRect;

    std::shared_ptr<kestrune::PurchasesService> _purchasesService;
    std::shared_ptr<kestrune::PlayerController> _playerController;
    std::shared_ptr<kestrune::SettingsController> _settingsController;
    std::shared_ptr<kestrune::FreeOffersController> _freeOffersController;
    std::shared_ptr<kestrune::BankOffersController> _bankOffersController;
    std::shared_ptr<kestrune::ShopOffersController> _shopOffersController;
    std::shared_ptr<kestrune::ReadyCharOffersController> _readyCharOffersController;
    std::vector<engine::Ref<ShopBaseItem>> _items;
    std::vector<vornhald::Subscription> _iconSubscriptions;
    std::shared_ptr<kestrune::AnalyticsService> _analyticsService;
    std::shared_ptr<kestrune::ITargetingService> _targetingService;
    std::shared_ptr<kestrune::ShopScreenController> _shopScreenController;
    std::shared_ptr<kestrune::BankLibItem> _lastBankLibItem;
    std::shared_ptr<tween::Sequence> _updateTimersTween;
    // The store purchase waiting for its outcome (0: none), the count of those begun, and the
    // time-out of the waiting one.
    std::uint64_t _openStoreAttempt = 0;
    std::uint64_t _storeAttempts = 0;
    std::shared_ptr<tween::Sequence> _storePurchaseTimeout;
    PaymantPlace _place = PaymantPlace::Manual;
    ShopAssortmentType _assortmentType = ShopAssortmentType::Default;
    std::uint64_t _scrollHandle = 0;
    bool _listeningToScroll = false;
    // Answers that arrive after the screen is gone stop there.
    std::shared_ptr<ShopScreen*> _lifetime = std::make_shared<ShopScreen*>(this);
};

}  // namespace kestrune::ui
