/*
 * Describes a three-block tutorial page and adds two animated parts that the shared page layout
 * does not cover: a modify button for the first block and a card bottom for the third. Bind and
 * SetTexts extend the base versions, while ResetPictureExtras hides the added parts and
 * AddPictureExtras inserts their tweens into the sequence it is given.
 */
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

// Timings, field names and descriptions share one block order and must be changed together. The
// middle block uses lists, with the three start offsets 0, 0.051 and 0.102.
const MiniTutorialWindow::Page kPage{
    "CharacterInfoMiniTutorialWindow",
    {0.085f, 0.187f, 0.391f, 0.476f, 0.782f, 1.088f, 1.173f, 1.326f, 1.36f, 1.02f},
    {{{{0.0f}, 0.0f, 0.255f}, {{0.0f, 0.051f, 0.102f}, 0.0f, 0.374f}, {{0.0f}, 0.0f, 0.357f}}},
    true,
    {{{"_charToRect", "_charToImage", false, "_descriptionCharTo", "_charToVFX"},
      {"_modifierRects", "_modifierImages", true, "_descriptionModifiers", "_modifiersVFX"},
      {"_charFromRect", "_charFromImage", false, "_descriptionCharFrom", "_charFromVFX"}}},
    [](const kestrune::LocaleLibData& locale) -> std::array<std::string, 4> {
        const auto& texts = locale.windows.characterInfoMiniTutorial;
        return {texts.title, texts.charToDesc, texts.modifiersDesc, texts.charFromDesc};
    },
};
// The length of each extra tween. The start times in AddPictureExtras are literals spaced by this
// value, so changing it alone would leave gaps or overlaps.
constexpr float kStep = 0.17f;

}  // namespace

void CharacterInfoMiniTutorialWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterInfoMiniTutorialWindow>(
        "CharacterInfoMiniTutorialWindow");
}

void CharacterInfoMiniTutorialWindow::Bind(engine::Binder& binder) {
    // The base binds the fields named in kPage; only the extra parts are bound here.
    MiniTutorialWindow::Bind(binder);
    // The modify button beside block 1's card, and block 3's card's bottom part.
    binder.Reference("_mutateRect", _mutate.rect);
    binder.Reference("_mutateImage", _mutate.image);
    binder.Reference("_mutateText", _mutate.text);
    binder.Reference("_charFromBottomRect", _charFromBottomRect);
    binder.Reference("_charFromBottomCanvasGroup", _charFromBottomCanvasGroup);
}

const MiniTutorialWindow::Page& CharacterInfoMiniTutorialWindow::Description() const {
    return kPage;
}

void CharacterInfoMiniTutorialWindow::SetTexts(const kestrune::LocaleLibData& locale) {
    MiniTutorialWindow::SetTexts(locale);
    // The label comes from the modification window's texts rather than this page's own group.
    _mutate.text->SetText(locale.windows.modification.modifyBtn);
}

// Blocks count from 0 here, so 0 and 2 are the first and third; the middle one has no extras. The
// fades in AddPictureExtras only go up to 1, so the parts have to be made transparent first.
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
        // Fade and first scale run together from 0.051 s to 0.221 s.
        sequence.Insert(0.051f,
                        Dbg::DOFadeDbg(_mutate.image.get(), Label("Mutate", 1), 1.0f, kStep));
        // The cast passes the label as a plain Graphic, so the overload is chosen by that type.
        sequence.Insert(0.051f, Dbg::DOFadeDbg(static_cast<engine::Graphic*>(_mutate.text.get()),
                                               Label("Mutate", 2), 1.0f, kStep));
        sequence.Insert(0.051f, Dbg::DOScaleDbg(rect, Label("Mutate", 3), 1.2f, kStep));
        // Each scale starts where the last one ends: 0.051 + 0.17 = 0.221, then 0.391, finishing
        // at 0.561 s. The size goes past 1, dips to 0.98 and settles at 1.
        sequence.Insert(0.221f, Dbg::DOScaleDbg(rect, Label("Mutate", 4), 0.98f, kStep));
        sequence.Insert(0.391f, Dbg::DOScaleDbg(rect, Label("Mutate", 5), 1.0f, kStep));
    } else if (block == 2) {
        engine::RectTransform* rect = _charFromBottomRect.get();
        // The same chain with a later start and a smaller swing: 0.136, 0.306 and 0.476, finishing
        // at 0.646 s. The scale moves the rect, while the fade goes through the canvas group.
        sequence.Insert(0.136f, Dbg::DOScaleDbg(rect, Label("CharFromBottom", 1), 1.1f, kStep));
        sequence.Insert(0.136f, Dbg::DOFadeDbg(_charFromBottomCanvasGroup.get(),
                                               Label("CharFromBottom", 2), 1.0f, kStep));
        sequence.Insert(0.306f, Dbg::DOScaleDbg(rect, Label("CharFromBottom", 3), 0.95f, kStep));
        sequence.Insert(0.476f, Dbg::DOScaleDbg(rect, Label("CharFromBottom", 4), 1.0f, kStep));
    }
}

}  // namespace kestrune::ui
