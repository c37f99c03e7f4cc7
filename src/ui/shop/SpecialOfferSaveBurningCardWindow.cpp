/*
 * Sells a real-money offer tied to one character whose burn time is running out, and closes itself
 * when that time is up. Load fills the picture, drops, price and level from the character and the
 * bank record given to Preload, and Update then moves the timer. A tap on buy remembers the record
 * in _lastBankLibItem and locks the button until the purchases service answers; OnPurchaseComplete
 * either reopens the button or shows the reward, logs the sale and hides the window. The
 * character, the record and the services can each be absent, and the methods test for that.
 */
#include "ui/shop/SpecialOfferSaveBurningCardWindow.h"

#include "app/analytics/ActionBankEvent.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/BuyBankEvent.h"
#include "app/analytics/BuyOfferBankEvent.h"
#include "app/analytics/PaymentEvent.h"
#include "app/analytics/ShowOfferBankEvent.h"
#include "app/purchasing/PaymentResult.h"
#include "app/purchasing/PurchasesService.h"
#include "content/drops/Drops.h"
#include "content/drops/EDropType.h"
#include "content/library/BankLibItem.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/LocaleLibData.h"
#include "content/library/ModifierLibrary.h"
#include "core/logging/Debug.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "player/GameController.h"
#include "player/SaveBurningCardOffersController.h"
#include "server/game/EDropPlace.h"
#include "server/game/TimeUtil.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/cards/CharacterLevel.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/cards/RarityLabel.h"
#include "ui/framework/WindowsManager.h"
#include "ui/rewards/UiOfferItem.h"
#include "ui/shop/OfferLook.h"
#include "ui/windows/WindowPicture.h"

#include <algorithm>
#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

using vornhald::debugging::Debug;

// Decides two things after a purchase: whether the offer is marked as taken, and which purchase
// event is logged.
constexpr int kBankTypeSaveBurningCard = 7;

}  // namespace

void SpecialOfferSaveBurningCardWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<SpecialOfferSaveBurningCardWindow>(
        "SpecialOfferSaveBurningCardWindow");
}

void SpecialOfferSaveBurningCardWindow::Preload(
    const kestrune::CharactersData::Character* character,
    std::shared_ptr<kestrune::BankLibItem> bankLibItem, std::shared_ptr<UiFactory> uiFactory,
    std::shared_ptr<kestrune::PurchasesService> purchasesService,
    kestrune::SaveBurningCardOffersController* saveBurningCardOffersController,
    kestrune::GameController* gameController) {
    // Takes the character's value and not the pointer, so the window does not depend on the
    // caller's object staying alive. A null pointer leaves the member as it was.
    if (character != nullptr) _character = *character;
    _bankLibItem = std::move(bankLibItem);
    _uiFactory = std::move(uiFactory);
    _purchasesService = std::move(purchasesService);
    _saveBurningCardOffersController = saveBurningCardOffersController;
    _gameController = gameController;
}

void SpecialOfferSaveBurningCardWindow::Load() {
    // Nothing is loaded, not even the base window, unless both are there, so the Set methods below
    // may use them without tests. With no character, the next Update calls Hide.
    if (!_character || !_bankLibItem) return;
    Window::Load();
    LoadImage();
    SetText();
    SetDrop();
    SetPrice();
    SetLevel();
    TryShowSale();
    // Looks up the full burn time for the character's rarity, which UpdateBurnTimer needs to turn
    // the remaining time into a share. If the library or the rarity is missing, the member keeps
    // its earlier value.
    if (CharRarityLibrary* rarities = CharRarityLibrary::Instance()) {
        if (const CharRarityLibItem* rarity = rarities->GetItemByType(_character->GetRarity())) {
            _burnDuration = rarity->duration;
        }
    }
    if (AnalyticsService) {
        // The place comes from the offers controller; without one the event is still logged, with
        // an empty place.
        const std::string place = _saveBurningCardOffersController != nullptr
                                      ? _saveBurningCardOffersController->Place()
                                      : std::string();
        AnalyticsService->LogEvent(ShowOfferBankEvent(place, *_bankLibItem, PlayerController.get(),
                                                      SettingsController.get()));
    }
}

void SpecialOfferSaveBurningCardWindow::LoadImage() {
    _characterLoader->Abort();
    _characterLoader->Play();
    // The picture may arrive after the window is gone, so the callback holds a Ref to the loader
    // and stops it only if it still exists.
    const engine::Ref<CharacterLoader> loader = _characterLoader;
    const std::string image =
        _character->CurrentGeneration ? _character->CurrentGeneration->Image : std::string();
    WindowPicture::Load(_image, image, [loader] {
        if (loader) loader->Stop();
    });
    const LocaleLibData* locale = WindowPicture::Locale();
    // The locale's word and the number are joined by a space: "Age" and 25 would give "Age 25".
    _age->SetText((locale != nullptr ? locale->shared.age : std::string()) + " " +
                  std::to_string(_character->Age));
    CharacterLibrary* characters = CharacterLibrary::Instance();
    CharRarityLibrary* rarities = CharRarityLibrary::Instance();
    const CharacterLibItem* card =
        characters != nullptr ? characters->GetItem(_character->LibId) : nullptr;
    // The label takes the rarity of the library card, whereas the level badge and the burn time
    // use the character's own. If the card or its rarity is not found, the label stays as it is.
    if (card != nullptr && rarities != nullptr) {
        if (const CharRarityLibItem* rarity = rarities->GetItemByType(card->Rarity())) {
            _rarity->SetRarity(*rarity);
        }
    }
}

