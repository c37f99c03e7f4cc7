/*
 * Fills one row entry from a generated modification and moves it between two template sizes. Load
 * copies the data, looks up the first modifier's record and asks the factory for the icon, which
 * is shown from a callback. SetMainState and SetMinorState then set the glow and start a resize,
 * sharing one tween handle, so a running resize is killed before the next starts.
 */
#include "tutorial/screens/TutorialModifierItem.h"

#include "content/library/ModifierLibrary.h"
#include "content/ui/UiFactory.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"

#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

constexpr float kResizeDuration = 0.5f;

}  // namespace

void TutorialModifierItem::RegisterComponent() {
    engine::ComponentRegistry::Register<TutorialModifierItem>("TutorialModifierItem");
}

void TutorialModifierItem::Load(UiFactory* uiFactory, const ResponseGeneration* data) {
    _uiFactory = uiFactory;
    // Cleared before the checks, so LibItem() is null after a failed load even if an earlier one
    // had found a record.
    _libItem = nullptr;
    if (data == nullptr) {
        engine::Log::Warning("Data is null");
        return;
    }
    _data = *data;
    if (!_data.modifiers || _data.modifiers->empty()) {
        engine::Log::Warning("data.modifers is null or empty");
        return;
    }
    const std::int32_t modifierId = _data.modifiers->front();
    ModifierLibrary* library = ModifierLibrary::Instance();
    _libItem = library != nullptr ? library->GetItem(modifierId) : nullptr;
    if (_libItem == nullptr) {
        engine::Log::Warning("Modifier with id = " + std::to_string(modifierId) +
                             " does not exist");
        return;
    }
    _title->SetText(_libItem->title);
    _glowModifier->SetActive(false);
    // The icon stays hidden until its sprite comes; with no factory the title is still set and the
    // icon remains hidden.
    _image->gameObject()->SetActive(false);
    if (_uiFactory == nullptr) return;
    // The callback holds this Ref instead of `this` and tests it, so a sprite that comes when the
    // image is gone is dropped.
    const engine::Ref<engine::Image> icon = _image;
    _uiFactory->GetModifierIcon(*_libItem, [icon](std::shared_ptr<engine::Sprite> sprite) {
        engine::Image* image = icon.get();
        if (image == nullptr) return;
        image->SetSprite(std::move(sprite));
        image->gameObject()->SetActive(true);
    });
}

void TutorialModifierItem::SetMainState() {
    Resize(_mainItemSize, "TutorialModifierItem :: SetMainState");
    _glowModifier->SetActive(true);
}

void TutorialModifierItem::SetMinorState() {
    Resize(_minorItemSize, "TutorialModifierItem :: SetMinorState");
    _glowModifier->SetActive(false);
}

void TutorialModifierItem::Resize(engine::Vector2 size, const char* label) {
    // Without this, a change of state within the 0.5 s would leave two tweens writing the same
    // size.
    KillTween();
    _tween = Dbg::DOSizeDeltaDbg(_rectTransform.get(), label, size, kResizeDuration);
}

void TutorialModifierItem::KillTween() {
    if (!_tween) return;
    _tween->Kill();
    _tween = nullptr;
}

// A tween left running would go on resizing a rect whose item is being destroyed.
void TutorialModifierItem::OnDestroy() { KillTween(); }

void TutorialModifierItem::Bind(engine::Binder& binder) {
    binder.Reference("_rectTransform", _rectTransform);
    binder.Reference("_image", _image);
    binder.Reference("_title", _title);
    binder.Reference("_glowModifier", _glowModifier);
    binder.Field("_mainItemSize", _mainItemSize);
    binder.Field("_minorItemSize", _minorItemSize);
}

}  // namespace kestrune::ui
