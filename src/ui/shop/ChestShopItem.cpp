/*
 * Runs a shop chest that can show a price button or a text button, art with a matching shine, and
 * a bubble of contents. Load first hides both buttons and all the shines; the setters then switch
 * on what this chest needs, so they have to come after Load. Buying taps end in OnClick, while the
 * chest and look taps open the bubble. The listener calls go in pairs, since each button has one
 * stored handle.
 */
#include "ui/shop/ChestShopItem.h"

#include "content/drops/Price.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/rewards/ChestBubble.h"

#include <cstddef>
#include <utility>

namespace kestrune::ui {

void ChestShopItem::RegisterComponent() {
    engine::ComponentRegistry::Register<ChestShopItem>("ChestShopItem");
}

void ChestShopItem::Load() {
    _priceBtn->gameObject()->SetActive(false);
    _textBtn->gameObject()->SetActive(false);
    _smallShine->SetActive(false);
    _mediumShine->SetActive(false);
    _bigShine->SetActive(false);
}

void ChestShopItem::SetPrice(const std::vector<PriceData>& price) {
    // The factory is dereferenced here, so UiFactory has to be set before a price is.
    _priceBtn->SetPrice(Price(price), *UiFactory);
    _priceBtn->gameObject()->SetActive(true);
    MoveTrobberUnder(*_priceBtn->gameObject());
}

void ChestShopItem::SetPriceText(const std::string& text) {
    _textBtn->SetText(text);
    // Only Load hides the buttons: setting a text after a price leaves both visible unless Load
    // runs in between.
    _textBtn->gameObject()->SetActive(true);
    MoveTrobberUnder(*_textBtn->gameObject());
}

void ChestShopItem::SetChest(int artName) {
    engine::Ref<engine::GameObject>* shine = nullptr;
    switch (artName) {
        case 1: shine = &_smallShine; break;
        case 2: shine = &_mediumShine; break;
        case 3: shine = &_bigShine; break;
        default: break;
    }
    if (shine != nullptr) {
        // The sprites lie in the order bronze, silver, gold.
        const auto index = static_cast<std::size_t>(artName - 1);
        // Art 2 gives index 1, the silver sprite, with the medium shine. If the list is too short
        // or the entry is empty, the picture stays but the shine is still shown.
        if (index < _chestSpite.size() && _chestSpite[index]) _chest->SetSprite(_chestSpite[index]);
        (*shine)->SetActive(true);
    }
    GatherParticles();
}

void ChestShopItem::SetDrop(const std::vector<DropData>& drop,
                            const std::vector<Drop>& randomDrop) {
    _chestBubble->Load(drop, randomDrop, UiFactory);
}

void ChestShopItem::AddListener(ClickHandler onClick) {
    ShopBaseItem::AddListener(std::move(onClick));
    // The text button gets its own listener here because the base class is not given _textBtn;
    // both ways of paying then share one click path.
    _textHandle = _textBtn->AddListener([this] { OnClick(); });
    _chestHandle = _chestBtn->AddListener([this] { OnShowChestBubble(); });
    _lookHandle = _lookBtn->AddListener([this] { OnShowChestBubble(); });
}

void ChestShopItem::RemoveListener() {
    ShopBaseItem::RemoveListener();
    _textBtn->RemoveListener(_textHandle);
    _chestBtn->RemoveListener(_chestHandle);
    _lookBtn->RemoveListener(_lookHandle);
}

void ChestShopItem::Lock() {
    ShopBaseItem::Lock();
    // Both buttons are locked whichever one is visible, so one shown later by a setter is already
    // locked.
    _textBtn->Lock();
    _priceBtn->Lock();
}

void ChestShopItem::Unlock() {
    ShopBaseItem::Unlock();
    _textBtn->Unlock();
    _priceBtn->Unlock();
}

void ChestShopItem::OnShowChestBubble() {
    // The base class handles the icon tap before the bubble is shown.
    OnIconButtonClick();
    _chestBubble->Show();
}

void ChestShopItem::Bind(engine::Binder& binder) {
    ShopBaseItem::Bind(binder);
    binder.Reference("_priceBtn", _priceBtn);
    binder.Reference("_textBtn", _textBtn);
    binder.Reference("_lookBtn", _lookBtn);
    binder.Reference("_chest", _chest);
    // The key is spelled as the template field is; changing it on one side alone breaks the
    // binding.
    binder.Assets("_chestSpite", _chestSpite);
    binder.Reference("_chestBubble", _chestBubble);
    binder.Reference("_chestBtn", _chestBtn);
    binder.Reference("_smallShine", _smallShine);
    binder.Reference("_mediumShine", _mediumShine);
    binder.Reference("_bigShine", _bigShine);
}

}  // namespace kestrune::ui
