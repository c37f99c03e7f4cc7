#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/shop/ShopBaseItem.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace kestrune {
class BankLibItem;
}

namespace kestrune::ui {

class TextBtn;
class UiOfferItem;

// A style offer of the store (bank type 8): its title, one content line per drop item (four on
// the first row, the rest on the second), the old price, the countdown to local midnight after
// the record's first text, and a buy button that stays disabled once the offer was taken today.
// Its background keeps the template's colours and it has no sale badge.
//
// Template fields: those of the shop item, "_title", "_timer", "_oldPrice" (labels),
// "_textBtn" (a TextBtn), "_oldPriceContent" (group), "_dropFirstLine", "_dropSecondLine"
// (containers), "_dropItem" (a UiOfferItem template), "_bgTop", "_bgMiddle", "_bgDown"
// (images).
class StyleOfferShopItem final : public ShopBaseItem {
public:
    static constexpr std::size_t FirstLineCount = 4;

    static void RegisterComponent();

    void Load() override;
    void SetPrice(const std::string& priceText, float priceNumber);
    void SetCollected(bool isCollected) override;
    void CheckButton();
    void OnUpdate() override;

    void Bind(engine::Binder& binder) override;

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _timer;
    engine::Ref<TextBtn> _textBtn;
    engine::Ref<engine::GameObject> _oldPriceContent;
    engine::Ref<engine::Text> _oldPrice;
    engine::Ref<engine::Transform> _dropFirstLine;
    engine::Ref<engine::Transform> _dropSecondLine;
    engine::Ref<UiOfferItem> _dropItem;
    engine::Ref<engine::Image> _bgTop;
    engine::Ref<engine::Image> _bgMiddle;
    engine::Ref<engine::Image> _bgDown;
    const kestrune::BankLibItem* _data = nullptr;
    bool _isCollected = false;
    std::vector<engine::Ref<UiOfferItem>> _dropItems;
};

}  // namespace kestrune::ui
