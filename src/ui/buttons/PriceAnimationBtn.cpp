/*
 * Joins a two-part label, a price and a pulse on top of the state button. SetText and SetTime each
 * store their half and rebuild the whole label from both, so they may come in either order. Both
 * state setters recolour the label and the count, then restart the pulse.
 */
#include "ui/buttons/PriceAnimationBtn.h"

#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "ui/rewards/UiPrice.h"

namespace kestrune::ui {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

void PriceAnimationBtn::RegisterComponent() {
    engine::ComponentRegistry::Register<PriceAnimationBtn>("PriceAnimationBtn");
}

// The space is added even when no time has been set: "Open" alone gives "Open ", and a later
// SetTime("01:20") gives "Open 01:20".
void PriceAnimationBtn::SetText(const std::string& text) {
    _textTmp = text;
    _text->SetText(text + " " + _timeTmp);
    ReloadLayout();
}

void PriceAnimationBtn::SetTime(const std::string& time) {
    _timeTmp = time;
    _text->SetText(_textTmp + " " + time);
    ReloadLayout();
}

void PriceAnimationBtn::SetPrice(const Price& price, UiFactory& uiFactory,
                                 std::int32_t defaultPrice) {
    _uiPrice->Load(price, uiFactory, defaultPrice);
    ReloadLayout();
}

// The pulse restarts on every call, even if the button is already in this state.
void PriceAnimationBtn::SetNormalState() {
    StateBtn::SetNormalState();
    _uiPrice->Count()->SetColor(_normalStateTextColor);
    _text->SetColor(_normalStateTextColor);
    ShowPulsationAnim();
}

void PriceAnimationBtn::SetDisableState(bool needLock) {
    StateBtn::SetDisableState(needLock);
    _uiPrice->Count()->SetColor(_disableStateTextPriceColor);
    _text->SetColor(_disableStateTextColor);
    ShowPulsationAnim();
}

void PriceAnimationBtn::ShowPulsationAnim() {
    KillSeqShowPulsation();
    engine::Transform* count = _uiPrice->Count()->transform();
    // A killed pulse can leave the count part-way, say at 1.1. Without this reset the next one
    // would swing between 1.1 and 1.2 and leave the count enlarged.
    count->SetLocalScale({1.0f, 1.0f, 1.0f});
    _showPulsationSequence = tween::Sequence::Create();
    _showPulsationSequence->Append(
        Dbg::DOScaleDbg(count, "PriceAnimationBtn :: ShowPulsationAnim", 1.2f, 0.5f));
    // One loop grows for 0.5 s and the second plays it backwards.
    _showPulsationSequence->SetLoops(2, tween::LoopType::Yoyo);
}

void PriceAnimationBtn::KillSeqShowPulsation() {
    if (_showPulsationSequence) _showPulsationSequence->Kill();
    _showPulsationSequence = nullptr;
}

void PriceAnimationBtn::Dispose() {
    StateBtn::Dispose();
    // This sequence is held apart from the two that BaseBtn kills, so it has to be stopped here.
    KillSeqShowPulsation();
}

void PriceAnimationBtn::Bind(engine::Binder& binder) {
    StateBtn::Bind(binder);
    binder.Reference("_text", _text);
    binder.Reference("_uiPrice", _uiPrice);
    binder.Field("_normalStateTextColor", _normalStateTextColor);
    binder.Field("_disableStateTextPriceColor", _disableStateTextPriceColor);
    binder.Field("_disableStateTextColor", _disableStateTextColor);
}

}  // namespace kestrune::ui
