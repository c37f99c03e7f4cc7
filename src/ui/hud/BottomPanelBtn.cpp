/*
 * Runs one navigation button, which switches between an available and a selected look, each
 * described by a Settings record. SetAvailable and SetSelected first change whether the button
 * reacts, then either apply the record at once through SetSettings or play a tween sequence
 * towards it. One state sequence is kept in _sequence and killed before the next begins, while the
 * attention pulses of ShowEffect live in their own list. Awake must run before any look is
 * applied, because it fetches the rect that the resizing and pulses work on.
 */
#include "ui/hud/BottomPanelBtn.h"

#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/haptics/Haptics.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformShortcuts.h"
#include "platform/tween/UiShortcuts.h"
#include "ui/widgets/FlatRecord.h"

#include <algorithm>
#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

// The whole state change takes 0.25 s: the icon hops for 0.17 s, then settles in 0.08 s.
constexpr float kResize = 0.25f;
// kHop and kSettle must add up to kResize (0.17 + 0.08 = 0.25), or the icon and the width stop
// finishing together.
constexpr float kHop = 0.17f;
constexpr float kSettle = 0.08f;
constexpr float kHopUp = 10.0f;
constexpr float kHopScale = 0.15f;

// Reads the colour back first, so only the alpha changes and the tint is kept.
void SetAlpha(engine::Graphic& graphic, float alpha) {
    engine::Color color = graphic.color();
    color.a = alpha;
    graphic.SetColor(color);
}

}  // namespace

void BottomPanelBtn::Settings::Bind(FlatRecord& record) {
    record.Asset("Bg", Bg)
        .Field("Width", Width)
        .Field("IconY", IconY)
        .Field("IconScale", IconScale)
        .Field("ShowLeftArrow", ShowLeftArrow)
        .Field("ShowRightArrow", ShowRightArrow)
        .Field("ShowTitle", ShowTitle)
        .Field("TitleY", TitleY);
}

void BottomPanelBtn::RegisterComponent() {
    engine::ComponentRegistry::Register<BottomPanelBtn>("BottomPanelBtn");
}

void BottomPanelBtn::Init(const std::string& title) {
    _title->SetText(title);
    HideNotifyLabel();
    // Init may be called again to change the title; the flag keeps the haptic listener from being
    // added twice.
    if (_listening) return;
    _listening = true;
    _btn->onClick().AddListener([this] { OnClick(); });
}

// Keep the returned handle: RemoveListener needs it to take this action off again.
BottomPanelBtn::ListenerHandle BottomPanelBtn::AddListener(Action action) {
    return _btn->onClick().AddListener(std::move(action));
}

void BottomPanelBtn::RemoveListener(ListenerHandle handle) {
    _btn->onClick().RemoveListener(handle);
}

void BottomPanelBtn::Lock() { _btn->SetInteractable(false); }

void BottomPanelBtn::Unlock() { _btn->SetInteractable(true); }

bool BottomPanelBtn::IsLocked() const { return !_btn->interactable(); }

void BottomPanelBtn::SetAvailable(bool animated) {
    // Unlocks before the animation starts, so the button can be clicked while it is still moving.
    Unlock();
    if (animated) {
        AnimateAvailable();
    } else {
        SetSettings(_availableSettings);
    }
}

void BottomPanelBtn::SetSelected(bool animated) {
    // Locks at once, not at the end of the animation, so a second tap on the page just chosen does
    // nothing.
    Lock();
    if (animated) {
        AnimateSelected();
    } else {
        SetSettings(_selectedSettings);
    }
}

void BottomPanelBtn::SetSettings(const Settings& settings) {
    SetLook(settings);
    _iconRT->SetAnchoredPosition({0.0f, static_cast<float>(settings.IconY)});
    // Only the width comes from the settings; the current height is passed back unchanged.
    _rectTransform->SetSizeDelta(
        {static_cast<float>(settings.Width), _rectTransform->sizeDelta().y});
    SetAlpha(*_title, settings.ShowTitle ? 1.0f : 0.0f);
}

void BottomPanelBtn::ShowNotifyLabel() {
    if (_notifyLabel) _notifyLabel->SetActive(true);
}

void BottomPanelBtn::HideNotifyLabel() {
    if (_notifyLabel) _notifyLabel->SetActive(false);
}

bool BottomPanelBtn::IsNotificationLabelEnable() const {
    // activeInHierarchy also depends on the parents, so a label that is switched on still reads as
    // off while a parent object is inactive.
    return _notifyLabel && _notifyLabel->activeInHierarchy();
}

engine::RectTransform* BottomPanelBtn::TutorialAreaTap() const { return tutorialAreaTapRect.get(); }

engine::Transform* BottomPanelBtn::GetTransformFinishHudAnim() { return transform(); }

void BottomPanelBtn::ShowEffect() {
    // Drops finished pulses here, so the list doesn't grow with every call. Running ones stay, as
    // OnDestroy has to be able to kill them.
    std::erase_if(_pulses, [](const auto& pulse) { return !pulse->IsActive(); });
    engine::RectTransform* rect = _rectTransform.get();
    auto pulse = tween::Sequence::Create();
    // Captures the reference by value, so this callback doesn't need the button itself.
    pulse->InsertCallback(0.4f, [effects = _effects] {
        if (effects) effects->SetActive(true);
    });
    // Each step starts where the one before ends: 0.4 + 0.068 = 0.468, then 0.519, 0.57 and 0.638,
    // with the scale back at 1.0 at 0.74 s. Changing one duration means moving all later start
    // times.
    pulse->Insert(0.4f, Dbg::DOScaleDbg(rect, "", 1.1f, 0.068f));
    pulse->Insert(0.468f, Dbg::DOScaleDbg(rect, "", 0.9f, 0.051f));
    pulse->Insert(0.519f, Dbg::DOScaleDbg(rect, "", 1.1f, 0.051f));
    pulse->Insert(0.57f, Dbg::DOScaleDbg(rect, "", 0.9f, 0.068f));
    pulse->Insert(0.638f, Dbg::DOScaleDbg(rect, "", 1.0f, 0.102f));
    _pulses.push_back(std::move(pulse));
}

