/*
 * Shared behaviour of a quest row: its look for each state, its list of drops, a pulsing light and
 * a tutorial hand that goes away after a timeout. Init comes first, because it stores the factory
 * that the drop previews need. SetState then picks the look, and LoadDrops adds the reward views.
 * Two tweens can outlive a call, the light loop and the hand timeout, and each is killed before it
 * is started again and when the row is disposed or destroyed. Most widgets are checked before use,
 * so a row may lack some of them.
 */
#include "ui/shop/BaseQuestItem.h"

#include "content/drops/BundleDropItem.h"
#include "content/drops/DropItem.h"
#include "content/drops/Drops.h"
#include "content/drops/EDropType.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "core/tweens/DOVirtualDbg.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/framework/TutorialHand.h"
#include "ui/rewards/UiDrop.h"
#include "ui/widgets/LightAnimation.h"

#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

using vornhald::debugging::tweens::DebugTweenShortcutExtensions;
using vornhald::debugging::tweens::DOVirtualDbg;

// Clears the pointer as well, so killing twice or before any start does nothing.
void Kill(std::shared_ptr<tween::Sequence>& sequence) {
    if (sequence) sequence->Kill();
    sequence = nullptr;
}

template <class T>
void SetShown(const engine::Ref<T>& ref, bool shown) {
    if (ref) ref->gameObject()->SetActive(shown);
}

// A GameObject is switched directly, not through gameObject(). For such a reference this overload
// wins over the template above, as a plain function does on an equal match.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Gives 0 when the library or its client settings are missing, so the hand's timeout then has no
// delay.
float HandTimeout() {
    const ControlLibrary* library = ControlLibrary::Instance();
    const ControlClient* client = library != nullptr ? library->Client() : nullptr;
    return client != nullptr ? static_cast<float>(client->timeoutShowHandQuestDuration) : 0.0f;
}

}  // namespace

BaseQuestItem::~BaseQuestItem() = default;

void BaseQuestItem::Init(std::shared_ptr<UiFactory> uiFactory) {
    // AddDropView asks this factory for sprites; without it the views are created but get neither
    // picture nor count.
    _uiFactory = std::move(uiFactory);
    const LocaleLibrary* library = LocaleLibrary::Instance();
    if (library != nullptr && library->Locale() != nullptr) {
        const auto& texts = library->Locale()->screen.dailyQuest;
        if (_claimBtn) _claimBtn->SetText(texts.claimBtn);
        if (_todoBtn) _todoBtn->SetText(texts.todoBtn);
        if (_todoAdvBtn) _todoAdvBtn->SetText(texts.todoBtn);
    }
    if (_lightAnimationClaim) _lightAnimationClaim->Init();
}

// States 0 and 1 share the active look. A value outside 0 to 3 changes nothing.
void BaseQuestItem::SetState(std::int32_t state) {
    switch (state) {
        case 0:
        case 1: SetActiveState(); break;
        case 2: SetClaimState(); break;
        case 3: SetCompleteState(); break;
        default: break;
    }
}

void BaseQuestItem::SetActiveState() {
    if (_bg) _bg->SetSprite(_normalSprite);
    if (_title) _title->SetColor(_normalTextColor);
    SetShown(_markComplete, false);
    SetShown(_claimBtn, false);
    if (_lightAnimationClaim) _lightAnimationClaim->Hide();
    const std::int32_t condition = GetQuestCondition();
    // A quest that needs fewer than two steps shows a button, the advert one or the plain one by
    // its type; a longer quest shows the progress bar instead.
    const bool withButton = condition < 2;
    SetShown(_todoBtn, withButton && !IsAdvType());
    SetShown(_todoAdvBtn, withButton && IsAdvType());
    SetShown(_progressbar, !withButton);
    if (!withButton) {
        // The condition is at least 2 here, so the division below can't be by zero, and the casts
        // keep its fraction. Progress 2 of 5 gives the text "2/5" and a bar value of 0.4.
        const std::int32_t progress = GetQuestProgress();
        if (_progressbarText)
            _progressbarText->SetText(std::to_string(progress) + "/" + std::to_string(condition));
        if (_progressbar)
            _progressbar->SetValue(static_cast<float>(progress) / static_cast<float>(condition));
    }
    if (_isLightEnable) {
        SetShown(_lightImage, true);
        ShowLightAnimation();
    }
}

