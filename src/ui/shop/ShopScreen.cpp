/*
 * Builds the shop page and runs its purchases. Load clears the old items and fills the sections
 * through Create, which prepares an item and adds it to the shared list that locking, listeners
 * and lookup work on. A tap locks the items and then goes one of two ways: shop records are paid
 * from the player's currencies and bought through the game server, bank records go to the platform
 * store under a numbered attempt with a time-out. Callbacks that may come late hold a weak link to
 * the screen and do nothing to it once it is gone. AttachListeners has to follow Load, since it
 * wires only the items that exist then.
 */
#include "ui/shop/ShopScreen.h"

#include "app/analytics/ActionBankEvent.h"
#include "app/analytics/AdvButtonEvent.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/BuyBankEvent.h"
#include "app/analytics/BuyOfferBankEvent.h"
#include "app/analytics/EnterBankEvent.h"
#include "app/analytics/GetFreeOfferBankEvent.h"
#include "app/analytics/PaymentEvent.h"
#include "app/analytics/ShowOfferBankEvent.h"
#include "app/purchasing/PaymentResult.h"
#include "app/purchasing/PurchasesService.h"
#include "content/drops/Drops.h"
#include "content/drops/Price.h"
#include "content/library/BankLibItem.h"
#include "content/library/BankLibrary.h"
#include "content/library/BankTypeLibrary.h"
#include "content/library/ITargetingService.h"
#include "content/library/LocaleLibData.h"
#include "content/library/ShopLibItem.h"
#include "content/library/ShopLibrary.h"
#include "content/library/ShopTypeLibrary.h"
#include "core/juggler/Juggler.h"
#include "core/logging/Debug.h"
#include "core/tweens/DOVirtualDbg.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "platform/tween/Sequence.h"
#include "player/BankOffersController.h"
#include "player/FreeOffersController.h"
#include "player/GameController.h"
#include "player/PlayerController.h"
#include "player/ReadyCharOffersController.h"
#include "player/ShopOffersController.h"
#include "player/ShopScreenController.h"
#include "server/game/EDropPlace.h"
#include "server/game/GameRequestController.h"
#include "server/game/TimeUtil.h"
#include "ui/framework/ICollectionsScreen.h"
#include "ui/framework/ScreensManager.h"
#include "ui/framework/WindowsManager.h"
#include "ui/shop/AdsShopItem.h"
#include "ui/shop/ChestShopItem.h"
#include "ui/shop/CoinsShopItem.h"
#include "ui/shop/DiamondsShopItem.h"
#include "ui/shop/EnergyShopItem.h"
#include "ui/shop/ModifierShopItem.h"
#include "ui/shop/OfferShopItem.h"
#include "ui/shop/ReadyCharOfferShopItem.h"
#include "ui/shop/ShopBaseItem.h"
#include "ui/shop/StyleOfferShopItem.h"
#include "ui/shop/TempOfferShopItem.h"
#include "ui/windows/WindowPicture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

using vornhald::debugging::Debug;
using vornhald::debugging::tweens::DOVirtualDbg;

// Catalogue type ids.
constexpr int kShopChests = 1;
constexpr int kShopEnergy = 2;
constexpr int kShopModifiers = 5;
constexpr int kShopBestChoice = 6;
constexpr int kShopFreeGift = 7;
constexpr int kShopAdvertGift = 8;
constexpr int kShopCoins = 9;
constexpr int kShopTimedOffer = 10;
constexpr int kBankDiamonds = 1;
constexpr int kBankChests = 4;
constexpr int kBankSpecialOffer = 6;
constexpr int kBankStyleOffer = 8;
constexpr int kBankReadyCharOffer = 9;

// Sent with both the Available and the Press event of the advert gifts, so the two can be compared
// for one place.
constexpr const char* kAdvPlace = "shop_freeItems";
// How long a store purchase may go without an outcome before it ends as a failed one, in
// seconds of real time: long enough for a person in the store's payment view.
constexpr float kStorePurchaseTimeoutSeconds = 60.0f;
// The special offers' scale when the row has room to spare.
constexpr float kMostOfferScale = 0.6f;
// The special offers in a row, and the room between two of them.
constexpr std::size_t kOffersPerRow = 2;
constexpr float kOfferSpacing = 12.0f;

// Finds a record as a shared pointer, so the item that shows it can keep it alive in Data. A
// missing library or id gives null, which Create answers by making no item.
template <class Library>
std::shared_ptr<const vornhald::library::BaseLibItem> Shared(std::int32_t id) {
    Library* library = Library::Instance();
    return library != nullptr ? library->GetSharedItem(id) : nullptr;
}

std::string ReplaceTime(std::string text, const std::string& time) {
    static const std::string kToken = "{time}";
    // The search goes on behind the inserted text, so a time that itself held the token could not
    // loop forever. With "Ends in {time}" and "05:00" the token is found at 8, the text becomes
    // "Ends in 05:00", and the next search starts at 13.
    for (std::size_t at = text.find(kToken); at != std::string::npos;
         at = text.find(kToken, at + time.size())) {
        text.replace(at, kToken.size(), time);
    }
    return text;
}

}  // namespace

void ShopScreen::RegisterComponent() {
    engine::ComponentRegistry::Register<ShopScreen>("ShopScreen");
}

// The screen shares ownership of these services. Item views get bare pointers to some of them, and
// those stay good because the screen holds its share.
void ShopScreen::Construct(
    std::shared_ptr<kestrune::PurchasesService> purchasesService,
    std::shared_ptr<kestrune::FreeOffersController> freeOffersController,
    std::shared_ptr<kestrune::AnalyticsService> analyticsService,
    std::shared_ptr<kestrune::PlayerController> playerController,
    std::shared_ptr<kestrune::SettingsController> settingsController,
    std::shared_ptr<kestrune::BankOffersController> bankOffersController,
    std::shared_ptr<kestrune::ShopScreenController> shopScreenController,
    std::shared_ptr<kestrune::ShopOffersController> shopOffersController,
    std::shared_ptr<kestrune::ReadyCharOffersController> readyCharOffersController,
    std::shared_ptr<kestrune::ITargetingService> targetingService) {
    _purchasesService = std::move(purchasesService);
    _freeOffersController = std::move(freeOffersController);
    _analyticsService = std::move(analyticsService);
    _playerController = std::move(playerController);
    _settingsController = std::move(settingsController);
    _bankOffersController = std::move(bankOffersController);
    _shopScreenController = std::move(shopScreenController);
    _shopOffersController = std::move(shopOffersController);
    _readyCharOffersController = std::move(readyCharOffersController);
    _targetingService = std::move(targetingService);
}

void ShopScreen::Log(const kestrune::AnalyticsEvent& analyticsEvent) const {
    if (_analyticsService) _analyticsService->LogEvent(analyticsEvent);
}

