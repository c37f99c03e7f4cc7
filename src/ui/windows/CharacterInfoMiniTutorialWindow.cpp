#include "ui/windows/CharacterInfoMiniTutorialWindow.h"

#include "content/library/LocaleLibData.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

const MiniTutorialWindow::PageTiming kTiming{0.085f, 0.187f, 0.391f, 0.476f, 0.782f,
                                             1.088f, 1.173f, 1.326f, 1.36f,  1.02f};
const MiniTutorialWindow::PictureTiming kPictures[3] = {
    {{0.0f}, 0.0f, 0.255f}, {{0.0f, 0.051f, 0.102f}, 0.0f, 0.374f}, {{0.0f}, 0.0f, 0.357f}};
constexpr float kStep = 0.17f;

}  // namespace

void CharacterInfoMiniTutorialWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterInfoMiniTutorialWindow>(
        "CharacterInfoMiniTutorialWindow");
}

void CharacterInfoMiniTutorialWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    BindCommon(binder, true);
    BindPicture(binder, "_charToRect", "_charToImage", _blocks[0]);
    binder.Reference("_mutateRect", _mutate.rect);
    binder.Reference("_mutateImage", _mutate.image);
    binder.Reference("_mutateText", _mutate.text);
    BindText(binder, "_descriptionCharTo", _blocks[0].description);
    binder.Reference("_charToVFX", _blocks[0].effect);
    BindPictures(binder, "_modifierRects", "_modifierImages", _blocks[1]);
    BindText(binder, "_descriptionModifiers", _blocks[1].description);
    binder.Reference("_modifiersVFX", _blocks[1].effect);
    BindPicture(binder, "_charFromRect", "_charFromImage", _blocks[2]);
    binder.Reference("_charFromBottomRect", _charFromBottomRect);
    binder.Reference("_charFromBottomCanvasGroup", _charFromBottomCanvasGroup);
    BindText(binder, "_descriptionCharFrom", _blocks[2].description);
    binder.Reference("_charFromVFX", _blocks[2].effect);
}

const MiniTutorialWindow::PageTiming& CharacterInfoMiniTutorialWindow::Timing() const {
    return kTiming;
}

const MiniTutorialWindow::PictureTiming& CharacterInfoMiniTutorialWindow::BlockTiming(
    int block) const {
    return kPictures[block];
}

void CharacterInfoMiniTutorialWindow::SetTexts(const kestrune::LocaleLibData& locale) {
    const auto& texts = locale.windows.characterInfoMiniTutorial;
    _title.text->SetText(texts.title);
    _blocks[0].description.text->SetText(texts.charToDesc);
    _blocks[1].description.text->SetText(texts.modifiersDesc);
    _blocks[2].description.text->SetText(texts.charFromDesc);
    _mutate.text->SetText(locale.windows.modification.modifyBtn);
}

void CharacterInfoMiniTutorialWindow::ResetPictureExtras(int block) {
    if (block == 0) {
        _mutate.rect->SetLocalScale(engine::Vector3::one());
        _mutate.SetAlpha(0.0f);
    } else if (block == 2) {
        _charFromBottomCanvasGroup->SetAlpha(0.0f);
    }
}

void CharacterInfoMiniTutorialWindow::AddPictureExtras(int block, tween::Sequence& sequence) {
    if (block == 0) {
        engine::RectTransform* rect = _mutate.rect.get();
        sequence.Insert(0.051f,
                        Dbg::DOFadeDbg(_mutate.image.get(), Label("Mutate", 1), 1.0f, kStep));
        sequence.Insert(0.051f, Dbg::DOFadeDbg(static_cast<engine::Graphic*>(_mutate.text.get()),
                                               Label("Mutate", 2), 1.0f, kStep));
        sequence.Insert(0.051f, Dbg::DOScaleDbg(rect, Label("Mutate", 3), 1.2f, kStep));
        sequence.Insert(0.221f, Dbg::DOScaleDbg(rect, Label("Mutate", 4), 0.98f, kStep));
        sequence.Insert(0.391f, Dbg::DOScaleDbg(rect, Label("Mutate", 5), 1.0f, kStep));
    } else if (block == 2) {
        engine::RectTransform* rect = _charFromBottomRect.get();
        sequence.Insert(0.136f, Dbg::DOScaleDbg(rect, Label("CharFromBottom", 1), 1.1f, kStep));
        sequence.Insert(0.136f, Dbg::DOFadeDbg(_charFromBottomCanvasGroup.get(),
                                               Label("CharFromBottom", 2), 1.0f, kStep));
        sequence.Insert(0.306f, Dbg::DOScaleDbg(rect, Label("CharFromBottom", 3), 0.95f, kStep));
        sequence.Insert(0.476f, Dbg::DOScaleDbg(rect, Label("CharFromBottom", 4), 1.0f, kStep));
    }
}

}  // namespace kestrune::ui
