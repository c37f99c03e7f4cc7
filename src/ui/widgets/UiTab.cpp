/*
 * Switches a tab header between its active and inactive look, either at once or with a short
 * underline slide. The instant pair sets the final state directly; the animated pair builds tween
 * sequences, each kept in its own member so that a new run can kill the one before. Init has to
 * come before the first slide, because it derives the travel distance that both animations read
 * through GetMoveDelta.
 */
#include "ui/widgets/UiTab.h"

#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/assets/Material.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"

namespace kestrune::ui {
namespace {

// Takes the pointer by reference so that the caller's member is cleared too; an empty one is
// accepted.
void Kill(std::shared_ptr<tween::Sequence>& sequence) {
    if (sequence) sequence->Kill();
    sequence = nullptr;
}

}  // namespace

using vornhald::debugging::tweens::DebugTweenShortcutExtensions;

void UiTab::RegisterComponent() { engine::ComponentRegistry::Register<UiTab>("UiTab"); }

void UiTab::Init(const std::string& text) {
    _text->SetText(text);
    // A width of 1080 gives 270 - 140 = 130. The value is computed only here, so a changed width
    // needs another Init.
    _contentMoveDelta = static_cast<float>(engine::Screen::width()) * 0.25f - 140.0f;
}

UiTab::ListenerHandle UiTab::AttachListener(std::function<void()> action) {
    return _button->onClick().AddListener(std::move(action));
}

void UiTab::RemoveListener(ListenerHandle handle) { _button->onClick().RemoveListener(handle); }

void UiTab::Activate() {
    _underline->gameObject()->SetActive(true);
    SetUnderlineX(0.0f);
    _text->SetMaterial(_activeMaterial);
}

void UiTab::Deactivate() {
    _underline->gameObject()->SetActive(false);
    _text->SetMaterial(_inactiveMaterial);
}

// The extra 10 widens the distance on both sides: with a delta of 130, Right gives 140 and Left
// gives -140. Other directions give 0, so the underline stays in place.
float UiTab::GetMoveDelta(SlideDirection direction) const {
    if (direction == SlideDirection::Right) return _contentMoveDelta + 10.0f;
    if (direction == SlideDirection::Left) return -10.0f - _contentMoveDelta;
    return 0.0f;
}

void UiTab::AnimateShow(SlideDirection direction) {
    Kill(_animShowSequence);
    SetUnderlineX(GetMoveDelta(direction));

    _animShowSequence = tween::Sequence::Create();
    // The underline is already at its start offset when this turns it on; the slide to 0 then runs
    // from 0.09 s to 0.19 s.
    _animShowSequence->InsertCallback(0.065f, [this] {
        _underline->gameObject()->SetActive(true);
        _text->SetMaterial(_activeMaterial);
    });
    _animShowSequence->Insert(0.09f,
                              DebugTweenShortcutExtensions::DOAnchorPosXDbg(
                                  _underline.get(), "UiTab :: AnimateShow", 0.0f, 0.1f, false));
    _animShowSequence->OnComplete([this] { _animShowSequence = nullptr; });
}

void UiTab::AnimateHide(SlideDirection direction) {
    Kill(_animHideSequence);

    // The negated offset sends the underline out opposite to where a show with the same direction
    // starts: with a delta of 130, Right shows from 140 and hides towards -140.
    auto move = DebugTweenShortcutExtensions::DOAnchorPosXDbg(
        _underline.get(), "UiTab :: AnimateHide", -GetMoveDelta(direction), 0.07f, false);
    move->OnComplete([this] { _text->SetMaterial(_inactiveMaterial); });
    _animHideSequence = tween::Sequence::Create();
    _animHideSequence->Insert(0.0f, move);
    // Comes after the 0.07 s slide, so the underline stays visible all the way out.
    _animHideSequence->InsertCallback(0.09f, [this] {
        _underline->gameObject()->SetActive(false);
        _animHideSequence = nullptr;
    });
}

void UiTab::ShowNewLabel() { _newLabel->SetActive(true); }

void UiTab::HideNewLabel() { _newLabel->SetActive(false); }

// The sequence callbacks capture a raw this, so they must not outlive the tab.
void UiTab::OnDestroy() {
    Kill(_animShowSequence);
    Kill(_animHideSequence);
}

void UiTab::SetUnderlineX(float x) {
    engine::Vector2 position = _underline->anchoredPosition();
    position.x = x;
    _underline->SetAnchoredPosition(position);
}

void UiTab::Bind(engine::Binder& binder) {
    binder.Reference("_button", _button);
    binder.Reference("_text", _text);
    binder.Reference("_underline", _underline);
    binder.Asset("_activeMaterial", _activeMaterial);
    binder.Asset("_inactiveMaterial", _inactiveMaterial);
    binder.Reference("_newLabel", _newLabel);
}

}  // namespace kestrune::ui