std::string ShopScreen::PlaceName() const { return Name(_place); }

void ShopScreen::Preload(PaymantPlace place, ShopAssortmentType assortmentType) {
    // Set before the event is logged, because PlaceName reads it.
    _place = place;
    Log(EnterBankEvent(PlaceName(), _playerController.get(), _settingsController.get()));
    // Only remembered here; GetCurrentAssortmentPos turns it into a scroll position once the page
    // is laid out.
    _assortmentType = assortmentType;
}

void ShopScreen::Load() {
    Screen::Load();
    // A repeated Load starts from an empty page: old items and their subscriptions go before new
    // ones are made.
    Dispose();
    // Comes before the sections, because several of them ask this controller for the record ids
    // they show.
    if (_shopScreenController) _shopScreenController->InitShop();
    LoadOffers();
    LoadChests();
    LoadFreeOffers();
    LoadBestChoice();
    LoadCoins();
    LoadDiamonds();
    LoadEnergy();
    LoadModifiers();
    // Fills the countdown labels at once, as the repeating timer would set them only after its
    // first second.
    UpdateTimers();
}

void ShopScreen::Dispose() {
    // The subscriptions end before the items that raise the events are destroyed.
    _iconSubscriptions.clear();
    for (const auto& item : _items) {
        if (!item) continue;
        item->Dispose();
        engine::Object::Destroy(static_cast<engine::Object*>(item->gameObject()));
    }
    _items.clear();
    // The timer starts again only with the next AttachListeners. The store purchase time-out is
    // left running, so a page that is loaded again in the middle of a purchase still gets its end.
    if (_updateTimersTween) _updateTimersTween->Kill();
    _updateTimersTween = nullptr;
}

template <class T>
T* ShopScreen::Create(const std::shared_ptr<engine::Prefab>& itemTemplate, const Section& section,
                      std::shared_ptr<const vornhald::library::BaseLibItem> record) {
    return Create<T>(itemTemplate, section, std::move(record), nullptr);
}

// Makes one item from a template and enters it in the item list. It returns null when the
// template, the record or the wanted component is missing, so a caller that gets an item back may
// also rely on its record being there.
template <class T>
T* ShopScreen::Create(const std::shared_ptr<engine::Prefab>& itemTemplate, const Section& section,
                      std::shared_ptr<const vornhald::library::BaseLibItem> record,
                      const std::function<void(T&)>& beforeLoad) {
    if (!itemTemplate || !record) return nullptr;
    const std::shared_ptr<engine::GameObject> object =
        engine::Instantiate(*itemTemplate, section.place.get());
    T* item = object->GetComponent<T>();
    if (item == nullptr) {
        // The copy is already standing in the section at this point, so it has to be removed or an
        // unmanaged view would remain on the page.
        engine::Object::Destroy(static_cast<engine::Object*>(object.get()));
        return nullptr;
    }
    object->SetActive(true);
    // UiFactory and Data are set before Load because the item's Load reads them. The hook runs in
    // between, for views that need a controller by then.
    item->UiFactory = UiFactory;
    item->Data = std::move(record);
    if (beforeLoad) beforeLoad(*item);
    item->Load();
    _items.emplace_back(item);
    return item;
}

void ShopScreen::SetSection(Section& section, bool shown, const std::string& title) {
    if (section.content) section.content->SetActive(shown);
    // The title is written only for a section that is shown; a hidden one keeps its old text.
    if (shown && section.title) section.title->SetText(title);
}

namespace {

// A null rule pointer means that the library or the type was not found, and this fails. A known
// type without rules still goes to the targeting service, which decides. A true result also proves
// that targeting is not null, which the callers rely on when they dereference it.
bool Passes(kestrune::ITargetingService* targeting,
            const std::optional<std::vector<ResponseTargeting>>* rules) {
    return targeting != nullptr && rules != nullptr && targeting->IsPassed(*rules);
}

// The result points into the library's own item. The callers hand it straight to Passes and do not
// keep it.
const std::optional<std::vector<ResponseTargeting>>* ShopTypeRules(int type) {
    ShopTypeLibrary* library = ShopTypeLibrary::Instance();
    const ShopTypeLibItem* item = library != nullptr ? library->GetItem(type) : nullptr;
    return item != nullptr ? &item->targeting : nullptr;
}

const std::optional<std::vector<ResponseTargeting>>* BankTypeRules(int type) {
    BankTypeLibrary* library = BankTypeLibrary::Instance();
    const BankTypeLibItem* item = library != nullptr ? library->GetItem(type) : nullptr;
    return item != nullptr ? &item->targeting : nullptr;
}

std::vector<ShopLibItem*> ShopItems(int type, kestrune::ITargetingService& targeting) {
    ShopLibrary* library = ShopLibrary::Instance();
    return library != nullptr ? library->GetItemsByTypeWithTargeting(type, targeting)
                              : std::vector<ShopLibItem*>{};
}

std::vector<BankLibItem*> BankItems(int type, kestrune::ITargetingService& targeting) {
    BankLibrary* library = BankLibrary::Instance();
    return library != nullptr ? library->GetItemsByTypeWithTargeting(type, targeting)
                              : std::vector<BankLibItem*>{};
}

const LocaleLibData::Screens::Shop* ShopTexts() {
    const LocaleLibData* locale = WindowPicture::Locale();
    return locale != nullptr ? &locale->screen.shop : nullptr;
}

// Takes a pointer to the text field, so that the test for a missing locale stands in one place.
// Without a locale the text is empty.
std::string TextOr(const std::string LocaleLibData::Screens::Shop::*field) {
    const auto* texts = ShopTexts();
    return texts != nullptr ? texts->*field : std::string();
}

}  // namespace

void ShopScreen::LoadOffers() {
    // Hidden first: the loaders below show the section only when they have really made an item, so
    // an empty section never appears.
    SetSection(_specialOffers, false, {});
    auto* targeting = _targetingService.get();
    if (targeting == nullptr || (!Passes(targeting, BankTypeRules(kBankSpecialOffer)) &&
                                 !Passes(targeting, BankTypeRules(kBankStyleOffer)))) {
        return;
    }
    const auto special = BankItems(kBankSpecialOffer, *targeting);
    const auto style = BankItems(kBankStyleOffer, *targeting);
    if (special.empty() && style.empty()) return;
    LoadBankOffers<OfferShopItem>(_specialOfferItem, special);
    LoadBankOffers<StyleOfferShopItem>(_styleOfferItem, style);
    LoadTempOffers();
    LoadReadyCharOffers();
    // Must come last, since the scale and the rows depend on how many offers were made.
    FitSpecialOffers();
}

