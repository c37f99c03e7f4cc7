#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/shop/ShopBaseItem.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {
class BankLibItem;
class ReadyCharOffersController;
}  // namespace kestrune

namespace kestrune::ui {

class CharacterLoader;
class ParallaxImage;
class RarityLabel;
class TextBtn;
class UiCurrencyOfferItem;
class UiOfferItem;

// The store offer of a ready card (bank type 9): the offered card's picture, rarity and age,
// the offer's currencies, modifiers and slot, the sale badge, the old price and the countdown
// to the offer's end. The look tap previews the card. It hides itself when the offer ends while
// it is on screen.
//
// Template fields: those of the shop item, "_timer", "_oldPrice", "_saleCount", "_slotTitle",
// "_slotCount" (labels), optional "_age" (label), "_textBtn" (a TextBtn), "_oldPriceContent",
// "_sale", "_slotItem" (groups), "_currencyOfferItem" (a UiCurrencyOfferItem template),
// "_specialOfferItem" (a UiOfferItem template), "_dropModsPlace", "_dropCurrencyPlace"
// (containers), "_bgTop", "_bgMiddle", "_bgDown" (images), "_image" (a ParallaxImage),
// "_rarity" (a RarityLabel), "_characterLoader" (a CharacterLoader), "_lookBtn" (a Button).
class ReadyCharOfferShopItem final : public ShopBaseItem {
public:
    static void RegisterComponent();

    // Before Load.
    void Preload(kestrune::ReadyCharOffersController* offerController);
    void Load() override;
    void SetPrice(const std::string& priceText, float priceNumber);
    void SetCollected(bool isCollected) override;
    void CheckButton();
    void AddListener(ClickHandler onClick) override;
    void RemoveListener() override;
    void Dispose() override;
    void OnUpdate() override;

    void Bind(engine::Binder& binder) override;

private:
    void LoadLines();
    void LoadImage();

    engine::Ref<engine::Text> _timer;
    engine::Ref<TextBtn> _textBtn;
    engine::Ref<engine::GameObject> _oldPriceContent;
    engine::Ref<engine::Text> _oldPrice;
    engine::Ref<engine::GameObject> _sale;
    engine::Ref<engine::Text> _saleCount;
    engine::Ref<UiCurrencyOfferItem> _currencyOfferItem;
    engine::Ref<UiOfferItem> _specialOfferItem;
    engine::Ref<engine::Transform> _dropModsPlace;
    engine::Ref<engine::Transform> _dropCurrencyPlace;
    engine::Ref<engine::GameObject> _slotItem;
    engine::Ref<engine::Text> _slotTitle;
    engine::Ref<engine::Text> _slotCount;
    engine::Ref<engine::Image> _bgTop;
    engine::Ref<engine::Image> _bgMiddle;
    engine::Ref<engine::Image> _bgDown;
    engine::Ref<ParallaxImage> _image;
    engine::Ref<engine::Text> _age;
    engine::Ref<RarityLabel> _rarity;
    engine::Ref<CharacterLoader> _characterLoader;
    engine::Ref<engine::Button> _lookBtn;
    const kestrune::BankLibItem* _data = nullptr;
    kestrune::ReadyCharOffersController* _offerController = nullptr;
    bool _isCollected = false;
    std::vector<engine::Ref<UiOfferItem>> _modDropItems;
    std::vector<engine::Ref<UiCurrencyOfferItem>> _currencyDropItems;
    std::shared_ptr<tween::Sequence> _loadImageTween;
    std::uint64_t _lookHandle = 0;
};

}  // namespace kestrune::ui
