/*
 * Fills a reward line and forces its layout immediately, so its size matches the new text without
 * waiting for a later layout pass.
 */
#include "ui/rewards/UiDrop.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"

#include <utility>

namespace kestrune::ui {

void UiDrop::RegisterComponent() { engine::ComponentRegistry::Register<UiDrop>("UiDrop"); }

void UiDrop::Load(std::shared_ptr<engine::Sprite> sprite, const std::string& count) {
    _image->SetSprite(std::move(sprite));
    _count->SetText(count);
    RebuildLayout();
}

void UiDrop::SetText(const std::string& count) {
    _count->SetText(count);
    RebuildLayout();
}

void UiDrop::Bind(engine::Binder& binder) {
    binder.Reference("_image", _image);
    binder.Reference("_count", _count);
}

// Lays out a line that still has its template's content.
void UiDrop::Start() { RebuildLayout(); }

void UiDrop::RebuildLayout() {
    // Looked up on first use and kept, so Load and SetText work whether or not Start has run.
    if (!_rectTransform) _rectTransform = gameObject()->GetComponent<engine::RectTransform>();
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_rectTransform.get());
}

}  // namespace kestrune::ui
