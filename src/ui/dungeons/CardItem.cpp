/*
 * Shows one deck card in a fight slot and writes the dead and waiting flags back to that card.
 * Init wires the tap and empties the slot, LoadData takes the card and its picture, and
 * LoadElement and UpdateHp fill in the rest. UpdateHp belongs after LoadData, which hides the dead
 * mark, and before UpdateWaitState, which skips cards marked dead. The slot holds a plain pointer
 * to the card and doesn't own it.
 */
#include "ui/dungeons/CardItem.h"

#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/cards/XpProgressbar.h"
#include "ui/dungeons/UiElement.h"
#include "ui/framework/ParallaxImage.h"
#include "ui/widgets/FrameRun.h"

#include <algorithm>
#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

// Skips an unset reference, so a content object may be absent.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void CardItem::RegisterComponent() {
    engine::ComponentRegistry::Register<CardItem>("CardItem");
}

void CardItem::Init(ClickAction onClick) {
    if (_clickHandle) _button->RemoveListener(*_clickHandle);
    _onClick = std::move(onClick);
    _clickHandle = _button->AddListener([this] {
        if (!_onClick) return;
        // The callback may clear this slot: keep what it needs.
        const ClickAction onClickNow = _onClick;
        onClickNow(*this);
    });
    SetEmpty();
    _frameRun->Init();
}

// The card pointer isn't reset here: Data, IsDead and IsWait go on reporting the last card until
// Clear or the next LoadData.
void CardItem::SetEmpty() {
    SetActive(_loadedContent, false);
    SetActive(_emptyContent, true);
    _hpProgressbar->gameObject()->SetActive(false);
    _element->gameObject()->SetActive(false);
    SetActive(_deadContent, false);
    SetActive(_waitContent, false);
    _button->Lock();
}

void CardItem::LoadData(DeckCharacter& data) {
    _data = &data;
    const auto& generation = data.Character.CurrentGeneration;
    // A generation without a picture has nothing to fetch.
    if (generation && !generation->Image.empty()) {
        _image->Load(generation->Image, caching::CacheContainer::Player,
                     engine::TextureWrapMode::Repeat, nullptr);
    } else {
        // Otherwise the slot would keep the picture of the card it showed before.
        _image->Dispose();
    }
    SetActive(_loadedContent, true);
    SetActive(_deadContent, false);
    SetActive(_emptyContent, false);
    _button->Unlock();
}

void CardItem::LoadElement(std::int32_t elementId, std::int32_t count) {
    _element->Load(elementId, count);
    _element->gameObject()->SetActive(true);
}

void CardItem::UpdateHp(std::int32_t currentHp, std::int32_t maxHp) {
    // 30 of 120 hp gives "30/120" and a bar at 0.25. The casts below keep the division from
    // truncating, and a maximum of 0 gives an empty bar instead of a division by zero.
    _hpProgressbar->SetText(std::to_string(currentHp) + "/" + std::to_string(maxHp));
    const float value =
        maxHp != 0 ? static_cast<float>(currentHp) / static_cast<float>(maxHp) : 0.0f;
    _hpProgressbar->SetValue(value, true);
    _hpProgressbar->gameObject()->SetActive(true);
    const bool dead = currentHp == 0;
    if (_data != nullptr) _data->IsDead = dead;
    SetActive(_deadContent, dead);
}

void CardItem::UpdateWaitState(bool isWait) {
    if (_data == nullptr || _data->IsDead) return;
    _data->IsWaiting = isWait;
    SetActive(_waitContent, isWait);
    // There is no matching unlock when the wait ends: that is left to UnlockBtn, LoadData or
    // Clear.
    if (isWait) _button->Lock();
}

void CardItem::LockBtn() { _button->Lock(); }

void CardItem::UnlockBtn() { _button->Unlock(); }

void CardItem::ShowLighting() { _frameRun->Show(); }

void CardItem::HideLighting() { _frameRun->Dispose(); }

void CardItem::PlayDamage(float timeout) {
    // Finished shakes are dropped here, and the rest are kept so that OnDestroy can stop them.
    std::erase_if(_damage, [](const auto& shake) { return !shake->IsActive(); });
    engine::Transform* slot = transform();
    const std::string label = "CardItem";
    auto shake = tween::Sequence::Create();
    // Each step starts where the one before ends: down to 0.92 by frame 5, up to 1.02 by frame 11
    // and back to 1 by frame 17, which is 17 * 0.017 = 0.289 s.
    shake->Insert(0.0f, Dbg::DOScaleDbg(slot, label, engine::Vector3(0.92f, 0.92f, 0.0f),
                                        5 * FrameSeconds));
    shake->Insert(5 * FrameSeconds, Dbg::DOScaleDbg(slot, label,
                                                    engine::Vector3(1.02f, 1.02f, 0.0f),
                                                    6 * FrameSeconds));
    shake->Insert(11 * FrameSeconds, Dbg::DOScaleDbg(slot, label,
                                                     engine::Vector3(1.0f, 1.0f, 0.0f),
                                                     6 * FrameSeconds));
    shake->SetDelay(timeout);
    shake->SetUpdate(true);
    _damage.push_back(std::move(shake));
}

void CardItem::Clear() {
    // OnDestroy comes through here as well, when bound objects may already be gone, hence the
    // checks.
    if (_image) _image->Dispose();
    _data = nullptr;
    if (_button) {
        _button->Unlock();
        if (_clickHandle) _button->RemoveListener(*_clickHandle);
    }
    // Reset even without a button, so a later Init doesn't try to remove a listener by a stale
    // handle.
    _clickHandle.reset();
    _onClick = nullptr;
}

DummyBtn* CardItem::Button() const { return _button.get(); }

void CardItem::OnDestroy() {
    // Killed without completing, so a shake stops where it is and no longer scales a slot that is
    // going away.
    for (const auto& shake : _damage) shake->Kill();
    _damage.clear();
    Clear();
}

void CardItem::Bind(engine::Binder& binder) {
    binder.Reference("_button", _button);
    binder.Reference("_frameRun", _frameRun);
    binder.Reference("_emptyContent", _emptyContent);
    binder.Reference("_loadedContent", _loadedContent);
    binder.Reference("_image", _image);
    binder.Reference("_hpProgressbar", _hpProgressbar);
    binder.Reference("_element", _element);
    binder.Reference("_deadContent", _deadContent);
    binder.Reference("_waitContent", _waitContent);
}

}  // namespace kestrune::ui