// Places the offers as a grid at one common scale. For three offers of 500 by 700 in a place of
// 800 by 900, the widths allow 0.788 and the heights 0.634, so the limit of 0.6 wins. The steps
// are then 312 across and 432 down: the first two offers stand at x -156 and 156 with y 240, the
// third alone at x 0 with y -192.
void ShopScreen::FitSpecialOffers() {
    auto* place = dynamic_cast<engine::RectTransform*>(_specialOffers.place.get());
    if (place == nullptr) return;
    float width = 0.0f;
    float height = 0.0f;
    std::vector<engine::RectTransform*> offers;
    // This load's items only: those of the last one leave the place at the end of the frame.
    for (const auto& item : _items) {
        auto* offer = item ? dynamic_cast<engine::RectTransform*>(item->transform()) : nullptr;
        // The item list holds every section's items, so the parent tells which ones are special
        // offers.
        if (offer == nullptr || offer->parent() != place) continue;
        offers.push_back(offer);
        // The largest width and height serve as the cell size, so offers from different templates
        // do not overlap.
        width = std::max(width, offer->sizeDelta().x);
        height = std::max(height, offer->sizeDelta().y);
    }
    // Guards the divisions below against a zero size.
    if (offers.empty() || width <= 0.0f || height <= 0.0f) return;
    // The offers stand in rows of two from the top of their place, each row centred, every
    // offer at one scale: as large as the place lets them, and no larger than the most a single
    // offer shows at, so that their texts stay readable and their buy buttons on screen.
    const std::size_t perRow = std::min(offers.size(), kOffersPerRow);
    // Rounds up: three offers at two per row give (3 + 1) / 2 = 2 rows.
    const std::size_t rows = (offers.size() + perRow - 1) / perRow;
    const engine::Rect room = place->rect();
    const float across = (room.width - kOfferSpacing * static_cast<float>(perRow - 1)) /
                         (width * static_cast<float>(perRow));
    const float down = (room.height - kOfferSpacing * static_cast<float>(rows - 1)) /
                       (height * static_cast<float>(rows));
    const float scale = std::min({kMostOfferScale, across, down});
    const float stepX = width * scale + kOfferSpacing;
    const float stepY = height * scale + kOfferSpacing;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const std::size_t row = i / perRow;
        // The last row may be shorter: with three offers, row 1 holds min(2, 3 - 2) = 1.
        const std::size_t inRow = std::min(perRow, offers.size() - row * perRow);
        // Counts columns from the middle of the row: two offers get -0.5 and 0.5, a single one
        // gets 0.
        const float column = static_cast<float>(i % perRow) - 0.5f * static_cast<float>(inRow - 1);
        // The centre of the first row: half the room up from the middle, then half a scaled offer
        // down, so that its upper edge meets the top of the place.
        const float top = 0.5f * room.height - 0.5f * height * scale;
        offers[i]->SetLocalScale({scale, scale, 1.0f});
        offers[i]->SetAnchoredPosition({column * stepX, top - static_cast<float>(row) * stepY});
    }
}

void ShopScreen::EnableSpecialOfferContent() {
    // Several loaders call this for each item they make; after the first call the title need not
    // be set again.
    if (_specialOffers.content && _specialOffers.content->activeSelf()) return;
    SetSection(_specialOffers, true, TextOr(&LocaleLibData::Screens::Shop::specialOffersTitle));
}

template <class T>
void ShopScreen::LoadBankOffers(const std::shared_ptr<engine::Prefab>& itemTemplate,
                                const std::vector<kestrune::BankLibItem*>& items) {
    for (const BankLibItem* record : items) {
        // Records that the offers controller no longer allows are left out altogether, unlike
        // collected ones, which stay visible and are marked below. Without a controller there is
        // no limit.
        if (_bankOffersController && !_bankOffersController->CheckLimits(*record)) continue;
        auto* item = Create<T>(itemTemplate, _specialOffers, Shared<BankLibrary>(record->id));
        if (item == nullptr) continue;
        EnableSpecialOfferContent();
        // The price is set after Create, because by then Load has run and the view has its record.
        // The text is what the store shows for the player; the number serves for working out the
        // old price.
        if (_purchasesService) {
            item->SetPrice(
                _purchasesService->GetStoreLocalizedPrice(*record),
                static_cast<float>(_purchasesService->GetStoreLocalizedPriceNumber(*record)));
        }
        item->SetCollected(_bankOffersController &&
                           _bankOffersController->CheckCollected(record->id));
        Log(ShowOfferBankEvent(PlaceName(), *record, _playerController.get(),
                               _settingsController.get()));
    }
}

void ShopScreen::LoadTempOffers() {
    if (!_shopOffersController || !_shopOffersController->IsActive()) return;
    const auto record = _shopOffersController->CurrentShopLibItem();
    // The view's pay callback gets this weak link instead of a bare pointer to the screen, so a
    // call that comes after the screen's end does nothing.
    const std::weak_ptr<ShopScreen*> lifetime = _lifetime;
    auto* item = Create<TempOfferShopItem>(
        _tempOfferItem, _specialOffers, record, [this, lifetime](TempOfferShopItem& view) {
            view.Preload(WindowsManager.get(), _shopOffersController.get(),
                         [lifetime](const ShopLibItem& libItem) {
                             if (auto screen = lifetime.lock())
                                 (*screen)->TryPayFromOutside(libItem);
                         });
        });
    if (item == nullptr) return;
    EnableSpecialOfferContent();
    // The record needs no null test here: Create makes no item from a null record.
    item->SetPrice(record->price);
    item->SetCollected(_shopOffersController->CheckCollected(record->id));
    Log(ShowOfferBankEvent(PlaceName(), *record, _playerController.get(),
                           _settingsController.get()));
}

void ShopScreen::LoadReadyCharOffers() {
    if (!_readyCharOffersController || !_readyCharOffersController->IsActive()) return;
    const auto record = _readyCharOffersController->CurrentBankLibItem();
    // The view needs its controller before Load, so it is given in the hook and not afterwards.
    auto* item = Create<ReadyCharOfferShopItem>(
        _readyCharOfferItem, _specialOffers, record,
        [this](ReadyCharOfferShopItem& view) { view.Preload(_readyCharOffersController.get()); });
    if (item == nullptr) return;
    EnableSpecialOfferContent();
    if (_purchasesService) {
        item->SetPrice(
            _purchasesService->GetStoreLocalizedPrice(*record),
            static_cast<float>(_purchasesService->GetStoreLocalizedPriceNumber(*record)));
    }
    Log(ShowOfferBankEvent(PlaceName(), *record, _playerController.get(),
                           _settingsController.get()));
}

