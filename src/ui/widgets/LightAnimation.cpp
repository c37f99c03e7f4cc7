/*
 * Plays three copies of one ray picture that grow and fade out, each at a different point of the
 * same cycle, so that one is under way while another vanishes. Init prepares the images, Show
 * builds a single looping sequence for all three rays, and Hide or Dispose kills it. Two flags
 * guard the order: Show needs Init and ignores a repeat, while Hide acts only after Show.
 */
#include "ui/widgets/LightAnimation.h"

#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "ui/widgets/ImageDOCrossfade.h"

#include <string>

namespace kestrune::ui {
namespace {

using vornhald::debugging::tweens::DebugTweenShortcutExtensions;

constexpr const char* kLabel = "LightAnimation :: Show";
const engine::Vector3 kSwollen{1.15f, 1.3f, 1.0f};
// A ray is born at kStart1 with full alpha. kStart2 and kStart3 are the sizes at which the second
// and third rays enter, and leave, the loop.
const engine::Vector3 kStart1{0.9f, 0.8f, 1.0f};
const engine::Vector3 kStart2{1.1f, 1.2f, 1.0f};
const engine::Vector3 kStart3{0.98f, 0.96f, 1.0f};

// "LightAnimation :: Show", then " (1)" to " (9)".
std::string Label(int step) {
    if (step == 0) return kLabel;
    return std::string(kLabel) + " (" + std::to_string(step) + ")";
}

}  // namespace

void LightAnimation::RegisterComponent() {
    engine::ComponentRegistry::Register<LightAnimation>("LightAnimation");
}

void LightAnimation::Init() {
    if (_isInit) return;
    _isInit = true;
    gameObject()->SetActive(false);
    for (const auto& image : {_image_1, _image_2, _image_3, _glow, _imageWhite})
        image->SetSprite(_sprite);
    // _imageWhite gets the sprite but keeps its own colour. The colour's alpha lasts only on
    // _glow, since Show sets the alpha of the three rays.
    for (const auto& image : {_glow, _image_1, _image_2, _image_3}) image->SetColor(_patternColor);
}

void LightAnimation::Show() {
    if (!_isInit || _isShowing) return;
    _isShowing = true;
    gameObject()->SetActive(true);
    KillSequence();

    // The starting pose has to be in place before the sequence runs, because the tweens below name
    // only their end values.
    _rectBack_1->SetLocalScale(kStart1);
    _rectBack_2->SetLocalScale(kStart2);
    _rectBack_3->SetLocalScale(kStart3);
    ImageDOCrossfade::SetAlpha(_image_1.get(), 1.0f);
    ImageDOCrossfade::SetAlpha(_image_2.get(), 0.21f);
    ImageDOCrossfade::SetAlpha(_image_3.get(), 0.68f);

    using D = DebugTweenShortcutExtensions;
    auto* rect1 = _rectBack_1.get();
    auto* rect2 = _rectBack_2.get();
    auto* rect3 = _rectBack_3.get();
    auto* image2 = _image_2.get();
    auto* image3 = _image_3.get();
    auto& s = _sequenceShow = tween::Sequence::Create();
    s->Insert(0.0f, D::DOScaleDbg(rect1, Label(0), kSwollen, 2.21f));
    s->Insert(0.0f, D::DOFadeDbg(_image_1.get(), Label(1), 0.0f, 2.21f));

    // The second ray joins late in its life: it finishes swelling at 0.561 s, is reborn unseen at
    // 0.578 s while its alpha is 0, and grows again from 0.595 s. These are frames 33, 34 and 35
    // of 0.017 s.
    s->Insert(0.0f, D::DOScaleDbg(rect2, Label(2), kSwollen, 0.561f));
    s->Insert(0.0f, D::DOFadeDbg(image2, Label(3), 0.0f, 0.561f));
    s->InsertCallback(0.578f, [rect2, image2] {
        rect2->SetLocalScale(kStart1);
        ImageDOCrossfade::SetAlpha(image2, 1.0f);
    });
    // 0.595 + 1.615 = 2.21 s, the length of the first ray's tweens. Ending on the starting scale
    // and alpha hides the restart, so change these values together with those set above.
    s->Insert(0.595f, D::DOScaleDbg(rect2, Label(4), kStart2, 1.615f));
    s->Insert(0.595f, D::DOFadeDbg(image2, Label(5), 0.21f, 1.615f));

    // The third ray follows the same pattern with a later rebirth: 1.377 + 0.833 = 2.21 s, back at
    // kStart3 and alpha 0.68.
    s->Insert(0.0f, D::DOScaleDbg(rect3, Label(6), kSwollen, 1.343f));
    s->Insert(0.0f, D::DOFadeDbg(image3, Label(7), 0.0f, 1.343f));
    s->InsertCallback(1.36f, [rect3, image3] {
        rect3->SetLocalScale(kStart1);
        ImageDOCrossfade::SetAlpha(image3, 1.0f);
    });
    s->Insert(1.377f, D::DOScaleDbg(rect3, Label(8), kStart3, 0.833f));
    s->Insert(1.377f, D::DOFadeDbg(image3, Label(9), 0.68f, 0.833f));
    s->SetLoops(-1, tween::LoopType::Restart);
}

void LightAnimation::Hide() {
    if (!_isShowing) return;
    _isShowing = false;
    KillSequence();
    gameObject()->SetActive(false);
}

// Unlike Hide, this leaves the object's active state as it is.
void LightAnimation::Dispose() {
    _isInit = false;
    _isShowing = false;
    KillSequence();
}

void LightAnimation::OnDestroy() { Dispose(); }

// The sequence's callbacks hold raw pointers to the rays, so it must be stopped before they go;
// OnDestroy gets here through Dispose.
void LightAnimation::KillSequence() {
    if (_sequenceShow) _sequenceShow->Kill();
    _sequenceShow = nullptr;
}

void LightAnimation::Bind(engine::Binder& binder) {
    binder.Reference("_rectBack_1", _rectBack_1);
    binder.Reference("_rectBack_2", _rectBack_2);
    binder.Reference("_rectBack_3", _rectBack_3);
    binder.Reference("_glow", _glow);
    binder.Reference("_imageWhite", _imageWhite);
    binder.Reference("_image_1", _image_1);
    binder.Reference("_image_2", _image_2);
    binder.Reference("_image_3", _image_3);
    binder.Asset("_sprite", _sprite);
    binder.Field("_patternColor", _patternColor);
}

}  // namespace kestrune::ui
