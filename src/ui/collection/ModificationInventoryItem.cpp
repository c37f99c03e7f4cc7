/*
 * Fills one modifier cell from a record and passes taps on its two buttons to the callbacks given
 * to Init. Bind has to come before Init, which writes to the texts and buttons without testing
 * them. Init copies the record, so the cell doesn't follow later changes in the player's data, and
 * from then on only UpdateDataCount moves the shown number. Dispose takes the wiring off again.
 */
#include "ui/collection/ModificationInventoryItem.h"

#include "content/library/EModifierRarityType.h"
#include "content/library/ModifierLibItem.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/rewards/ModifierViewParts.h"

#include <string>
#include <utility>

namespace kestrune::ui {

void ModificationInventoryItem::RegisterComponent() {
    engine::ComponentRegistry::Register<ModificationInventoryItem>("ModificationInventoryItem");
}

void ModificationInventoryItem::Init(UiFactory& uiFactory, const ModifiersData::Modifier& modifier,
                                     OnClick onItemClick, OnClick onInfoClick) {
    // Has to stay first: it takes off the listeners of an earlier Init, which would otherwise
    // report each tap twice, and it empties the callbacks that are stored below.
    Dispose();
    _modifier = modifier;
    _tempCount = modifier.Count;
    _onItemClick = std::move(onItemClick);
    _onInfoClick = std::move(onInfoClick);
    _count->SetText(std::to_string(_tempCount));
    // An id the library doesn't know leaves title, border and icon untouched, yet the count is
    // written and both buttons work.
    const std::shared_ptr<ModifierLibItem> libItem = ModifierViewParts::Find(modifier.Id);
    if (libItem) {
        _title->SetText(libItem->title);
        std::shared_ptr<engine::Sprite> border;
        switch (libItem->Rarity()) {
            case EModifierRarityType::Common: border = _commonBorder; break;
            case EModifierRarityType::Rare: border = _rareBorder; break;
            case EModifierRarityType::Epic: border = _epicBorder; break;
            case EModifierRarityType::Legendary: border = _legendaryBorder; break;
            // This cell has no season look: the border stays as it is.
            case EModifierRarityType::Season: break;
        }
        if (border) _border->SetSprite(border);
        ModifierViewParts::LoadIcon(uiFactory, *libItem, _icon);
    }
    // The callback gets the kept record, so its Count is the one Init was given, not the moved
    // _tempCount.
    _button->AddListener([this] {
        if (_onItemClick) _onItemClick(_modifier);
    });
    _infoButton->AddListener([this] {
        if (_onInfoClick) _onInfoClick(_modifier);
    });
}

void ModificationInventoryItem::UpdateDataCount(std::int32_t delta) {
    // There is no lower limit here, so the caller has to keep the sum sensible. A record with
    // Count 3 and a delta of -1 shows 2, while _modifier.Count stays 3.
    _tempCount += delta;
    _count->SetText(std::to_string(_tempCount));
}

engine::RectTransform* ModificationInventoryItem::ItemRectTransform() const {
    return _itemRectTransform.get();
}

DummyBtn* ModificationInventoryItem::GetBtn() const { return _button.get(); }

void ModificationInventoryItem::Dispose() {
    _onItemClick = nullptr;
    _onInfoClick = nullptr;
    // The buttons are tested because OnDestroy also ends up here, when a reference may be empty.
    if (_button) _button->RemoveAllListeners();
    if (_infoButton) _infoButton->RemoveAllListeners();
}

void ModificationInventoryItem::Bind(engine::Binder& binder) {
    binder.Reference("_itemRectTransform", _itemRectTransform);
    binder.Reference("_title", _title);
    binder.Reference("_count", _count);
    binder.Reference("_icon", _icon);
    binder.Reference("_border", _border);
    binder.Reference("_button", _button);
    binder.Reference("_infoButton", _infoButton);
    binder.Asset("_commonBorder", _commonBorder);
    binder.Asset("_rareBorder", _rareBorder);
    binder.Asset("_epicBorder", _epicBorder);
    binder.Asset("_legendaryBorder", _legendaryBorder);
}

}  // namespace kestrune::ui