void ShopScreen::LoadChests() {
    auto* targeting = _targetingService.get();
    const bool a = Passes(targeting, ShopTypeRules(kShopChests));
    const bool b = Passes(targeting, BankTypeRules(kBankChests));
    const std::vector<std::int32_t> shopIds = _shopScreenController
                                                  ? _shopScreenController->GetChestShopIds()
                                                  : std::vector<std::int32_t>{};
    const std::vector<std::int32_t> bankIds = _shopScreenController
                                                  ? _shopScreenController->GetChestBankIds()
                                                  : std::vector<std::int32_t>{};
    // One passing type and one id from either list are enough to show the section. The two loops
    // below still check their own type, so ids of a type that fails are not shown.
    const bool shown = (a || b) && (!shopIds.empty() || !bankIds.empty());
    SetSection(_chests, shown, TextOr(&LocaleLibData::Screens::Shop::chestTitle));
    if (!shown) return;
    if (a) {
        for (const std::int32_t id : shopIds) {
            auto record = Shared<ShopLibrary>(id);
            auto* item = Create<ChestShopItem>(_chestItem, _chests, record);
            if (item == nullptr) continue;
            // The id was looked up in ShopLibrary and Create has refused null, so the kind of the
            // record is known and the cast needs no test.
            const auto& shop = static_cast<const ShopLibItem&>(*record);
            item->SetPrice(shop.price);
            item->SetChest(shop.artName);
            item->SetDrop(shop.drop, shop.randomDrop);
        }
    }
    if (b) {
        for (const std::int32_t id : bankIds) {
            auto record = Shared<BankLibrary>(id);
            auto* item = Create<ChestShopItem>(_chestItem, _chests, record);
            if (item == nullptr) continue;
            const auto& bank = static_cast<const BankLibItem&>(*record);
            // Bank chests are paid for in the store, so they take its price text, while the shop
            // chests above take the price from their record.
            item->SetPriceText(_purchasesService ? _purchasesService->GetStoreLocalizedPrice(bank)
                                                 : std::string());
            item->SetChest(bank.artName);
            item->SetDrop(bank.drop, bank.randomDrop);
        }
    }
}

void ShopScreen::LoadFreeOffers() {
    auto* targeting = _targetingService.get();
    const bool a = Passes(targeting, ShopTypeRules(kShopFreeGift));
    const bool b = Passes(targeting, ShopTypeRules(kShopAdvertGift));
    // The targeting pointer is dereferenced only for a type that passed, which rules out null.
    const auto free = a ? ShopItems(kShopFreeGift, *targeting) : std::vector<ShopLibItem*>{};
    const auto adverts = b ? ShopItems(kShopAdvertGift, *targeting) : std::vector<ShopLibItem*>{};
    const bool shown = (a || b) && (!free.empty() || !adverts.empty());
    SetSection(_freeOffers, shown, TextOr(&LocaleLibData::Screens::Shop::freeOffersTitle));
    if (!shown) return;
    for (const ShopLibItem* record : free) {
        auto* item =
            Create<AdsShopItem>(_freeOfferItem, _freeOffers, Shared<ShopLibrary>(record->id));
        if (item == nullptr) continue;
        item->SetFree();
        // A gift already taken stays on the page, marked as collected.
        item->SetCollected(_freeOffersController &&
                           _freeOffersController->CheckCollected(record->id));
        item->SetDrop(record->drop, record->randomDrop);
    }
    for (const ShopLibItem* record : adverts) {
        auto* item =
            Create<AdsShopItem>(_freeOfferItem, _freeOffers, Shared<ShopLibrary>(record->id));
        if (item == nullptr) continue;
        const std::weak_ptr<ShopScreen*> lifetime = _lifetime;
        // This callback only logs the press. What the tap does is decided in OnItemClick, as for
        // the other items.
        item->SetAdv([lifetime] {
            auto screen = lifetime.lock();
            if (!screen) return;
            (*screen)->Log(AdvButtonEvent(AdvButtonStatus::Press, kAdvPlace,
                                          (*screen)->_playerController.get(),
                                          (*screen)->_settingsController.get()));
        });
        item->SetCollected(_freeOffersController &&
                           _freeOffersController->CheckCollected(record->id));
        item->SetDrop(record->drop, record->randomDrop);
        Log(AdvButtonEvent(AdvButtonStatus::Available, kAdvPlace, _playerController.get(),
                           _settingsController.get()));
    }
}

void ShopScreen::LoadBestChoice() {
    auto* targeting = _targetingService.get();
    const bool a = Passes(targeting, ShopTypeRules(kShopBestChoice));
    const auto items = a ? ShopItems(kShopBestChoice, *targeting) : std::vector<ShopLibItem*>{};
    const bool shown = a && !items.empty();
    SetSection(_bestChoice, shown, TextOr(&LocaleLibData::Screens::Shop::bestChoiceTitle));
    if (!shown) return;
    for (const ShopLibItem* record : items) {
        // The base type is enough, because nothing is set on these items after their Load.
        Create<ShopBaseItem>(_bestChoiceItem, _bestChoice, Shared<ShopLibrary>(record->id));
    }
}

// Common loader for the sections whose ids come from the screen controller. The member function
// pointer picks the list, Library tells where the ids are looked up, and fill sets what the item's
// own Load cannot know. A null fill is allowed.
template <class T, class Library>
void ShopScreen::LoadRolled(
    Section& section, const std::shared_ptr<engine::Prefab>& itemTemplate, bool passes,
    std::vector<std::int32_t> (kestrune::ShopScreenController::*ids)() const,
    const std::string& title,
    const std::function<void(T&, const vornhald::library::BaseLibItem&, int)>& fill) {
    const auto rolled = passes && _shopScreenController ? ((*_shopScreenController).*ids)()
                                                        : std::vector<std::int32_t>{};
    const bool shown = passes && !rolled.empty();
    SetSection(section, shown, title);
    if (!shown) return;
    int index = 0;
    for (const std::int32_t id : rolled) {
        const auto record = Shared<Library>(id);
        T* item = Create<T>(itemTemplate, section, record);
        if (item != nullptr && fill) fill(*item, *record, index);
        // Counts positions in the list and not the items made: if the second of three ids has no
        // record, the others still get 0 and 2.
        ++index;
    }
}

void ShopScreen::LoadCoins() {
    LoadRolled<CoinsShopItem, ShopLibrary>(
        _coins, _coinsItem, Passes(_targetingService.get(), ShopTypeRules(kShopCoins)),
        &ShopScreenController::GetCoinsShopIds, TextOr(&LocaleLibData::Screens::Shop::coinsTitle),
        [](CoinsShopItem& item, const vornhald::library::BaseLibItem&, int index) {
            item.SetIndex(index);
        });
}

void ShopScreen::LoadDiamonds() {
    LoadRolled<DiamondsShopItem, BankLibrary>(
        _diamonds, _diamondsItem, Passes(_targetingService.get(), BankTypeRules(kBankDiamonds)),
        &ShopScreenController::GetDiamondsBankIds,
        TextOr(&LocaleLibData::Screens::Shop::diamondsTitle),
        [this](DiamondsShopItem& item, const vornhald::library::BaseLibItem& record, int index) {
            // The record comes from BankLibrary, the second template argument, which is what makes
            // the cast right.
            item.SetPriceText(_purchasesService ? _purchasesService->GetStoreLocalizedPrice(
                                                      static_cast<const BankLibItem&>(record))
                                                : std::string());
            item.SetIndex(index);
        });
}

