#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/shop/ShopBaseItem.h"

#include <optional>
#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace kestrune {
class BankLibItem;
}

namespace kestrune::ui {

class ChestBubble;
class MysticItem;
class TextBtn;

// A special offer of the store (bank type 6): its cards, its modifiers with their count, the
// bubble of its contents, the sale badge, the old price, the countdown to local midnight and a
// buy button that stays disabled once the offer was taken today.
//
// Template fields: those of the shop item, "_timer", "_oldPrice", "_saleCount",
// "_modifierCount" (labels), "_textBtn" (a TextBtn), "_mysticItem" (a MysticItem),
// "_oldPriceContent", "_sale" (groups), "_chest", "_modifierIcon", "_bgTop", "_bgMiddle",
// "_bgDown" (images), "_chestBubble" (a ChestBubble), "_chestBtn", "_modifierBtn", "_lookBtn"
// (DummyBtns).
class OfferShopItem final : public ShopBaseItem {
public:
    static void RegisterComponent();

    void Load() override;
    // The store's price text (on the buy button) and number (for the old price).
    void SetPrice(const std::string& priceText, float priceNumber);
    void SetCollected(bool isCollected) override;
    // The buy button's state by the collected flag.
    void CheckButton();
    ChestBubble* GetChestBubble() const;

    void AddListener(ClickHandler onClick) override;
    void RemoveListener() override;
    void Dispose() override;
    void OnUpdate() override;

    void Bind(engine::Binder& binder) override;

private:
    void OnShowChestBubble();

    engine::Ref<engine::Text> _timer;
    engine::Ref<TextBtn> _textBtn;
    engine::Ref<MysticItem> _mysticItem;
    engine::Ref<engine::GameObject> _oldPriceContent;
    engine::Ref<engine::Text> _oldPrice;
    engine::Ref<engine::GameObject> _sale;
    engine::Ref<engine::Text> _saleCount;
    engine::Ref<engine::Image> _chest;
    // The chest's place in the template, across the offers loaded into this view.
    std::optional<float> _chestX;
    engine::Ref<engine::Image> _modifierIcon;
    engine::Ref<engine::Text> _modifierCount;
    engine::Ref<ChestBubble> _chestBubble;
    engine::Ref<DummyBtn> _chestBtn;
    engine::Ref<DummyBtn> _modifierBtn;
    engine::Ref<DummyBtn> _lookBtn;
    engine::Ref<engine::Image> _bgTop;
    engine::Ref<engine::Image> _bgMiddle;
    engine::Ref<engine::Image> _bgDown;
    const kestrune::BankLibItem* _data = nullptr;
    bool _isCollected = false;
    BaseBtn::ListenerHandle _chestHandle = 0;
    BaseBtn::ListenerHandle _lookHandle = 0;
};

}  // namespace kestrune::ui
