#include "ui/rewards/ModifierViewParts.h"

#include "content/library/ModifierLibItem.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace kestrune::ui {

void ModifierViewParts::BindRecord(engine::Binder& binder, const std::string& key,
                                   RarityContent& record) {
    binder.Field(key + ".RarityType", record.RarityType);
    binder.Asset(key + ".Border", record.Border);
    binder.Asset(key + ".Progressbar", record.Progressbar);
    binder.Asset(key + ".Icon", record.Icon);
}

void ModifierViewParts::SetCount(std::int32_t count, engine::Text& countLabel,
                                 engine::Text& partsCount, engine::Slider& progressbar,
                                 engine::Image& rarityIcon) {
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
        progressbar.SetValue(static_cast<float>(count) / static_cast<float>(modifier->parts));
    }
    progressbar.gameObject()->SetActive(true);
    rarityIcon.gameObject()->SetActive(true);
}

}  // namespace kestrune::ui