void ShopScreen::LoadEnergy() {
    LoadRolled<EnergyShopItem, ShopLibrary>(
        _energy, _energyItem, Passes(_targetingService.get(), ShopTypeRules(kShopEnergy)),
        &ShopScreenController::GetEnergyShopIds, TextOr(&LocaleLibData::Screens::Shop::energyTitle),
        [](EnergyShopItem& item, const vornhald::library::BaseLibItem&, int index) {
            item.SetIndex(index);
        });
}

void ShopScreen::LoadModifiers() {
    // No fill is passed: these items get neither an index nor a store price from the screen.
    LoadRolled<ModifierShopItem, ShopLibrary>(
        _modifiers, _modifierItem, Passes(_targetingService.get(), ShopTypeRules(kShopModifiers)),
        &ShopScreenController::GetModifiersShopIds,
        TextOr(&LocaleLibData::Screens::Shop::modifiersTitle), nullptr);
}

// Writes the countdown of the five timed sections and then lets the controller update the shop.
// Load calls it once, and StartTimers repeats it each second while the listeners are attached.
void ShopScreen::UpdateTimers() {
    if (_shopScreenController) {
        const std::string format = TextOr(&LocaleLibData::Screens::Shop::timer);
        const auto show = [&format](const Section& section, std::int32_t remaining) {
            if (!section.timer) return;
            // At 0 or below the label is hidden, so a finished countdown never stands there as
            // zero.
            section.timer->gameObject()->SetActive(remaining > 0);
            if (remaining > 0) {
                section.timer->SetText(ReplaceTime(
                    format,
                    TimeUtil::SecondsToTime(std::max(remaining, 0), false, true, true, true)));
            }
        };
        show(_chests, _shopScreenController->GetChestUpdateRemainingTime());
        show(_coins, _shopScreenController->GetCoinsUpdateRemainingTime());
        show(_diamonds, _shopScreenController->GetDiamondsUpdateRemainingTime());
        show(_energy, _shopScreenController->GetEnergyUpdateRemainingTime());
        show(_modifiers, _shopScreenController->GetModifiersUpdateRemainingTime());
        // Runs even when no section has a timer label, since this tick is also what drives the
        // controller's update.
        _shopScreenController->TryUpdateShop();
    }
}

void ShopScreen::StartTimers() {
    // Attaching twice must not leave two timers running.
    if (_updateTimersTween) _updateTimersTween->Kill();
    const std::weak_ptr<ShopScreen*> lifetime = _lifetime;
    _updateTimersTween = DOVirtualDbg::DelayedCall(
        "ShopScreen.UpdateTimers", 1.0f,
        [lifetime] {
            if (auto screen = lifetime.lock()) (*screen)->UpdateTimers();
        },
        true);
    // The delayed call would fire once; this makes it repeat until Dispose, DetachListeners or the
    // next StartTimers kills it.
    _updateTimersTween->SetLoops(-1);
}

void ShopScreen::RebuildLayout() {
    if (_scrollRect && _scrollRect->content() != nullptr) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_scrollRect->content());
    }
}

// Turns the wanted section into a vertical scroll position, where 1 is the top and 0 the bottom.
// Where something needed for the sum is missing, or the type has no section here, it answers 1.
float ShopScreen::GetCurrentAssortmentPos() const {
    const Section* section = nullptr;
    switch (_assortmentType) {
        case ShopAssortmentType::SpecialOffer: section = &_specialOffers; break;
        case ShopAssortmentType::Chests: section = &_chests; break;
        case ShopAssortmentType::FreeOffers: section = &_freeOffers; break;
        case ShopAssortmentType::Coins: section = &_coins; break;
        case ShopAssortmentType::Diamonds: section = &_diamonds; break;
        case ShopAssortmentType::Energy: section = &_energy; break;
        case ShopAssortmentType::Modifiers: section = &_modifiers; break;
        default: return 1.0f;
    }
    if (section == nullptr || !section->content || !_scrollRect ||
        _scrollRect->content() == nullptr || _scrollRect->viewport() == nullptr) {
        return 1.0f;
    }
    auto* rect = dynamic_cast<engine::RectTransform*>(section->content->transform());
    if (rect == nullptr) return 1.0f;
    const float y = std::abs(rect->localPosition().y);
    const float h = rect->rect().height;
    const float scrollable =
        _scrollRect->content()->rect().height - _scrollRect->viewport()->rect().height;
    // A page no taller than its view cannot scroll: it stays at the top.
    if (scrollable <= 0.0f) return 1.0f;
    // Takes the section's upper edge as its centre distance less half its height. At y 900 with
    // height 600, content 3000 and viewport 1000, this is (900 - 300) / 2000 = 0.3, so the
    // position is 0.7.
    const float p = (y - 0.5f * h) / scrollable;
    // Both ends are clamped: an edge above the content gives the top, and a section too near the
    // end to reach the upper edge of the view gives 0, the bottom.
    if (p < 0.0f) return 1.0f;
    return 1.0f - std::min(p, 1.0f);
}

void ShopScreen::OnScreenActivate() {
    const std::weak_ptr<ShopScreen*> lifetime = _lifetime;
    // The jump waits two frames because it measures the laid-out page: items of an earlier load
    // leave only at the end of the frame, and measuring at once would still count them. The weak
    // link covers a screen that goes away in the meantime.
    vornhald::Juggler::InvokeAfterWaitFrame(
        [lifetime] {
            auto screen = lifetime.lock();
            if (!screen) return;
            ShopScreen* self = *screen;
            if (self->_scrollRect) {
                self->_scrollRect->SetVerticalNormalizedPosition(self->GetCurrentAssortmentPos());
            }
            self->RebuildLayout();
        },
        2);
}

// Wires the items made by the last Load, then the scroll view and the timer. Items made later stay
// silent until this runs again, and a second run needs DetachListeners first, because the items
// and the scroll view keep one handle each.
void ShopScreen::AttachListeners() {
    for (const auto& item : _items) {
        if (!item) continue;
        item->AddListener(
            [this](const vornhald::library::BaseLibItem& libItem) { OnItemClick(libItem); });
        // The subscriptions are kept in the list because clearing it is how this screen ends them.
        _iconSubscriptions.push_back(item->IconButtonClick.Subscribe(
            [this](const vornhald::library::BaseLibItem& libItem) { OnIconButtonClick(libItem); }));
    }
    if (_scrollRect) {
        _listeningToScroll = true;
        _scrollHandle = _scrollRect->onValueChanged().AddListener(
            [this](engine::Vector2) { OnScrollValueChanged(); });
    }
    StartTimers();
}

