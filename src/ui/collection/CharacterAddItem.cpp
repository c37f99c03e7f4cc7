/*
 * Fills the sale cell with an offer, passes taps on its button to the callback from Init and plays
 * the hiding animation. Init stores the offer and the callback that OnClick later uses, and
 * ResetDataItem drops both. Listening to the button is a separate step, guarded by a flag, and
 * destruction undoes it together with any running animation.
 */
#include "ui/collection/CharacterAddItem.h"

#include "content/drops/Price.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/ShopLibItem.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/rewards/UiPrice.h"

#include <stdexcept>
#include <utility>

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

}  // namespace

void CharacterAddItem::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterAddItem>("CharacterAddItem");
}

void CharacterAddItem::Init(const ShopLibItem& libItem, UiFactory& uiFactory, OfferAction onClick) {
    _libItem = libItem;
    _onClick = std::move(onClick);
    if (const LocaleLibrary* library = LocaleLibrary::Instance())
        if (const LocaleLibData* locale = library->Locale())
            _description->SetText(locale->screen.collection.item.add.description);
    _price->Load(Price(libItem.price), uiFactory, 1);
}

void CharacterAddItem::Lock() { _button->Lock(); }

void CharacterAddItem::UnLock() { _button->Unlock(); }

// A missing button counts as unlocked.
bool CharacterAddItem::IsLocked() const { return _button && _button->IsLocked(); }

void CharacterAddItem::ResetDataItem() {
    _libItem.reset();
    _onClick = nullptr;
}

void CharacterAddItem::KillSequence() {
    if (_sequenceHide) _sequenceHide->Kill();
    _sequenceHide = nullptr;
}

// Scales up to 1.1 in 0.204 s, then down to 0 in 0.306 s, so onDone comes after 0.51 s. An earlier
// run is killed and the scale reset first, so that two sequences do not drive the same rectangle.
void CharacterAddItem::Hide(Action onDone) {
    KillSequence();
    _characterRect->SetLocalScale(engine::Vector3::one());
    _glow->SetActive(true);
    _glow->SetActive(false);
    auto sequence = tween::Sequence::Create();
    sequence->Insert(
        0.0f, Dbg::DOScaleDbg(_characterRect.get(), "CharacterAddItem :: Hide (1)", 1.1f, 0.204f));
    sequence->Insert(0.204f, Dbg::DOScaleDbg(_characterRect.get(), "CharacterAddItem :: Hide (2)",
                                             0.0f, 0.306f));
    sequence->OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
    _sequenceHide = sequence;
}

void CharacterAddItem::Clear() {
    ResetDataItem();
    KillSequence();
    engine::Object::Destroy(gameObject());
}

// The handler and the tweens refer to this cell's objects, so both are released however the cell
// comes to be destroyed.
void CharacterAddItem::OnDestroy() {
    DetachListeners();
    KillSequence();
}

void CharacterAddItem::AttachListeners() {
    // Repeated calls must not add a second handler: one tap would then report the offer twice, and
    // only the last handle would be kept for removal.
    if (_listening) return;
    _listening = true;
    const engine::Ref<CharacterAddItem> self(this);
    _buttonHandle = _button->AddListener([self] {
        if (CharacterAddItem* item = self.get()) item->OnClick();
    });
}

void CharacterAddItem::DetachListeners() {
    if (!_listening) return;
    _listening = false;
    // During destruction the button may be gone before the cell, hence the test.
    if (_button) _button->RemoveListener(_buttonHandle);
}

void CharacterAddItem::OnClick() {
    // After ResetDataItem there is no callback, and a tap does nothing.
    if (!_onClick) return;
    if (!_libItem) throw std::logic_error("");
    _onClick(*_libItem);
}

void CharacterAddItem::Bind(engine::Binder& binder) {
    binder.Reference("_characterRect", _characterRect);
    binder.Reference("_description", _description);
    binder.Reference("_button", _button);
    binder.Reference("_price", _price);
    binder.Reference("_glow", _glow);
}

}  // namespace kestrune::ui
