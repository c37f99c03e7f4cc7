#pragma once

#include "platform/engine/core/Ref.h"
#include "player/CharactersData.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace kestrune {
class BankLibItem;
class Drops;
class GameController;
class PurchasesService;
class SaveBurningCardOffersController;
struct PaymentResult;
}  // namespace kestrune

namespace kestrune::ui {

class CharacterLevel;
class CharacterLoader;
class DummyBtn;
class RarityLabel;
class TextBtn;
class UiFactory;
class UiOfferItem;

// The store offer to save a burning card: the card with its level, age and rarity, the share of
// its burn time gone with the time left, the offer's contents, sale badge and old price. It buys
// through the purchase service by itself; a failed or cancelled purchase shows the cancel alert
// over it for another try. While a purchase is on its way its buy button is locked, so that a
// tap buys once. It closes after a successful purchase and by itself once the card no longer
// burns. Template "SpecialOfferSaveBurningCard".
//
// Template fields: those of the window, "_title", "_saleCount", "_age", "_oldPrice",
// "_progressText" (labels), "_closeBtn" (a DummyBtn), "_buyBtn" (a TextBtn), "_image" (image),
// "_sale", "_oldPriceContent" (groups), "_charLevel" (a CharacterLevel), "_rarity" (a
// RarityLabel), "_progressbar" (a Slider from 0 to 1), "_characterLoader" (a CharacterLoader),
// "_specialOfferItem" (a UiOfferItem template), "_firstLine", "_secondLine" (containers).
class SpecialOfferSaveBurningCardWindow final : public Window {
public:
    static constexpr const char* TemplateName = "SpecialOfferSaveBurningCard";
    // Contents on the first line; the rest go on the second.
    static constexpr std::size_t FirstLineCount = 4;

    static void RegisterComponent();

    // `character` null: the window shows nothing and closes at its first frame.
    void Preload(const kestrune::CharactersData::Character* character,
                 std::shared_ptr<kestrune::BankLibItem> bankLibItem,
                 std::shared_ptr<UiFactory> uiFactory,
                 std::shared_ptr<kestrune::PurchasesService> purchasesService,
                 kestrune::SaveBurningCardOffersController* saveBurningCardOffersController,
                 kestrune::GameController* gameController);
    void Load() override;
    void Dispose() override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void Update() override;

private:
    void LoadImage();
    void SetText();
    void SetDrop();
    void CreateItems(const kestrune::Drops& drops);
    void SetPrice();
    void SetLevel();
    void TryShowSale();
    void TryShowOldPrice(float price);
    void UpdateBurnTimer();
    void OnBuyBtnClick();
    void OnCloseBtnClick();
    void OnPurchaseComplete(const kestrune::PaymentResult& result);

    engine::Ref<engine::Text> _title;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<TextBtn> _buyBtn;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::GameObject> _sale;
    engine::Ref<engine::Text> _saleCount;
    engine::Ref<CharacterLevel> _charLevel;
    engine::Ref<engine::Text> _age;
    engine::Ref<RarityLabel> _rarity;
    engine::Ref<engine::GameObject> _oldPriceContent;
    engine::Ref<engine::Text> _oldPrice;
    engine::Ref<engine::Slider> _progressbar;
    engine::Ref<engine::Text> _progressText;
    engine::Ref<CharacterLoader> _characterLoader;
    engine::Ref<UiOfferItem> _specialOfferItem;
    engine::Ref<engine::Transform> _firstLine;
    engine::Ref<engine::Transform> _secondLine;
    std::optional<kestrune::CharactersData::Character> _character;
    std::shared_ptr<kestrune::BankLibItem> _bankLibItem;
    std::shared_ptr<UiFactory> _uiFactory;
    std::shared_ptr<kestrune::PurchasesService> _purchasesService;
    kestrune::SaveBurningCardOffersController* _saveBurningCardOffersController = nullptr;
    kestrune::GameController* _gameController = nullptr;
    std::shared_ptr<kestrune::BankLibItem> _lastBankLibItem;
    std::vector<engine::Ref<UiOfferItem>> _dropItems;
    int _burnDuration = 0;
    // A purchase is on its way: the buy button is locked until its outcome.
    bool _isPurchasing = false;
    BaseBtn::ListenerHandle _closeHandle = 0;
    BaseBtn::ListenerHandle _buyHandle = 0;
};

}  // namespace kestrune::ui
