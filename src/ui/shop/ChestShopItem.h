#pragma once

#include "content/drops/Drop.h"
#include "content/drops/DropData.h"
#include "content/drops/PriceData.h"
#include "platform/engine/core/Ref.h"
#include "ui/shop/ShopBaseItem.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace kestrune::ui {

class ChestBubble;
class PriceBtn;
class TextBtn;

// A chest of the shop: bought with game currency (its price on the price button) or in the
// store (the store's price text on the text button); the chest's art with its shine, and a
// bubble with its contents that the chest and look taps toggle.
//
// Template fields: those of the shop item, "_priceBtn" (a PriceBtn), "_textBtn" (a TextBtn),
// "_lookBtn", "_chestBtn" (DummyBtns), "_chest" (image), "_chestSpite" (the sprites Bronze1,
// Silver1, Gold1, in this order), "_chestBubble" (a ChestBubble), "_smallShine", "_mediumShine",
// "_bigShine" (objects).
class ChestShopItem final : public ShopBaseItem {
public:
    static void RegisterComponent();

    void Load() override;
    void SetPrice(const std::vector<PriceData>& price);
    void SetPriceText(const std::string& text);
    // 1 bronze, 2 silver, 3 gold; other values keep the template's picture and show no shine.
    void SetChest(int artName);
    void SetDrop(const std::vector<DropData>& drop, const std::vector<Drop>& randomDrop);

    void AddListener(ClickHandler onClick) override;
    void RemoveListener() override;
    void Lock() override;
    void Unlock() override;

    void Bind(engine::Binder& binder) override;

private:
    void OnShowChestBubble();

    engine::Ref<PriceBtn> _priceBtn;
    engine::Ref<TextBtn> _textBtn;
    engine::Ref<DummyBtn> _lookBtn;
    engine::Ref<engine::Image> _chest;
    std::vector<std::shared_ptr<engine::Sprite>> _chestSpite;
    engine::Ref<ChestBubble> _chestBubble;
    engine::Ref<DummyBtn> _chestBtn;
    engine::Ref<engine::GameObject> _smallShine;
    engine::Ref<engine::GameObject> _mediumShine;
    engine::Ref<engine::GameObject> _bigShine;
    BaseBtn::ListenerHandle _textHandle = 0;
    BaseBtn::ListenerHandle _chestHandle = 0;
    BaseBtn::ListenerHandle _lookHandle = 0;
};

}  // namespace kestrune::ui
