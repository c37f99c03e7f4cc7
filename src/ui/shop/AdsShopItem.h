#pragma once

#include "content/drops/Drop.h"
#include "content/drops/DropData.h"
#include "platform/engine/core/Ref.h"
#include "ui/shop/ShopBaseItem.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace kestrune::ui {

class ChestBubble;
class LightAnimation;
class TextBtn;

// The daily free gift and the advert gift: the gift's coins, or its modifier, or a chest when
// it holds nothing to show; a free or advert button; once taken, the countdown to the end of
// the server's UTC day in place of the buttons.
//
// Template fields: those of the shop item, "_advBtn", "_textBtn" (TextBtns), "_lookBtn",
// "_chestBtn" (DummyBtns), "_chest" (image), "_chestBubble" (a ChestBubble), "_currency" (group)
// with "_currencyCount" (label), "_modifier" (group) with "_modifierName" (label) and
// "_modifierIcon" (image), "_collected" (group) with "_collectedTimer" and "_collectedText"
// (labels), "_newLabel" (object), "_lightAnimation" (a LightAnimation).
class AdsShopItem final : public ShopBaseItem {
public:
    static void RegisterComponent();

    void Load() override;
    void SetFree();
    // onAdvButtonLog runs after each completed click of the item.
    void SetAdv(std::function<void()> onAdvButtonLog);
    void SetCollected(bool isCollected) override;
    void SetDrop(const std::vector<DropData>& drop, const std::vector<Drop>& randomDrop);

    void AddListener(ClickHandler onClick) override;
    void RemoveListener() override;
    void OnClick() override;
    void Lock() override;
    void Unlock() override;
    void Dispose() override;
    void OnUpdate() override;

    void Bind(engine::Binder& binder) override;

private:
    void ShowDrop();
    void OnShowChestBubble();

    engine::Ref<TextBtn> _advBtn;
    engine::Ref<TextBtn> _textBtn;
    engine::Ref<DummyBtn> _lookBtn;
    engine::Ref<engine::Image> _chest;
    engine::Ref<DummyBtn> _chestBtn;
    engine::Ref<ChestBubble> _chestBubble;
    engine::Ref<engine::GameObject> _currency;
    engine::Ref<engine::Text> _currencyCount;
    engine::Ref<engine::GameObject> _modifier;
    engine::Ref<engine::Text> _modifierName;
    engine::Ref<engine::Image> _modifierIcon;
    engine::Ref<engine::GameObject> _collected;
    engine::Ref<engine::Text> _collectedTimer;
    engine::Ref<engine::Text> _collectedText;
    engine::Ref<engine::GameObject> _newLabel;
    engine::Ref<LightAnimation> _lightAnimation;
    // 23:59:59 UTC of the server day the shop was loaded on, in seconds since 1970.
    std::int64_t _nextDay = 0;
    std::function<void()> _onAdvButtonLog;
    BaseBtn::ListenerHandle _advHandle = 0;
    BaseBtn::ListenerHandle _chestHandle = 0;
    BaseBtn::ListenerHandle _lookHandle = 0;
};

}  // namespace kestrune::ui
