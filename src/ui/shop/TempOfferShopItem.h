#pragma once

#include "content/drops/PriceData.h"
#include "platform/engine/core/Ref.h"
#include "ui/shop/ShopBaseItem.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace kestrune {
class ShopLibItem;
class ShopOffersController;
}  // namespace kestrune

namespace kestrune::ui {

class MysticItem;
class PriceBtn;
class WindowsManager;

// The shop's timed offer (shop type 10), bought with game currency: its cards, the sale badge,
// the old price, the controller's countdown and a price button that stays disabled once the
// offer was taken today. The chest and info taps open the offer's details. It hides itself when
// the offer ends while it is on screen.
//
// Template fields: those of the shop item, "_title", "_timer", "_oldPrice", "_saleCount"
// (labels), "_priceBtn" (a PriceBtn), "_oldPriceContent", "_sale" (groups), "_chest",
// "_bgTop", "_bgMiddle", "_bgDown" (images), "_chestBtn", "_infoBtn" (DummyBtns),
// "_mysticItem" (a MysticItem).
class TempOfferShopItem final : public ShopBaseItem {
public:
    using TryPayCallback = std::function<void(const kestrune::ShopLibItem&)>;

    static void RegisterComponent();

    // Before Load.
    void Preload(ui::WindowsManager* windowsManager,
                 kestrune::ShopOffersController* shopOffersController,
                 TryPayCallback tryPayCallback);
    void Load() override;
    void SetPrice(const std::vector<PriceData>& price);
    void SetCollected(bool isCollected) override;
    void CheckButton();
    void AddListener(ClickHandler onClick) override;
    void RemoveListener() override;
    void OnUpdate() override;

    void Bind(engine::Binder& binder) override;

private:
    void OnShowInfo();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _timer;
    engine::Ref<PriceBtn> _priceBtn;
    engine::Ref<engine::GameObject> _oldPriceContent;
    engine::Ref<engine::Text> _oldPrice;
    engine::Ref<engine::GameObject> _sale;
    engine::Ref<engine::Text> _saleCount;
    engine::Ref<engine::Image> _chest;
    // The chest's place in the template, across the offers loaded into this view.
    std::optional<float> _chestX;
    engine::Ref<DummyBtn> _chestBtn;
    engine::Ref<DummyBtn> _infoBtn;
    engine::Ref<MysticItem> _mysticItem;
    engine::Ref<engine::Image> _bgTop;
    engine::Ref<engine::Image> _bgMiddle;
    engine::Ref<engine::Image> _bgDown;
    ui::WindowsManager* _windowsManager = nullptr;
    kestrune::ShopOffersController* _shopOffersController = nullptr;
    TryPayCallback _tryPayCallback;
    const kestrune::ShopLibItem* _data = nullptr;
    bool _isCollected = false;
    BaseBtn::ListenerHandle _chestHandle = 0;
    BaseBtn::ListenerHandle _infoHandle = 0;
};

}  // namespace kestrune::ui
