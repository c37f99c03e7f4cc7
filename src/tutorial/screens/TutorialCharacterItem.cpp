/*
 * Shows one card of the choice row and animates it between a large, bright state and a small,
 * dimmed one. Load fills the view and wires the look button to the owner's callback; the owner
 * then calls SetMainState or SetMinorState as the centred card changes. Both go through Resize,
 * which keeps at most one running animation in _sequenceState.
 */
#include "tutorial/screens/TutorialCharacterItem.h"

#include "content/cache/CacheContainer.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/collection/CardWindowPicture.h"
#include "ui/framework/ParallaxImage.h"

#include <utility>

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

constexpr float kResizeDuration = 0.5f;
// Opacity of the dark overlay on a card that is not centred; 0 leaves the picture clear.
constexpr float kMinorFade = 0.5f;

}  // namespace

void TutorialCharacterItem::RegisterComponent() {
    engine::ComponentRegistry::Register<TutorialCharacterItem>("TutorialCharacterItem");
}

ParallaxImage* TutorialCharacterItem::Image() const { return _image.get(); }

// Can be called again on the same item: the old listener is removed by its handle first, so one
// click never fires two actions. The listener reads _data at click time and therefore passes on
// the card loaded last.
void TutorialCharacterItem::Load(const CharactersData::Character& data, LookAction onLookBtnClick) {
    _data = data;
    _onLookBtnClick = std::move(onLookBtnClick);
    _lookBtn->RemoveListener(_lookHandle);
    _lookHandle = _lookBtn->AddListener([this] {
        if (_onLookBtnClick) _onLookBtnClick(_data);
    });

    _characterLoader->Abort();
    _characterLoader->Play();
    const engine::Ref<CharacterLoader> spinner = _characterLoader;
    // A card without a current generation asks for an empty image name.
    const std::string image = _data.CurrentGeneration ? _data.CurrentGeneration->Image : "";
    _image->Load(image, caching::CacheContainer::Player, engine::TextureWrapMode::Repeat,
                 [spinner] {
                     if (CharacterLoader* live = spinner.get()) live->Stop();
                 });
    _age->SetText(CardWindowPicture::AgeText(_data.Age));
}

void TutorialCharacterItem::SetMainState() {
    Resize(_mainItemSize, 0.0f, "TutorialCharacterItem : SetMainState");
    _lookBtn->gameObject()->SetActive(true);
}

void TutorialCharacterItem::SetMinorState() {
    Resize(_minorItemSize, kMinorFade, "TutorialCharacterItem : SetMinorState");
    _lookBtn->gameObject()->SetActive(false);
}

// The running animation is killed first, or two tweens would pull the same rect and overlay to
// different targets. Both new tweens are inserted at 0, so size and fade run side by side. They
// start from the present values, which keeps a change of direction halfway smooth.
void TutorialCharacterItem::Resize(engine::Vector2 size, float fade, const char* label) {
    KillSequence();
    _sequenceState = tween::Sequence::Create();
    _sequenceState->Insert(0.0f,
                           Dbg::DOSizeDeltaDbg(_rectTransform.get(), label, size, kResizeDuration));
    _sequenceState->Insert(0.0f, Dbg::DOFadeDbg(_imageFade.get(), label, fade, kResizeDuration));
}

void TutorialCharacterItem::KillSequence() {
    if (!_sequenceState) return;
    _sequenceState->Kill();
    _sequenceState = nullptr;
}

// Stops the tweens before the rect and overlay they drive go away.
void TutorialCharacterItem::OnDestroy() {
    KillSequence();
    if (CharacterLoader* loader = _characterLoader.get()) loader->Dispose();
}

void TutorialCharacterItem::Bind(engine::Binder& binder) {
    binder.Reference("_image", _image);
    binder.Reference("_imageFade", _imageFade);
    binder.Reference("_rectTransform", _rectTransform);
    binder.Field("_mainItemSize", _mainItemSize);
    binder.Field("_minorItemSize", _minorItemSize);
    binder.Reference("_lookBtn", _lookBtn);
    binder.Reference("_age", _age);
    binder.Reference("_characterLoader", _characterLoader);
}

}  // namespace kestrune::ui
