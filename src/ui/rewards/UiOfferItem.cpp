/*
 * Fills one offer item and picks its frame by the kind of drop. Load sets the labels, switches all
 * frames off and then turns a single one on. The frames may be missing from a template, whereas
 * the icon and the labels are used unchecked and must be bound.
 */
#include "ui/rewards/UiOfferItem.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <utility>

namespace kestrune::ui {
namespace {

// A frame the template lacks is skipped.
void SetShown(const engine::Ref<engine::Image>& frame, bool shown) {
    if (frame) frame->gameObject()->SetActive(shown);
}

}  // namespace

void UiOfferItem::RegisterComponent() {
    engine::ComponentRegistry::Register<UiOfferItem>("UiOfferItem");
}

void UiOfferItem::Load(std::shared_ptr<engine::Sprite> icon, const std::string& count,
                              EDropType dropType, const std::string& title,
                              EModifierRarityType rarity) {
    _title->SetText(title);
    // An empty title hides its label, and a later Load with a title shows it again.
    _title->gameObject()->SetActive(!title.empty());
    SetCount(count);

    // All frames go off first, so an item loaded again with another kind doesn't keep its earlier
    // frame.
    SetShown(_bgBorderBase, false);
    SetShown(_bgBorderGold, false);
    SetShown(_bgBorderRarity, false);
    switch (dropType) {
        case EDropType::MODIFIERS:
            SetShown(_bgBorderRarity, true);
            // With no look for the rarity, the frame is still shown with the sprite it has.
            if (const RarityContent* chosen = _rarityLooks.Pick(rarity)) {
                _bgBorderRarity->SetSprite(chosen->Border);
            }
            break;
        case EDropType::SLOT: SetShown(_bgBorderBase, true); break;
        default: SetShown(_bgBorderGold, true); break;
    }
    if (dropType != EDropType::SLOT) _icon->SetSprite(std::move(icon));
}

void UiOfferItem::SetCount(const std::string& count) {
    // The text is joined as it stands: "5" gives "+5".
    _count->SetText("+" + count);
    _count->gameObject()->SetActive(true);
}

void UiOfferItem::Bind(engine::Binder& binder) {
    UiDropSmallBaseAnim::Bind(binder);
    binder.Reference("_icon", _icon);
    binder.Reference("_title", _title);
    binder.Reference("_count", _count);
    engine::BindFields::OptionalReference(binder, "_bgBorderBase", _bgBorderBase);
    engine::BindFields::OptionalReference(binder, "_bgBorderRarity", _bgBorderRarity);
    engine::BindFields::OptionalReference(binder, "_bgBorderGold", _bgBorderGold);
    _rarityLooks.Bind(binder);
}

}  // namespace kestrune::ui
