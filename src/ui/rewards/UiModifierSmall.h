#pragma once

#include "ui/rewards/ModifierViewParts.h"
#include "ui/rewards/UiDropSmallBaseAnim.h"
#include "ui/widgets/RarityLooks.h"

#include <cstdint>
#include <memory>

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace kestrune {
class ModifierLibItem;
}

namespace kestrune::ui {

class UiFactory;

// The small summary item of a modifier or of modifier parts: as the large view, without the
// description, the back and the effects.
//
// Template fields: those of the base, "_icon", "_title", "_count", "_partsCount",
// "_partsProgressbar", "_border", "_progressbar", "_rarityIcon", and the records
// "_commonRarity", "_rareRarity", "_legendaryRarity", "_epicRarity", "_seasonRarity".
class UiModifierSmall : public UiDropSmallBaseAnim {
public:
    using RarityContent = ModifierViewParts::RarityContent;

    static void RegisterComponent();

    // A missing modifier record leaves the item as it was.
    void Load(UiFactory& uiFactory, std::int32_t modifierId);
    void SetCount(std::int32_t count);
    void SetPartsCount(std::int32_t count);

    void Bind(engine::Binder& binder) override;

private:
    ModifierViewParts::CountedView _view;
    ModifierRarityLooks<RarityContent> _rarityLooks;
};

}  // namespace kestrune::ui