void SpecialOfferSaveBurningCardWindow::SetText() {
    if (const LocaleLibData* locale = WindowPicture::Locale()) {
        _title->SetText(locale->windows.saveBurningCard.title);
    }
}

void SpecialOfferSaveBurningCardWindow::SetDrop() {
    _dropItems.clear();
    kestrune::Drops drops;
    // The record's drop goes into a Drops collection because that is what the line builder takes.
    drops.AddToDrops(_bankLibItem->drop);
    CreateItems(drops);
}

void SpecialOfferSaveBurningCardWindow::CreateItems(const kestrune::Drops& drops) {
    const LocaleLibData* locale = WindowPicture::Locale();
    // The shared helper spreads the items over the two lines, with FirstLineCount as the limit it
    // is given. The item template is dereferenced here, so it must be bound.
    _dropItems = OfferLook::CreateLines(
        drops, *_specialOfferItem, _firstLine.get(), _secondLine.get(), FirstLineCount, _uiFactory,
        locale != nullptr ? locale->windows.saveBurningCard.slot : std::string());
}

void SpecialOfferSaveBurningCardWindow::SetPrice() {
    // The button keeps the text it had; only the old price needs hiding.
    if (!_purchasesService) {
        // Without the store there is no price to show, old or new.
        _oldPriceContent->SetActive(false);
        return;
    }
    // The button shows the store's ready-made text, while the old price is worked out from the
    // numeric price of the same record.
    _buyBtn->SetText(_purchasesService->GetStoreLocalizedPrice(*_bankLibItem));
    TryShowOldPrice(
        static_cast<float>(_purchasesService->GetStoreLocalizedPriceNumber(*_bankLibItem)));
}

void SpecialOfferSaveBurningCardWindow::TryShowOldPrice(float price) {
    OfferLook::ShowOldPrice(*_oldPriceContent, *_oldPrice, _bankLibItem->priceFactor, price, "");
}

void SpecialOfferSaveBurningCardWindow::SetLevel() {
    _charLevel->SetLevel(_character->Level);
    _charLevel->SetRarity(_character->GetRarity());
}

void SpecialOfferSaveBurningCardWindow::TryShowSale() {
    OfferLook::ShowSale(*_sale, *_saleCount, _bankLibItem->discount);
}

// Each pass works from the remaining time alone and adds nothing up, so a skipped or late update
// does not shift the timer.
void SpecialOfferSaveBurningCardWindow::Update() { UpdateBurnTimer(); }

void SpecialOfferSaveBurningCardWindow::UpdateBurnTimer() {
    const int remaining = _character ? _character->GetBurnRemainingTime() : 0;
    // A missing character counts as no time left. Updates that follow while the window is closing
    // may call Hide again, which the base ignores.
    if (!_character || remaining <= 0) {
        Hide(nullptr);
        return;
    }
    // A rarity without a burn duration shows the bar full rather than dividing by zero.
    const float share = _burnDuration > 0 ? static_cast<float>(_burnDuration - remaining) /
                                                static_cast<float>(_burnDuration)
                                          : 1.0f;
    // The bar fills as time runs out: with a duration of 3600 and 900 remaining, the share is 2700
    // / 3600 = 0.75. Both sides are cast to float first, since whole-number division would give 0
    // until the very end.
    _progressbar->SetValue(share);
    _progressText->SetText(
        TimeUtil::SecondsToTime(std::max(remaining, 0), false, true, true, true));
}

void SpecialOfferSaveBurningCardWindow::AttachListeners() {
    _closeHandle = _closeBtn->AddListener([this] { OnCloseBtnClick(); });
    _buyHandle = _buyBtn->AddListener([this] { OnBuyBtnClick(); });
}

void SpecialOfferSaveBurningCardWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeHandle);
    _buyBtn->RemoveListener(_buyHandle);
}

void SpecialOfferSaveBurningCardWindow::OnCloseBtnClick() { Hide(nullptr); }