void BaseQuestItem::SetClaimState() {
    if (_bg) _bg->SetSprite(_normalSprite);
    if (_title) _title->SetColor(_normalTextColor);
    SetShown(_markComplete, false);
    SetShown(_claimBtn, true);
    if (_lightAnimationClaim) _lightAnimationClaim->Show();
    SetShown(_todoBtn, false);
    SetShown(_todoAdvBtn, false);
    SetShown(_progressbar, false);
    if (_isLightEnable) {
        // The light loops without end, so it has to be killed, not just hidden.
        KillLight();
        SetShown(_lightImage, false);
    }
}

void BaseQuestItem::SetCompleteState() {
    if (_bg) _bg->SetSprite(_disabledSprite);
    if (_title) _title->SetColor(_disabledTextColor);
    SetShown(_markComplete, true);
    SetShown(_claimBtn, false);
    if (_lightAnimationClaim) _lightAnimationClaim->Hide();
    SetShown(_todoBtn, false);
    SetShown(_todoAdvBtn, false);
    SetShown(_progressbar, false);
}

void BaseQuestItem::ShowLightAnimation() {
    KillLight();
    if (!_lightImage) return;
    _showLightSequence = tween::Sequence::Create();
    _showLightSequence->Insert(
        0.0f, DebugTweenShortcutExtensions::DOFadeDbg(
                  _lightImage.get(), "QuestItem :: ShowLightAnimation", 0.3f, 0.918f));
    _showLightSequence->Insert(
        0.918f, DebugTweenShortcutExtensions::DOFadeDbg(
                    _lightImage.get(), "QuestItem :: ShowLightAnimation (1)", 0.0f, 0.765f));
    _showLightSequence->SetLoops(-1, tween::LoopType::Restart);
}

void BaseQuestItem::KillLight() { Kill(_showLightSequence); }

// Adds one view under _dropsContent; item must not be null. The view is stored before its sprite
// is requested, and the callback keeps its own copies of the view and the count, since the sprite
// may come after this call has returned.
void BaseQuestItem::AddDropView(const std::shared_ptr<DropItem>& item, const std::string& count) {
    if (!_dropTemplate || !_dropsContent) return;
    std::shared_ptr<engine::GameObject> object =
        engine::Instantiate(*_dropTemplate, _dropsContent.get());
    const engine::Ref<UiDrop> view = object->GetComponent<UiDrop>();
    if (!view) return;
    // The drop's own layout widens its icon to share the row's space with the count: the
    // picture keeps its shape inside that.
    if (auto* icon = object->GetComponentInChildren<engine::Image>()) icon->SetPreserveAspect(true);
    _dropItems.push_back(view);
    if (!_uiFactory) return;
    item->GetSmallPreview(*_uiFactory, [view, count](std::shared_ptr<engine::Sprite> sprite) {
        // A row destroyed before its sprite came reads as null.
        if (view) view->Load(std::move(sprite), count);
    });
}

// Adds a view for each drop, with the currencies last. Views are appended, so a second call puts
// its own after those of the first.
void BaseQuestItem::LoadDrops(const std::vector<DropData>& drops) {
    const Drops all(drops);
    for (const std::shared_ptr<DropItem>& item : all.GetAllDropItems()) {
        if (!item) continue;
        const auto type = static_cast<EDropType>(item->type);
        // Currencies are skipped here because they are added after the loop from GetCurrency1 and
        // GetCurrency2; without this they could appear twice.
        if (type == EDropType::CURRENCY1 || type == EDropType::CURRENCY2 ||
            type == EDropType::BUNDLE_CURRENCY)
            continue;
        std::string count = std::to_string(item->value);
        // A tier bundle shows its own count text; other drops show their value, so 5 becomes "5".
        if (type == EDropType::BUNDLE_MODIFIER_TIER || type == EDropType::BUNDLE_CHAR_TIER) {
            if (const auto* bundle = dynamic_cast<const BundleDropItem*>(item.get()))
                count = bundle->Count;
        }
        AddDropView(item, count);
    }
    if (const auto currency1 = all.GetCurrency1()) AddDropView(currency1, currency1->Count);
    if (const auto currency2 = all.GetCurrency2()) AddDropView(currency2, currency2->Count);
}

// Does nothing for a quest whose reward is ready or taken, or when the hand is disabled.
void BaseQuestItem::ShowHand() {
    if (QuestState == EQuestState::DropReady || QuestState == EQuestState::Complete ||
        !IsHandEnable)
        return;
    if (_hand) _hand->Show();
    // A repeated call restarts the wait, so an earlier timeout can't hide the hand too soon. The
    // callback holds this, which is why Dispose and OnDestroy both kill the tween.
    KillHandTimeout();
    _timeoutShowHandTween = DOVirtualDbg::DelayedCall(
        "BaseQuestItem :: ShowHand", HandTimeout(), [this] { OnTimeout(); }, true);
}

