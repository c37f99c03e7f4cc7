/*
 * Puts a sprite and a text into one row of a list through two references that Bind looks up; Bind
 * has to run before either setter, because they use the references directly.
 */
#include "ui/rewards/RewardLevelUpItem.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <utility>

namespace kestrune::ui {

void RewardLevelUpItem::RegisterComponent() {
    engine::ComponentRegistry::Register<RewardLevelUpItem>("RewardLevelUpItem");
}

void RewardLevelUpItem::SetIcon(std::shared_ptr<engine::Sprite> sprite) {
    _icon->SetSprite(std::move(sprite));
}

void RewardLevelUpItem::SetDescription(const std::string& text) { _description->SetText(text); }

void RewardLevelUpItem::Bind(engine::Binder& binder) {
    binder.Reference("_icon", _icon);
    binder.Reference("_description", _description);
}

}  // namespace kestrune::ui
