/*
 * Looks up library records by id and turns them into rarities, and rarities into names and
 * sprites, for previews and grouped views. The lookups share one helper that yields null when the
 * library has no instance; from there a missing record becomes an empty optional or a null sprite,
 * so callers need no library checks of their own.
 */
#include "content/drops/DropPreviews.h"

#include <utility>

#include "content/library/CharTierLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ECharacterRarityType.h"
#include "content/library/ModifierLibrary.h"
#include "content/library/ModifierTierLibrary.h"
#include "content/ui/UiFactory.h"

namespace kestrune {

namespace {

template <class Library>
auto* Find(std::int32_t id) {
    Library* library = Library::Instance();
    return library != nullptr ? library->GetItem(id) : nullptr;
}

}  // namespace

void DropPreviews::ModifierIcon(UiFactory& uiFactory, std::int32_t modifierId,
                                DropItem::SpriteDone onDone) {
    ModifierLibItem* modifier = Find<ModifierLibrary>(modifierId);
    if (modifier == nullptr) {
        onDone(nullptr);
        return;
    }
    // The callback is handed on to the factory and may run after this returns, so whatever it
    // captures must live that long.
    uiFactory.GetModifierIcon(*modifier, std::move(onDone));
}

void DropPreviews::BackIcon(UiFactory& uiFactory, std::optional<std::int32_t> rarity,
                            const DropItem::SpriteDone& onDone) {
    if (!rarity) {
        onDone(nullptr);
        return;
    }
    // Epic asks for "backIcon_Epic".
    onDone(uiFactory.GetSprite("backIcon_" + CharacterRarityName(*rarity)));
}

std::optional<std::int32_t> DropPreviews::CharacterRarity(std::int32_t characterId) {
    const CharacterLibItem* item = Find<CharacterLibrary>(characterId);
    if (item == nullptr) return std::nullopt;
    return item->rarity;
}

std::optional<std::int32_t> DropPreviews::CharTierRarity(std::int32_t charTierId) {
    const CharTierLibItem* item = Find<CharTierLibrary>(charTierId);
    if (item == nullptr) return std::nullopt;
    // Cast to the same form as CharacterRarity's result, so both can serve as the same kind of map
    // key.
    return static_cast<std::int32_t>(item->Rarity());
}

std::optional<std::int32_t> DropPreviews::ModifierRarity(std::int32_t modifierId) {
    const ModifierLibItem* item = Find<ModifierLibrary>(modifierId);
    if (item == nullptr) return std::nullopt;
    return item->rarity;
}

std::optional<std::int32_t> DropPreviews::ModifierTierRarity(std::int32_t modifierTierId) {
    const ModifierTierLibItem* tier = Find<ModifierTierLibrary>(modifierTierId);
    // front() on an empty list is undefined, hence the check. Only the first modifier counts: a
    // tier listing 12 and 40 takes the rarity of 12, and has none if 12 is not in the modifier
    // library.
    if (tier == nullptr || tier->modifiers.empty()) return std::nullopt;
    return ModifierRarity(tier->modifiers.front().modifier);
}

// The names end up in sprite names, so changing one changes which sprite BackIcon asks for.
std::string DropPreviews::CharacterRarityName(std::int32_t rarity) {
    switch (static_cast<ECharacterRarityType>(rarity)) {
        case ECharacterRarityType::Common: return "Common";
        case ECharacterRarityType::Rare: return "Rare";
        case ECharacterRarityType::Epic: return "Epic";
        case ECharacterRarityType::Legendary: return "Legendary";
        case ECharacterRarityType::CommonOnboarding: return "CommonOnboarding";
    }
    // Reached by values that match no case, so the name is never blank.
    return std::to_string(rarity);
}

}  // namespace kestrune