void BottomPanelBtn::Bind(engine::Binder& binder) {
    binder.Reference("_btn", _btn);
    binder.Reference("_image", _image);
    binder.Reference("_iconRT", _iconRT);
    binder.Reference("_title", _title);
    binder.Reference("_leftArrow", _leftArrow);
    binder.Reference("_rightArrow", _rightArrow);
    FlatRecord::Bind(binder, "_availableSettings", _availableSettings);
    FlatRecord::Bind(binder, "_selectedSettings", _selectedSettings);
    // These two may be missing from a template, which is why the label methods and the pulse
    // callback test them before use.
    engine::BindFields::OptionalReference(binder, "_notifyLabel", _notifyLabel);
    engine::BindFields::OptionalReference(binder, "_effects", _effects);
    binder.Reference("tutorialAreaTapRect", tutorialAreaTapRect);
}

void BottomPanelBtn::Awake() {
    _rectTransform = gameObject()->GetComponent<engine::RectTransform>();
}

void BottomPanelBtn::OnDestroy() {
    // The tweens hold raw pointers to this button's parts and a callback holds this, so they must
    // stop before the object goes away.
    KillSequence();
    for (const auto& pulse : _pulses) pulse->Kill();
    _pulses.clear();
}

void BottomPanelBtn::AnimateSelected() {
    KillSequence();
    const Settings& look = _selectedSettings;
    engine::RectTransform* icon = _iconRT.get();
    _sequence = tween::Sequence::Create();
    _sequence->Insert(
        0.0f, tween::DOSizeDelta(_rectTransform.get(),
                                 {static_cast<float>(look.Width), _rectTransform->sizeDelta().y},
                                 kResize));
    _sequence->Insert(0.0f, tween::DOFade(_title.get(), 1.0f, kResize));
    _sequence->Insert(0.0f, tween::DOAnchorPosY(_title->rectTransform(), look.TitleY, kResize));
    // The icon overshoots and then comes back: with an IconY of 20 and an IconScale of 1.0 it
    // rises to 30 and 1.15 by 0.17 s, then returns to 20 and 1.0 by 0.25 s.
    _sequence->Insert(0.0f,
                      tween::DOAnchorPosY(icon, static_cast<float>(look.IconY) + kHopUp, kHop));
    _sequence->Insert(0.0f, tween::DOScale(icon, look.IconScale + kHopScale, kHop));
    _sequence->Insert(kHop, tween::DOAnchorPosY(icon, static_cast<float>(look.IconY), kSettle));
    _sequence->Insert(kHop, tween::DOScale(icon, look.IconScale, kSettle));
    // Appended after all the tweens, so the background and arrows change only once the movement is
    // over, at 0.25 s.
    _sequence->AppendCallback([this] { SetLook(_selectedSettings); });
}

void BottomPanelBtn::AnimateAvailable() {
    // Unlike the selection, the background and arrows change at the start here, before anything
    // moves.
    SetLook(_availableSettings);
    KillSequence();
    const Settings& look = _availableSettings;
    // The hop uses the selected look's height and scale, as the selection does.
    const Settings& hop = _selectedSettings;
    engine::RectTransform* icon = _iconRT.get();
    _sequence = tween::Sequence::Create();
    _sequence->Insert(
        0.0f, tween::DOSizeDelta(_rectTransform.get(),
                                 {static_cast<float>(look.Width), _rectTransform->sizeDelta().y},
                                 kResize));
    _sequence->Insert(0.0f,
                      tween::DOAnchorPosY(icon, static_cast<float>(hop.IconY) + kHopUp, kHop));
    _sequence->Insert(0.0f, tween::DOScale(icon, hop.IconScale + kHopScale, kHop));
    // The settle runs from the selected look's raised position down to the available one, so the
    // icon covers the whole difference between the looks in 0.08 s.
    _sequence->Insert(kHop, tween::DOAnchorPosY(icon, static_cast<float>(look.IconY), kSettle));
    _sequence->Insert(kHop, tween::DOScale(icon, look.IconScale, kSettle));
    // The title stays visible during the hop and fades only while the icon settles, ending with it
    // at 0.25 s.
    _sequence->Insert(kHop, tween::DOFade(_title.get(), 0.0f, kSettle));
    _sequence->Insert(kHop, tween::DOAnchorPosY(_title->rectTransform(), look.TitleY, kSettle));
}

void BottomPanelBtn::SetLook(const Settings& settings) {
    _image->SetSprite(settings.Bg);
    _leftArrow->SetActive(settings.ShowLeftArrow);
    _rightArrow->SetActive(settings.ShowRightArrow);
}

void BottomPanelBtn::OnClick() { haptics::Haptics::Haptic(haptics::HapticTypes::Selection); }

// Called before a new sequence is built, so two of them never pull the same icon and width in
// different directions. Harmless when nothing has been started yet.
void BottomPanelBtn::KillSequence() {
    if (_sequence) _sequence->Kill();
    _sequence = nullptr;
}

}  // namespace kestrune::ui
