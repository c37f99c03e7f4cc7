/*
 * Controls the rays and the reward preview on a base button. Init comes before LoadDrop, because
 * it hides the preview again.
 */
#include "ui/buttons/ShareBtn.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "ui/rewards/UiDrop.h"
#include "ui/widgets/LightAnimation.h"

#include <utility>

namespace kestrune::ui {

void ShareBtn::RegisterComponent() { engine::ComponentRegistry::Register<ShareBtn>("ShareBtn"); }

void ShareBtn::Init() {
    _light->Init();
    _light->Show();
    _uiDrop->gameObject()->SetActive(false);
}

// Filled before it is activated, so the preview does not appear with its previous icon or count.
void ShareBtn::LoadDrop(std::shared_ptr<engine::Sprite> sprite, const std::string& count) {
    _uiDrop->Load(std::move(sprite), count);
    _uiDrop->gameObject()->SetActive(true);
}

// Only deactivates the object; LoadDrop brings it back.
void ShareBtn::HideDrop() { _uiDrop->gameObject()->SetActive(false); }

void ShareBtn::Bind(engine::Binder& binder) {
    BaseBtn::Bind(binder);
    binder.Reference("_light", _light);
    binder.Reference("_uiDrop", _uiDrop);
}

}  // namespace kestrune::ui