void SpecialOfferSaveBurningCardWindow::OnBuyBtnClick() {
    // Only one store purchase at a time; the flag is cleared when its outcome arrives.
    if (!_bankLibItem || _isPurchasing) return;
    // The outcome is handled against the record that was tapped, even if _bankLibItem is replaced
    // while the store works.
    _lastBankLibItem = _bankLibItem;
    if (_purchasesService) {
        _isPurchasing = true;
        // Flag and lock come before the call to the service. Were the outcome delivered within
        // that call, locking afterwards would undo its unlock and leave the button dead.
        _buyBtn->Lock();
        // The store may answer after the window is destroyed; the Ref is then null and the outcome
        // does not touch the window.
        const engine::Ref<SpecialOfferSaveBurningCardWindow> self(this);
        _purchasesService->InitiatePurchase(*_bankLibItem,
                                            [self](const kestrune::PaymentResult& result) {
                                                if (self) self->OnPurchaseComplete(result);
                                            });
    } else {
        Debug::LogError("SpecialOfferSaveBurningCardWindow: no purchases service");
    }
    // The tap is logged whether or not there was a service to buy from.
    if (AnalyticsService) {
        AnalyticsService->LogEvent(ActionBankEvent(ActionBankStatus::Buy_tap, _bankLibItem->id, 0,
                                                   PlayerController.get(),
                                                   SettingsController.get()));
    }
}

void SpecialOfferSaveBurningCardWindow::OnPurchaseComplete(const kestrune::PaymentResult& result) {
    // Cleared for success and failure alike, before the first return.
    _isPurchasing = false;
    if (!result.Purchase.IsSuccessStatus) {
        // Another try stays open.
        _buyBtn->Unlock();
        // The window stays open behind the alert. _lastBankLibItem is left set, which does no harm
        // to a retry because the next tap overwrites it.
        if (WindowsManager != nullptr) WindowsManager->ShowBuyCancelAlertWindow(nullptr);
        return;
    }
    if (!_lastBankLibItem) {
        Debug::LogError("_lastBankLibItem = null");
        Hide(nullptr);
        return;
    }
    // A reference into the object _lastBankLibItem holds, so that pointer may be reset only after
    // the last use of bought, at the end of this method.
    const kestrune::BankLibItem& bought = *_lastBankLibItem;
    // With no drops there is neither a reward to show nor a mark on the offer, but the payment is
    // still logged below.
    if (!result.Drops.empty()) {
        if (bought.type == kBankTypeSaveBurningCard &&
            _saveBurningCardOffersController != nullptr) {
            _saveBurningCardOffersController->Take(bought.id,
                                                   TimeUtil::GetCachedServerTimeWithoutHackTime());
        }
        if (WindowsManager != nullptr) {
            auto drops = std::make_shared<kestrune::Drops>();
            drops->LoadFromServer(result.Drops);
            // Copied to a local so that the reward's callback does not capture this: the window is
            // hidden at the end of this method, while the reward may still be on screen.
            kestrune::GameController* gameController = _gameController;
            WindowsManager->ShowChestReward(
                std::move(drops), bought.artName,
                [gameController] {
                    if (gameController != nullptr) {
                        gameController->ShowFakeDrop(kestrune::EDropPlace::RequestBillingCallback);
                    }
                },
                false);
        }
    }
    if (AnalyticsService) {
        const std::string place = Name(PaymantPlace::SaveBurningCardOffer);
        // Every successful purchase logs this event and then exactly one more, chosen by the
        // record's type: type 7 adds the offer event, any other type the plain bank one.
        AnalyticsService->LogEvent(PaymentEvent(
            PaymantPlace::SaveBurningCardOffer, result.Purchase.PurchasedProduct, bought,
            result.Token, "", PlayerController.get(), SettingsController.get()));
        if (bought.type == kBankTypeSaveBurningCard) {
            AnalyticsService->LogEvent(BuyOfferBankEvent(
                place, bought, nullptr, PlayerController.get(), SettingsController.get()));
        } else {
            AnalyticsService->LogEvent(BuyBankEvent(BuyBankType::Bank_buy, place, bought, nullptr,
                                                    PlayerController.get(),
                                                    SettingsController.get()));
        }
    }
    // From here bought may refer to a released record, so nothing after this line may use it.
    _lastBankLibItem = nullptr;
    Hide(nullptr);
}

void SpecialOfferSaveBurningCardWindow::Dispose() {
    Window::Dispose();
    // Tested because Dispose can only reach the loader if Bind has set it.
    if (_characterLoader) _characterLoader->Dispose();
}

void SpecialOfferSaveBurningCardWindow::Bind(engine::Binder& binder) {
    // Base fields first, then this window's own. The strings have to match the template, and most
    // of these members are used without a null test after loading.
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_buyBtn", _buyBtn);
    binder.Reference("_image", _image);
    binder.Reference("_sale", _sale);
    binder.Reference("_saleCount", _saleCount);
    binder.Reference("_charLevel", _charLevel);
    binder.Reference("_age", _age);
    binder.Reference("_rarity", _rarity);
    binder.Reference("_oldPriceContent", _oldPriceContent);
    binder.Reference("_oldPrice", _oldPrice);
    binder.Reference("_progressbar", _progressbar);
    binder.Reference("_progressText", _progressText);
    binder.Reference("_characterLoader", _characterLoader);
    binder.Reference("_specialOfferItem", _specialOfferItem);
    binder.Reference("_firstLine", _firstLine);
    binder.Reference("_secondLine", _secondLine);
}

}  // namespace kestrune::ui
