/*
 * Holds the steps that views of a modifier have in common: finding its record, loading its icon,
 * applying a rarity look and showing an amount. The static functions work on whatever widgets they
 * are given; CountedView binds a set of such widgets and forwards to them. An amount appears in
 * one of two modes, whole modifiers or parts, and each setter both shows its own widgets and hides
 * the other's, so they can be called in either order on a reused view.
 */
#include "ui/rewards/ModifierViewParts.h"

#include "content/library/ModifierLibItem.h"
#include "content/library/ModifierLibrary.h"
#include "content/ui/UiFactory.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "ui/widgets/FlatRecord.h"

#include <string>
#include <utility>

namespace kestrune::ui {

// Gives shared ownership, so a view can hold on to the record. Null means either no library or no
// such modifier.
std::shared_ptr<ModifierLibItem> ModifierViewParts::Find(std::int32_t modifierId) {
    ModifierLibrary* library = ModifierLibrary::Instance();
    return library != nullptr ? library->GetSharedItem(modifierId) : nullptr;
}

void ModifierViewParts::LoadIcon(UiFactory& uiFactory, ModifierLibItem& modifier,
                                 const engine::Ref<engine::Image>& icon) {
    // The sprite comes through a callback, so the lambda keeps its own copy of the reference and
    // tests it on arrival instead of relying on the caller's variable still being there.
    uiFactory.GetModifierIcon(modifier, [icon](std::shared_ptr<engine::Sprite> sprite) {
        if (icon) icon->SetSprite(std::move(sprite));
    });
}

void ModifierViewParts::RarityContent::Bind(FlatRecord& record) {
    record.Field("RarityType", RarityType)
        .Asset("Border", Border)
        .Asset("Progressbar", Progressbar)
        .Asset("Icon", Icon);
}

// For looks that have only a frame, such as those of ModifierDestroyItem; the progress bar and
// icon fields are not asked for.
void ModifierViewParts::RarityBorder::Bind(FlatRecord& record) { record.Asset("Border", Border); }

void ModifierViewParts::ShowLook(const RarityContent* look, engine::Image& border,
                                 engine::Image& progressbar, engine::Image& rarityIcon) {
    // Without a look all three images keep their current sprites.
    if (look == nullptr) return;
    border.SetSprite(look->Border);
    progressbar.SetSprite(look->Progressbar);
    rarityIcon.SetSprite(look->Icon);
}

void ModifierViewParts::SetCount(std::int32_t count, engine::Text& countLabel,
                                 engine::Text& partsCount, engine::Slider& progressbar,
                                 engine::Image& rarityIcon) {
    // Whole modifiers: a count of 3 reads "+3", and the parts label, the bar and the rarity icon
    // are hidden, whichever mode came before.
    partsCount.gameObject()->SetActive(false);
    countLabel.SetText("+" + std::to_string(count));
    countLabel.gameObject()->SetActive(true);
    progressbar.gameObject()->SetActive(false);
    rarityIcon.gameObject()->SetActive(false);
}

void ModifierViewParts::SetPartsCount(std::int32_t count, const ModifierLibItem* modifier,
                                      engine::Text& countLabel, engine::Text& partsCount,
                                      engine::Slider& progressbar, engine::Image& rarityIcon) {
    countLabel.gameObject()->SetActive(false);
    partsCount.SetText("+" + std::to_string(count));
    partsCount.gameObject()->SetActive(true);
    if (modifier != nullptr) {
        // The bar shows the given parts as a share of the modifier's parts: 5 of 20 sets 0.25. The
        // casts matter, as integer division would give 0 there. Without a record the bar is still
        // shown, with the value it had.
        progressbar.SetValue(static_cast<float>(count) / static_cast<float>(modifier->parts));
    }
    progressbar.gameObject()->SetActive(true);
    rarityIcon.gameObject()->SetActive(true);
}

void ModifierViewParts::CountedView::Bind(engine::Binder& binder) {
    binder.Reference("_icon", _icon);
    binder.Reference("_title", _title);
    binder.Reference("_count", _count);
    binder.Reference("_partsCount", _partsCount);
    binder.Reference("_partsProgressbar", _partsProgressbar);
    binder.Reference("_border", _border);
    binder.Reference("_progressbar", _progressbar);
    binder.Reference("_rarityIcon", _rarityIcon);
}

const ModifierLibItem* ModifierViewParts::CountedView::Load(UiFactory& uiFactory,
                                                            std::int32_t modifierId) {
    // When nothing is found, the view is left unchanged and the null result tells the caller.
    std::shared_ptr<ModifierLibItem> item = Find(modifierId);
    if (item == nullptr) return nullptr;
    // Keeping the shared pointer is what keeps the returned plain pointer valid; it also gives
    // SetPartsCount the total it divides by.
    _modifierLib = item;
    _title->SetText(item->title);
    LoadIcon(uiFactory, *item, _icon);
    return item.get();
}

void ModifierViewParts::CountedView::ShowLook(const RarityContent* look) {
    // The class name is needed here: inside CountedView the plain name finds this member and hides
    // the outer function. The same holds for the two setters below.
    ModifierViewParts::ShowLook(look, *_border, *_progressbar, *_rarityIcon);
}

void ModifierViewParts::CountedView::SetCount(std::int32_t count) {
    ModifierViewParts::SetCount(count, *_count, *_partsCount, *_partsProgressbar, *_rarityIcon);
}

void ModifierViewParts::CountedView::SetPartsCount(std::int32_t count) {
    // Call Load first: until a record has been found the pointer passed here is null, and the
    // bar's value is not set.
    ModifierViewParts::SetPartsCount(count, _modifierLib.get(), *_count, *_partsCount,
                                     *_partsProgressbar, *_rarityIcon);
}

}  // namespace kestrune::ui
