#pragma once

#include "content/drops/EDropType.h"
#include "content/library/EModifierRarityType.h"
#include "ui/rewards/ModifierViewParts.h"
#include "ui/rewards/UiDropSmallBaseAnim.h"
#include "ui/widgets/RarityLooks.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace kestrune::ui {

// One item of a special offer: title, "+count", an icon and a frame by the item's kind: the
// rarity frame for a modifier, the base frame for a slot (whose template icon stays), the gold
// frame for anything else.
//
// Template fields: those of the base, "_icon", "_title", "_count", the frames "_bgBorderBase",
// "_bgBorderRarity", "_bgBorderGold" (each optional but the one a kind shows), and the records
// "_commonRarity", "_rareRarity", "_legendaryRarity", "_epicRarity", "_seasonRarity".
class UiOfferItem : public UiDropSmallBaseAnim {
public:
    using RarityContent = ModifierViewParts::RarityContent;

    static void RegisterComponent();

    void Load(std::shared_ptr<engine::Sprite> icon, const std::string& count, EDropType dropType,
              const std::string& title, EModifierRarityType rarity);
    // The count label shows "+" and the count.
    void SetCount(const std::string& count);

    void Bind(engine::Binder& binder) override;

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::Image> _bgBorderBase;
    engine::Ref<engine::Image> _bgBorderRarity;
    engine::Ref<engine::Image> _bgBorderGold;
    ModifierRarityLooks<RarityContent> _rarityLooks;
};

}  // namespace kestrune::ui