void ShopScreen::DetachListeners() {
    for (const auto& item : _items) {
        if (item) item->RemoveListener();
    }
    _iconSubscriptions.clear();
    // The flag tells whether the handle still stands for a live listener: OnScrollValueChanged may
    // already have removed it.
    if (_scrollRect && _listeningToScroll)
        _scrollRect->onValueChanged().RemoveListener(_scrollHandle);
    _listeningToScroll = false;
    if (_updateTimersTween) _updateTimersTween->Kill();
    _updateTimersTween = nullptr;
}

void ShopScreen::OnScrollValueChanged() {
    if (!_listeningToScroll || !_scrollRect) return;
    // The position runs from 1 at the top to 0 at the bottom, so the event is sent when the player
    // reaches the last tenth of the page.
    if (_scrollRect->verticalNormalizedPosition() >= 0.1f) return;
    Log(ActionBankEvent(ActionBankStatus::Move, "", _playerController.get(),
                        _settingsController.get()));
    // The listener takes itself off after its first report, so the event is sent at most once per
    // AttachListeners, however often the player scrolls back and forth.
    _listeningToScroll = false;
    _scrollRect->onValueChanged().RemoveListener(_scrollHandle);
}

void ShopScreen::LockAllItems() {
    for (const auto& item : _items) {
        if (item) item->Lock();
    }
}

// Makes the items react again. The order inside the loop matters: Unlock opens the buy button
// whatever the state of the offer, and CheckButton afterwards lets the two offer views set their
// button by their own state again.
void ShopScreen::UnlockAllItems() {
    for (const auto& item : _items) {
        if (!item) continue;
        item->Unlock();
        if (auto* offer = dynamic_cast<OfferShopItem*>(item.get())) offer->CheckButton();
        if (auto* timed = dynamic_cast<TempOfferShopItem*>(item.get())) timed->CheckButton();
    }
}

// Starts a purchase from a tap. The items are locked before anything else, so a second tap cannot
// start another purchase while this one runs; the later steps of each way are what unlock them.
void ShopScreen::OnItemClick(const vornhald::library::BaseLibItem& libItem) {
    LockAllItems();
    if (const auto* shop = dynamic_cast<const ShopLibItem*>(&libItem)) {
        // The advert gift is refused before anything is bought or logged.
        if (shop->type == kShopAdvertGift) {
            OnAdsGiftClicked(*shop);
            return;
        }
        ShopItemBuy(*shop);
        // Here the bank id is 0 and the shop id is set; for a bank record below it is the other
        // way round. The tap is logged even if the price could not be paid.
        Log(ActionBankEvent(ActionBankStatus::Buy_tap, 0, shop->id, _playerController.get(),
                            _settingsController.get()));
        return;
    }
    if (const auto* bank = dynamic_cast<const BankLibItem*>(&libItem)) {
        BankLibrary* library = BankLibrary::Instance();
        // The purchase may end long after this tap, so a shared record is kept for it and not the
        // reference passed in. If the library has none, a copy is made.
        _lastBankLibItem = library != nullptr ? library->GetSharedItem(bank->id) : nullptr;
        if (!_lastBankLibItem) _lastBankLibItem = std::make_shared<BankLibItem>(*bank);
        if (_purchasesService) {
            const std::weak_ptr<ShopScreen*> lifetime = _lifetime;
            const std::shared_ptr<BankLibItem> record = _lastBankLibItem;
            // The attempt is opened before the store is called, so that an answer given straight
            // from within that call already finds its attempt open.
            const std::uint64_t attempt = StartStorePurchase();
            _purchasesService->InitiatePurchase(
                *bank, [lifetime, record, attempt](const PaymentResult& result) {
                    if (auto screen = lifetime.lock()) {
                        (*screen)->OnPurchaseComplete(result, record, attempt);
                    }
                });
        } else {
            Debug::LogError("ShopScreen: no purchases service");
        }
        Log(ActionBankEvent(ActionBankStatus::Buy_tap, bank->id, 0, _playerController.get(),
                            _settingsController.get()));
    }
}

// A tap on the picture is only logged; it neither locks the items nor buys anything.
void ShopScreen::OnIconButtonClick(const vornhald::library::BaseLibItem& libItem) {
    if (const auto* shop = dynamic_cast<const ShopLibItem*>(&libItem)) {
        Log(ActionBankEvent(ActionBankStatus::Icon_tap, 0, shop->id, _playerController.get(),
                            _settingsController.get()));
    } else if (dynamic_cast<const BankLibItem*>(&libItem) != nullptr) {
        Log(ActionBankEvent(ActionBankStatus::Icon_tap, libItem.id, 0, _playerController.get(),
                            _settingsController.get()));
    }
}

void ShopScreen::ShopItemBuy(const kestrune::ShopLibItem& libItem) {
    switch (libItem.type) {
        case kShopFreeGift: OnFreeGiftClicked(libItem); break;
        case kShopAdvertGift: OnAdsGiftClicked(libItem); break;
        default: TryPay(libItem); break;
    }
}

void ShopScreen::OnFreeGiftClicked(const kestrune::ShopLibItem& libItem) {
    // The gift counts as taken once the server has granted it (ShopBuyDone): a failed purchase
    // leaves it to be taken again.
    TryPay(libItem);
}

void ShopScreen::OnFreeGiftTaken(const kestrune::ShopLibItem& libItem) {
    if (_freeOffersController)
        _freeOffersController->Take(libItem.id, TimeUtil::GetCachedServerTime());
    // The item may be missing if the page was rebuilt meanwhile; the lookup then gives null and
    // only the controller knows of the gift until the next Load.
    if (auto* item = dynamic_cast<AdsShopItem*>(ItemOf(libItem.id, false)))
        item->SetCollected(true);
}

void ShopScreen::OnAdsGiftClicked(const kestrune::ShopLibItem&) {
    // Taking an advert gift does not exist yet: the tap is refused and said so in the log (an
    // error line, not a thrown exception, so that the tap's handling ends cleanly). The items
    // unlock at once, which tells the item that its click did not go through.
    Debug::LogError("ShopScreen: The method or operation is not implemented: OnAdsGiftClicked");
    UnlockAllItems();
}

// For purchases that do not come through OnItemClick, such as the timed offer's own callback.
// TryPay expects locked items, so they are locked here.
void ShopScreen::TryPayFromOutside(const kestrune::ShopLibItem& libItem) {
    LockAllItems();
    TryPay(libItem);
}