void BaseQuestItem::OnTimeout() {
    _isOverTimeout = true;
    // This runs from the tween's own callback, so the pointer is only dropped and no Kill is
    // needed.
    _timeoutShowHandTween = nullptr;
    HideAndDisposeHand();
}

void BaseQuestItem::HideAndDisposeHand() {
    if (!_hand) return;
    _hand->Hide();
    _hand->Dispose();
}

// Unlike the timeout, this hides the hand without disposing of it, and it also stops the wait so
// that OnTimeout doesn't run later.
void BaseQuestItem::HideHand() {
    if (!IsHandEnable) return;
    KillHandTimeout();
    if (_hand) _hand->Hide();
}

void BaseQuestItem::CheckClickTodoHand() {
    if (!IsHandEnable) return;
    KillHandTimeout();
    if (_hand) _hand->Hide();
}

TextBtn* BaseQuestItem::ClaimBtn() const { return _claimBtn.get(); }

TextBtn* BaseQuestItem::TodoBtn() const { return _todoBtn.get(); }

DummyBtn* BaseQuestItem::ProgressbarBtn() const { return _progressbarBtn.get(); }

bool BaseQuestItem::HandShown() const { return _hand && _hand->IsShowing(); }

void BaseQuestItem::KillHandTimeout() { Kill(_timeoutShowHandTween); }

// Moves a row with a ready reward to the front of its siblings and a completed one to the back;
// other states keep their place. The last row moved to the front comes first: moving A and then B
// gives B, A.
void BaseQuestItem::MoveByStoredState(std::int32_t storedState) {
    if (storedState == static_cast<std::int32_t>(EQuestState::DropReady))
        transform()->SetAsFirstSibling();
    else if (storedState == static_cast<std::int32_t>(EQuestState::Complete))
        transform()->SetAsLastSibling();
}

// Keeps the button with its handle, so that RemoveListeners can undo each registration. A null
// button is skipped.
void BaseQuestItem::Listen(BaseBtn* button, BaseBtn::Action action) {
    if (button == nullptr) return;
    _listeners.emplace_back(button, button->AddListener(std::move(action)));
}

void BaseQuestItem::RemoveListeners() {
    for (auto& [button, handle] : _listeners) {
        if (button) button->RemoveListener(handle);
    }
    // Emptying the list makes a second removal harmless and lets the row be wired up again.
    _listeners.clear();
}

void BaseQuestItem::Dispose() {
    // The timeout is stopped before the hand is disposed of, so it can't reach the hand
    // afterwards.
    KillHandTimeout();
    HideAndDisposeHand();
    _isOverTimeout = false;
    KillLight();
    if (_lightAnimationClaim) _lightAnimationClaim->Dispose();
    RemoveListeners();
}

// Stops just the two tweens; the hand, the claim light and the listeners are released in Dispose.
void BaseQuestItem::OnDestroy() {
    KillHandTimeout();
    KillLight();
}

void BaseQuestItem::Bind(engine::Binder& binder) {
    binder.Reference("_lightImage", _lightImage);
    binder.Reference("_claimBtn", _claimBtn);
    binder.Reference("_todoBtn", _todoBtn);
    binder.Reference("_todoAdvBtn", _todoAdvBtn);
    binder.Reference("_bg", _bg);
    binder.Reference("_icon", _icon);
    binder.Reference("_title", _title);
    binder.Reference("_markComplete", _markComplete);
    binder.Reference("_lightAnimationClaim", _lightAnimationClaim);
    binder.Reference("_hand", _hand);
    // Sprites and the drop prefab are bound as assets and the colours as plain fields, unlike the
    // references to widgets around them.
    binder.Asset("_normalSprite", _normalSprite);
    binder.Asset("_disabledSprite", _disabledSprite);
    binder.Field("_normalTextColor", _normalTextColor);
    binder.Field("_disabledTextColor", _disabledTextColor);
    binder.Reference("_progressbarBtn", _progressbarBtn);
    binder.Reference("_progressbar", _progressbar);
    binder.Reference("_progressbarText", _progressbarText);
    binder.Reference("_dropsContent", _dropsContent);
    binder.Asset("_dropTemplate", _dropTemplate);
}

}  // namespace kestrune::ui
