/*
 * Applies each step to the left and the right card alike, so that the owner can treat them as one:
 * prepare, lay out, run the effects, wire the look buttons, let go. Bind has to connect the
 * references first, because most methods use them unchecked. AttachLooks and DetachLooks work
 * together through the two stored handles.
 */
#include "ui/bets/BattleCardPair.h"

#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/framework/ParallaxImage.h"
#include "ui/widgets/FrameRun.h"

#include <fmt/format.h>

namespace kestrune::ui {

std::string BattleCardPair::AgeText(std::int32_t age) {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr;
    // A label of "Age" and an age of 21 give "Age 21"; without a locale the label is empty and the
    // result is " 21", with the space kept.
    return fmt::format("{0} {1}", locale != nullptr ? locale->shared.age : std::string(), age);
}

void BattleCardPair::Prepare() {
    left.frameRun->Init();
    right.frameRun->Init();
    left.loader->Abort();
    right.loader->Abort();
}

bool BattleCardPair::AdjustResolution() {
    // Read once, so both cards are sure to get the layout of the same screen shape.
    const bool isWide = CardFrameResolution::IsWideScreen();
    left.resSettings.ApplyTo(*left.item, isWide);
    right.resSettings.ApplyTo(*right.item, isWide);
    return isWide;
}

void BattleCardPair::ShowFrameRuns() {
    left.frameRun->Show();
    right.frameRun->Show();
}

void BattleCardPair::DisposeFrameRuns() {
    left.frameRun->Dispose();
    right.frameRun->Dispose();
}

void BattleCardPair::AttachLooks(const std::function<void(bool left)>& onLook) {
    // Each listener holds its own copy of onLook, so the caller's function may go out of scope.
    // Call DetachLooks before attaching again: new handles overwrite the old ones, which are
    // needed to remove the listeners.
    _leftLookHandle = left.lookBtn->onClick().AddListener([onLook] { onLook(true); });
    _rightLookHandle = right.lookBtn->onClick().AddListener([onLook] { onLook(false); });
}

void BattleCardPair::DetachLooks() {
    if (_leftLookHandle) left.lookBtn->onClick().RemoveListener(*_leftLookHandle);
    if (_rightLookHandle) right.lookBtn->onClick().RemoveListener(*_rightLookHandle);
    // Cleared handles turn a repeated call into one that does nothing.
    _leftLookHandle.reset();
    _rightLookHandle.reset();
}

void BattleCardPair::Dispose() {
    // Null references are skipped here, unlike in Prepare. The look listeners are not touched;
    // removing them is left to DetachLooks.
    for (ParallaxImage* image : {left.image.get(), right.image.get()}) {
        if (image != nullptr) image->Dispose();
    }
    for (CharacterLoader* loader : {left.loader.get(), right.loader.get()}) {
        if (loader != nullptr) loader->Dispose();
    }
    for (FrameRun* frame : {left.frameRun.get(), right.frameRun.get()}) {
        if (frame != nullptr) frame->Dispose();
    }
}

void BattleCardPair::Bind(engine::Binder& binder) {
    binder.Reference("_leftItem", left.item);
    binder.Reference("_rightItem", right.item);
    binder.Reference("_leftImage", left.image);
    binder.Reference("_rightImage", right.image);
    binder.Reference("_leftLookBtn", left.lookBtn);
    binder.Reference("_rightLookBtn", right.lookBtn);
    binder.Field("_leftResSettings", left.resSettings);
    binder.Field("_rightResSettings", right.resSettings);
    binder.Reference("_characterLoaderLeft", left.loader);
    binder.Reference("_characterLoaderRight", right.loader);
    binder.Reference("_frameRunLeftVFX", left.frameRun);
    binder.Reference("_frameRunRightVFX", right.frameRun);
    binder.Reference("_leftAge", left.age);
    binder.Reference("_rightAge", right.age);
}

}  // namespace kestrune::ui