// Pays a shop record from the player's currencies. The price is taken before the server is asked
// and given back if the purchase fails. Every way out leads to an unlock: by ShopBuyDone, by
// ShopBuyFailed, or right here when the player cannot pay.
void ShopScreen::TryPay(const kestrune::ShopLibItem& libItem) {
    const Price price(libItem.price);
    std::string currencyId;
    if (GameController && GameController->CheckPrice(price, currencyId)) {
        kestrune::GameController::ShowLogShopWriteOff("showBuy", libItem.id);
        GameController->PayPrice(price);
        // The failure callback holds the screen and the game controller by separate weak links:
        // the refund must still happen when the screen is already gone, and only the unlocking
        // depends on the screen.
        const std::weak_ptr<ShopScreen*> lifetime = _lifetime;
        GameController->ShopBuy(
            libItem.id, 1,
            [lifetime](std::int32_t shopId, const ShopBuyResponse&,
                       const std::vector<ResponseDrop>& drops) {
                if (auto screen = lifetime.lock()) (*screen)->ShopBuyDone(shopId, drops);
            },
            [lifetime, price,
             controller = std::weak_ptr<kestrune::GameController>(GameController)] {
                // Nothing was bought: the price comes back and the items react again.
                if (auto game = controller.lock()) game->RefundPrice(price);
                if (auto screen = lifetime.lock()) (*screen)->ShopBuyFailed();
            });
        return;
    }
    if (WindowsManager) {
        // CheckPrice leaves the id of the currency that fell short in currencyId. Only these two
        // have a window; for another one the items just unlock.
        if (currencyId == "currency1") {
            WindowsManager->ShowNotEnoughDiamonds(ScreensManager, nullptr);
        } else if (currencyId == "currency2") {
            WindowsManager->ShowNotEnoughCoins(ScreensManager, nullptr);
        }
    }
    UnlockAllItems();
}

// Finishes a purchase the server has granted: marks offers and gifts as taken, reports the weekly
// quests, logs the purchase and shows the reward.
void ShopScreen::ShopBuyDone(std::int32_t shopId,
                             const std::vector<kestrune::ResponseDrop>& drops) {
    auto rewards = std::make_shared<kestrune::Drops>();
    rewards->LoadFromServer(drops);
    ShopLibrary* library = ShopLibrary::Instance();
    const ShopLibItem* record = library != nullptr ? library->GetItem(shopId) : nullptr;
    if (record == nullptr) {
        // Without the record neither the kind of purchase nor its picture is known, so the items
        // are only unlocked.
        UnlockAllItems();
        return;
    }
    // The offer is marked before the reward window opens, so that the later unlock finds the item
    // already collected.
    if (record->type == kShopTimedOffer) OnTempOfferBuy(*record);
    if (record->type == kShopFreeGift) OnFreeGiftTaken(*record);
    if (auto* requests = GameRequestController::Instance()) {
        if (record->type == kShopChests) requests->QuestWeekBuyChestRequest(nullptr);
        if (record->type == kShopFreeGift) requests->QuestWeekFreeShopRequest(nullptr);
    }
    // Gifts are logged as free offers and do not count as purchases in the other event.
    if (record->type == kShopFreeGift || record->type == kShopAdvertGift) {
        Log(GetFreeOfferBankEvent(*record, 0, rewards.get(), _playerController.get(),
                                  _settingsController.get()));
    } else {
        Log(BuyBankEvent(BuyBankType::Market_buy, PlaceName(), record, rewards.get(),
                         _playerController.get(), _settingsController.get()));
    }
    // With no window there is no callback that could unlock the items, so it is done here.
    if (!WindowsManager) {
        UnlockAllItems();
        return;
    }
    const std::weak_ptr<ShopScreen*> lifetime = _lifetime;
    // The items stay locked until the window calls back, so no new purchase starts from the page
    // behind the reward.
    WindowsManager->ShowChestReward(
        rewards, record->artName,
        [lifetime] {
            auto screen = lifetime.lock();
            if (!screen) return;
            if ((*screen)->GameController) {
                (*screen)->GameController->ShowFakeDrop(kestrune::EDropPlace::RequestShopBuy);
            }
            (*screen)->UnlockAllItems();
        },
        false);
}

void ShopScreen::ShopBuyFailed() {
    UnlockAllItems();
    if (!WindowsManager) return;
    // A lost connection or an ended session has its own window already, which says why; any
    // other failure (a refusal, an unreadable answer) gets the notice of a purchase that did
    // not go through, as a cancelled store purchase does.
    const auto* requests = GameRequestController::Instance();
    if (requests != nullptr && !requests->AllowRequests()) return;
    if (WindowsManager->IsDisconnectionShown()) return;
    WindowsManager->ShowBuyCancelAlertWindow(nullptr);
}

void ShopScreen::OnTempOfferBuy(const kestrune::ShopLibItem& libItem) {
    // The controller notes the purchase first; the item is then marked if it is still on the page.
    if (_shopOffersController) {
        _shopOffersController->Take(libItem.id, libItem.type, TimeUtil::GetCachedServerTime());
    }
    if (ShopBaseItem* item = ItemOf(libItem.id, false)) item->SetCollected(true);
}

// Gives each store purchase its own number and starts its time-out. _openStoreAttempt holds the
// number still waiting for an outcome, and 0 when none is. A new purchase replaces the open number
// and the old time-out.
std::uint64_t ShopScreen::StartStorePurchase() {
    const std::uint64_t attempt = ++_storeAttempts;
    _openStoreAttempt = attempt;
    if (_storePurchaseTimeout) _storePurchaseTimeout->Kill();
    const std::weak_ptr<ShopScreen*> lifetime = _lifetime;
    _storePurchaseTimeout = DOVirtualDbg::DelayedCall(
        "ShopScreen.StorePurchaseTimeout", kStorePurchaseTimeoutSeconds,
        [lifetime, attempt] {
            if (auto screen = lifetime.lock()) (*screen)->OnStorePurchaseTimeout(attempt);
        },
        true);
    return attempt;
}

// Closes the attempt if it is the open one and returns true only then, so the outcome and the
// time-out cannot both end it. Suppose attempt 1 times out and attempt 2 starts: a late answer for
// 1 finds 2 open, gets false, and leaves the time-out of 2 running.
bool ShopScreen::EndStorePurchase(std::uint64_t attempt) {
    if (_openStoreAttempt != attempt) return false;
    _openStoreAttempt = 0;
    if (_storePurchaseTimeout) _storePurchaseTimeout->Kill();
    _storePurchaseTimeout = nullptr;
    return true;
}

void ShopScreen::OnStorePurchaseTimeout(std::uint64_t attempt) {
    // The store never told how the purchase ended: it ends as a failed one does. Should the
    // store still report a payment, OnPurchaseComplete shows and books it then.
    if (!EndStorePurchase(attempt)) return;
    Debug::Log("ShopScreen: the store purchase had no outcome in time");
    if (WindowsManager) WindowsManager->ShowBuyCancelAlertWindow(nullptr);
    UnlockAllItems();
}

