/*
 * Fills a small panel with two sprites and a number.
 */
#include "ui/widgets/LikePanel.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace kestrune::ui {

void LikePanel::RegisterComponent() { engine::ComponentRegistry::Register<LikePanel>("LikePanel"); }

// The references must be bound before this call, as they are used without a test. The sliced type
// is set on each load, whatever the template says. The count is not shortened or clamped: 1500
// shows as "1500" and 0 as "0".
void LikePanel::Load(std::shared_ptr<engine::Sprite> back, std::shared_ptr<engine::Sprite> icon,
                     int count) {
    _imageBack->SetSprite(std::move(back));
    _imageBack->SetType(engine::Image::Type::Sliced);
    _imageIcon->SetSprite(std::move(icon));
    _count->SetText(std::to_string(count));
}

void LikePanel::Bind(engine::Binder& binder) {
    binder.Reference("_imageBack", _imageBack);
    binder.Reference("_count", _count);
    binder.Reference("_imageIcon", _imageIcon);
}

}  // namespace kestrune::ui