// Handles the store's answer, in time or late. A late failure is ignored, while a late payment is
// still booked, rewarded and logged, because the player has paid. Unlocking depends on whether
// another attempt is open by then.
void ShopScreen::OnPurchaseComplete(const kestrune::PaymentResult& result,
                                    const std::shared_ptr<kestrune::BankLibItem>& record,
                                    std::uint64_t attempt) {
    const bool open = EndStorePurchase(attempt);
    if (!result.Purchase.IsSuccessStatus) {
        // A failure after the time-out was already shown as one.
        if (!open) return;
        if (WindowsManager) WindowsManager->ShowBuyCancelAlertWindow(nullptr);
        UnlockAllItems();
        return;
    }
    if (!record) {
        Debug::LogError("_lastBankLibItem = null");
        if (_openStoreAttempt == 0) UnlockAllItems();
        return;
    }
    // A payment that brought no drops takes no offer and opens no reward window, but is still
    // logged below.
    if (!result.Drops.empty()) {
        if (record->type == kBankStyleOffer || record->type == kBankSpecialOffer) {
            if (_bankOffersController) {
                _bankOffersController->Take(record->id, record->type,
                                            TimeUtil::GetCachedServerTime());
                // The controller is asked again after Take instead of assuming the offer is used
                // up. This comes before the unlock, which sets the button from the offer's state.
                if (ShopBaseItem* item = ItemOf(record->id, true)) {
                    item->SetCollected(_bankOffersController->CheckCollected(record->id));
                }
            }
        } else if (record->type == kBankReadyCharOffer && _readyCharOffersController) {
            // The time for this controller is worked out differently from that of the bank offers
            // above: the server time without its hack part, less the player's own value, or less 0
            // without a player controller.
            const std::int32_t hack = _playerController ? _playerController->GetTimeHack() : 0;
            _readyCharOffersController->Take(record->id,
                                             TimeUtil::GetCachedServerTimeWithoutHackTime() - hack);
        }
        if (WindowsManager) {
            auto drops = std::make_shared<kestrune::Drops>();
            drops->LoadFromServer(result.Drops);
            const std::weak_ptr<ShopScreen*> lifetime = _lifetime;
            // Unlike in ShopBuyDone, this callback does not unlock anything: the items are
            // unlocked at the end of this method while the window is still open.
            WindowsManager->ShowChestReward(
                std::move(drops), record->artName,
                [lifetime] {
                    auto screen = lifetime.lock();
                    if (screen && (*screen)->GameController) {
                        (*screen)->GameController->ShowFakeDrop(
                            kestrune::EDropPlace::RequestBillingCallback);
                    }
                },
                false);
        }
    }
    // Sent for each successful payment with a record; the second event below tells special offers
    // from the other bank purchases.
    Log(PaymentEvent(_place, result.Purchase.PurchasedProduct, *record, result.Token, "",
                     _playerController.get(), _settingsController.get()));
    if (record->type == kBankSpecialOffer) {
        Log(BuyOfferBankEvent(PlaceName(), *record, nullptr, _playerController.get(),
                              _settingsController.get()));
    } else {
        Log(BuyBankEvent(BuyBankType::Bank_buy, PlaceName(), *record, nullptr,
                         _playerController.get(), _settingsController.get()));
    }
    // Cleared only if it still names this purchase, so a late answer does not drop the record of a
    // newer one.
    if (_lastBankLibItem == record) _lastBankLibItem = nullptr;
    // A payment reported after its time-out leaves a newer purchase locked.
    if (_openStoreAttempt == 0) UnlockAllItems();
}

// Finds the item on the page that shows a record. Shop and bank records have separate libraries,
// so the same id may occur in both, and bankRecord tells which one is meant. The first match is
// returned, or null if there is none.
ShopBaseItem* ShopScreen::ItemOf(std::int32_t recordId, bool bankRecord) const {
    for (const auto& item : _items) {
        if (!item || !item->Data || item->Data->id != recordId) continue;
        const bool isBank = dynamic_cast<const BankLibItem*>(item->Data.get()) != nullptr;
        if (isBank == bankRecord) return item.get();
    }
    return nullptr;
}

void ShopScreen::OnSwipe(Swipe direction) {
    if (direction == Swipe::Left && ScreensManager != nullptr) {
        ScreensManager->SwitchToCollections(SlideDirection::Left,
                                            ICollectionsScreen::ECollectionTab::Characters);
    }
}

// Going back from the shop leads to the collections, the same target as a left swipe. It answers
// true even without a screens manager.
bool ShopScreen::CanGoBack() {
    if (ScreensManager != nullptr) {
        ScreensManager->SwitchToCollections(SlideDirection::Left,
                                            ICollectionsScreen::ECollectionTab::Characters);
    }
    return true;
}

void ShopScreen::OnDestroy() {
    // Killed here and not in Dispose, because Load calls Dispose too and a purchase in progress
    // must keep its time-out through a reload.
    if (_storePurchaseTimeout) _storePurchaseTimeout->Kill();
    _storePurchaseTimeout = nullptr;
    Dispose();
    Screen::OnDestroy();
}

void ShopScreen::Bind(engine::Binder& binder) {
    Screen::Bind(binder);
    // Builds the field names from the section's name: "chests" gives "_chestsContent",
    // "_chestsTitle", "_chestsPlace" and, if asked for, "_chestsTimer". Renaming a section here
    // therefore means renaming its fields in the template.
    const auto section = [&binder](const char* name, Section& into, bool timer) {
        const std::string prefix = std::string("_") + name;
        binder.Reference(prefix + "Content", into.content);
        binder.Reference(prefix + "Title", into.title);
        binder.Reference(prefix + "Place", into.place);
        if (timer) binder.Reference(prefix + "Timer", into.timer);
    };
    section("specialOffers", _specialOffers, false);
    // The sections bound with a timer are the five that UpdateTimers serves; a new timed section
    // has to be added in both places.
    section("chests", _chests, true);
    section("freeOffers", _freeOffers, false);
    section("bestChoice", _bestChoice, false);
    section("coins", _coins, true);
    section("diamonds", _diamonds, true);
    section("energy", _energy, true);
    section("modifiers", _modifiers, true);
    binder.Asset("_specialOfferItem", _specialOfferItem);
    binder.Asset("_styleOfferItem", _styleOfferItem);
    binder.Asset("_tempOfferItem", _tempOfferItem);
    binder.Asset("_readyCharOfferItem", _readyCharOfferItem);
    binder.Asset("_chestItem", _chestItem);
    binder.Asset("_freeOfferItem", _freeOfferItem);
    binder.Asset("_bestChoiceItem", _bestChoiceItem);
    binder.Asset("_coinsItem", _coinsItem);
    binder.Asset("_diamondsItem", _diamondsItem);
    binder.Asset("_energyItem", _energyItem);
    binder.Asset("_modifierItem", _modifierItem);
    binder.Reference("_scrollRect", _scrollRect);
}

}  // namespace kestrune::ui
