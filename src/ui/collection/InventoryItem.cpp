/*
 * Shows one modifier as a cell and animates its displayed counts towards the live ones. The temp
 * counts record what the cell has settled on; ShowAnimationProgress takes the difference from the
 * live record, plays it as a tween sequence and sets them to the real values at its end. A rise in
 * the count ends in ShowAnimNew, whose new title and border stay until BeforeHide puts the normal
 * look back. The live record is fetched through Live at each use, with a local copy as fallback.
 * The sequences' callbacks capture this, so Clear, Dispose and OnDestroy kill them.
 */
#include "ui/collection/InventoryItem.h"

#include "content/library/LocaleLibrary.h"
#include "content/library/ModifierLibItem.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiShortcuts.h"
#include "player/ModifiersController.h"
#include "ui/buttons/DummyBtn.h"

#include <algorithm>
#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

using vornhald::debugging::tweens::DebugTweenShortcutExtensions;

// Takes the pointer by reference and empties it, so a killed sequence no longer counts as running.
// An empty pointer is fine.
void Kill(std::shared_ptr<tween::Sequence>& sequence) {
    if (sequence) sequence->Kill();
    sequence = nullptr;
}

// The colour with its HSV value replaced, hue and saturation kept, alpha 1.
engine::Color WithValue(engine::Color color, float value) {
    // The HSV value is the largest channel, so scaling all three by one factor sets it and keeps
    // their proportions. For value 0.5, (0.8, 0.4, 0.2) has the factor 0.625 and becomes (0.5,
    // 0.25, 0.125).
    const float max = std::max({color.r, color.g, color.b});
    // Black has no proportions to keep and would divide by zero, so it becomes a grey of the
    // wanted value.
    if (max <= 0.0f) return engine::Color(value, value, value, 1.0f);
    const float factor = value / max;
    return engine::Color(color.r * factor, color.g * factor, color.b * factor, 1.0f);
}

// Fill of the parts bar: 3 parts of 12 give 0.25. A missing library item or a part total of 0
// gives an empty bar instead of a division by zero. The result is not capped at 1.
float Ratio(std::int32_t parts, const ModifierLibItem* lib) {
    if (lib == nullptr || lib->parts <= 0) return 0.0f;
    return static_cast<float>(parts) / static_cast<float>(lib->parts);
}

// Peak scale of the pops; each one is followed by a tween back to 1.
const engine::Vector3 kPop(1.2f, 1.2f, 1.0f);

}  // namespace

void InventoryItem::RegisterComponent() {
    engine::ComponentRegistry::Register<InventoryItem>("InventoryItem");
}

// Starts with the temp counts equal to the real ones, so nothing animates unless SetTempData or a
// later change makes them differ. Without a library item the title, rarity look and icon are left
// as they are in the template.
void InventoryItem::Init(UiFactory& uiFactory, const ModifiersData::Modifier& modifier,
                         ModifiersController* modifierController) {
    _uiFactory = &uiFactory;
    _modifierId = modifier.Id;
    _modifier = modifier;
    _modifierController = modifierController;
    _modifierLib = ModifierViewParts::Find(modifier.Id);
    _tempCount = modifier.Count;
    _tempPartsCount = modifier.PartsCount;
    if (_modifierLib) _title->SetText(_modifierLib->title);
    // Has to follow the library lookup, which supplies the total behind the slash.
    UpdateTextCount();
    if (_modifierLib) {
        SetRarity(_modifierLib->rarity);
        ModifierViewParts::LoadIcon(uiFactory, *_modifierLib, _icon);
    }
    if (_shine) _shine->SetActive(false);
}

// Never returns null: with no controller, or once the modifier has left it, the last copy stands
// in. Each successful lookup refreshes that copy. The result may point into the controller's data,
// so it is fetched again at each use and not kept.
ModifiersData::Modifier* InventoryItem::Live() {
    if (_modifierController == nullptr) return &_modifier;
    ModifiersData::Modifier* live = _modifierController->GetModifier(_modifierId);
    if (live == nullptr) return &_modifier;
    _modifier = *live;
    return live;
}

const ModifiersData::Modifier& InventoryItem::Modifier() { return *Live(); }

bool InventoryItem::IsNew() { return Live()->IsNew; }

engine::CanvasGroup* InventoryItem::CanvasGroup() const { return _canvasGroup.get(); }

engine::RectTransform* InventoryItem::ItemRectTransform() const {
    return _itemRectTransform.get();
}

DummyBtn* InventoryItem::GetBtn() const { return _button.get(); }

// Moves only the baseline for the next animation; the texts and the bar stay as they are until
// UpdateTextCount or the animation changes them.
void InventoryItem::SetTempData(std::int32_t tempCount, std::int32_t tempPartsCount) {
    _tempCount = tempCount;
    _tempPartsCount = tempPartsCount;
}

void InventoryItem::AddListener(OnClick onClick) {
    _onClick = std::move(onClick);
    // The button is bound once, and its listener reads _onClick at the time of the tap, so a
    // second call merely swaps the handler.
    if (_clickBound) return;
    _clickHandle = _button->AddListener([this] {
        if (!_onClick) return;
        // Runs a copy, because the handler may call RemoveListener or AddListener, which would
        // replace the function while it is running.
        OnClick onClick = _onClick;
        onClick(*Live());
    });
    _clickBound = true;
}

void InventoryItem::RemoveListener() {
    _onClick = nullptr;
    if (!_clickBound) return;
    if (_button) _button->RemoveListener(_clickHandle);
    _clickBound = false;
}

// Shifts the displayed count by a signed amount, 5 with -1 giving 4, and leaves the parts alone.
// The live record is not changed, so a later ShowAnimationProgress sees the shift as a difference.
void InventoryItem::UpdateDataCount(std::int32_t countDelta) {
    _tempCount += countDelta;
    _count->SetText(std::to_string(_tempCount));
}

// Writes the temp counts, not the live ones: 3 parts of 10 show as "3/10" with the bar at 0.3.
// Without a library item the total reads 0 and the bar is empty.
void InventoryItem::UpdateTextCount() {
    _count->SetText(std::to_string(_tempCount));
    const std::int32_t parts = _modifierLib ? _modifierLib->parts : 0;
    _partsCount->SetText(std::to_string(_tempPartsCount) + "/" + std::to_string(parts));
    _partsProgressbar->SetValue(Ratio(_tempPartsCount, _modifierLib.get()));
}

void InventoryItem::SetRarity(std::int32_t rarity) {
    ModifierViewParts::ShowLook(_rarityLooks.Pick(static_cast<EModifierRarityType>(rarity)),
                                *_border, *_progressbar, *_rarityIcon);
}

// Sets an absolute brightness instead of multiplying, so shading a cell twice makes it no darker.
// Alpha becomes 1 on these graphics as a side effect of WithValue.
void InventoryItem::SetShaded(bool shaded) {
    const float value = shaded ? 0.5f : 1.0f;
    for (engine::Graphic* graphic :
         {static_cast<engine::Graphic*>(_icon.get()), static_cast<engine::Graphic*>(_border.get()),
          static_cast<engine::Graphic*>(_progressbar.get()),
          static_cast<engine::Graphic*>(_rarityIcon.get()),
          static_cast<engine::Graphic*>(_title.get()), static_cast<engine::Graphic*>(_count.get()),
          static_cast<engine::Graphic*>(_partsCount.get())}) {
        graphic->SetColor(WithValue(graphic->color(), value));
    }
}

// Covers the count and parts animation, not the pop of the new title.
bool InventoryItem::IsAnimating() const {
    return _sequenceShowAnimProgress && _sequenceShowAnimProgress->IsActive();
}

// Plays one bar fill per modifier received, then fills the bar to the remaining parts. From count
// 2 to 4 with 3 of 10 parts, the bar fills twice, the text turns to 3 and 4 at the ends of those
// fills, and the bar finally runs to 0.3. If the count did not rise, only the bar moves.
void InventoryItem::ShowAnimationProgress() {
    // A copy, so the whole sequence is built from one state even if the record changes later.
    const ModifiersData::Modifier real = *Live();
    const std::int32_t received = real.Count - _tempCount;
    const std::int32_t partsDelta = real.PartsCount - _tempPartsCount;
    if (received == 0 && partsDelta == 0) return;
    const ModifierLibItem* lib = _modifierLib.get();

    if (received > 0) {
        Kill(_sequenceShowAnimProgress);
        // The parts text would not match a bar that fills once per modifier; it comes back in
        // ShowAnimNew.
        _partsCount->gameObject()->SetActive(false);
        auto sequence = tween::Sequence::Create();
        // The callbacks count up from this fixed start, independent of later changes to
        // _tempCount.
        const std::int32_t shownCount = _tempCount;
        engine::Ref<engine::Slider> slider = _partsProgressbar;
        for (std::int32_t i = 0; i < received; ++i) {
            // The moment when fill i is complete: kStep for the first, twice kStep for the second.
            // The fill is inserted one kStep earlier, and the pops start here, overlapping the
            // next fill.
            const float p = kStep * static_cast<float>(i + 1);
            sequence->Insert(p - kStep, tween::Tweens::Float(0.0f, 1.0f, kStep, [slider](float v) {
                                 if (slider) slider->SetValue(v);
                             })->SetDebugLabel("InventoryItem :: ShowAnimationProgress (2)"));
            sequence->Insert(p, DebugTweenShortcutExtensions::DOScaleDbg(
                                    _rarityRect.get(), "InventoryItem :: ShowAnimationProgress",
                                    kPop, kHalfStep));
            sequence->Insert(p + kHalfStep,
                             DebugTweenShortcutExtensions::DOScaleDbg(
                                 _rarityRect.get(), "InventoryItem :: ShowAnimationProgress (1)",
                                 1.0f, kHalfStep));
            sequence->InsertCallback(p, [this, shownCount, i] {
                // Switching off and on enables the object anew even if it is still active from the
                // previous step.
                _star->SetActive(false);
                _star->SetActive(true);
                _ghost->SetActive(false);
                _ghost->SetActive(true);
                // The count starts below full size, so the tween inserted at the same time grows
                // it from 0.7 to the peak.
                _countRect->SetLocalScale(engine::Vector3(0.7f, 0.7f, 1.0f));
                _count->SetText(std::to_string(shownCount + i + 1));
                // Empties the bar for the next fill or for the closing parts fill.
                _partsProgressbar->SetValue(0.0f);
            });
            sequence->Insert(p, DebugTweenShortcutExtensions::DOScaleDbg(
                                    _countRect.get(), "InventoryItem :: ShowAnimationProgress (6)",
                                    kPop, kHalfStep));
            sequence->Insert(p + kHalfStep,
                             DebugTweenShortcutExtensions::DOScaleDbg(
                                 _countRect.get(), "InventoryItem :: ShowAnimationProgress (7)",
                                 1.0f, kHalfStep));
        }
        if (real.PartsCount != 0) {
            // Appended, so it starts after the last pop has ended. With no parts the bar stays at
            // the 0 set by the last callback.
            sequence->Append(tween::DOValue(_partsProgressbar.get(), Ratio(real.PartsCount, lib),
                                            kStep)
                                 ->SetDebugLabel("InventoryItem :: ShowAnimationProgress (8)"));
        }
        sequence->OnComplete([this] { OnCountAnimationDone(); });
        _sequenceShowAnimProgress = sequence;
        return;
    }

    if (partsDelta != 0 && real.PartsCount != 0) {
        Kill(_sequenceShowAnimProgress);
        auto sequence = tween::Sequence::Create();
        sequence->Append(
            tween::DOValue(_partsProgressbar.get(), Ratio(real.PartsCount, lib), kStep)
                ->SetDebugLabel("InventoryItem :: ShowAnimationProgress (9)"));
        sequence->OnComplete([this] {
            _sequenceShowAnimProgress = nullptr;
            // Read again because the record can change while the bar is moving; text and temp
            // counts then take the latest values.
            const ModifiersData::Modifier now = *Live();
            _partsCountRect->SetLocalScale(engine::Vector3::one());
            const std::int32_t parts = _modifierLib ? _modifierLib->parts : 0;
            _partsCount->SetText(std::to_string(now.PartsCount) + "/" + std::to_string(parts));
            _partsCount->gameObject()->SetActive(true);
            _tempCount = now.Count;
            _tempPartsCount = now.PartsCount;
        });
        _sequenceShowAnimProgress = sequence;
    }
}

void InventoryItem::OnCountAnimationDone() {
    // Cleared before ShowAnimNew, so IsAnimating is already false for whatever that call sets off.
    _sequenceShowAnimProgress = nullptr;
    ShowAnimNew();
}

// Follows every animated rise of the count, also for a modifier that was owned before. The parts
// text is borrowed for the new title until BeforeHide writes the parts back.
void InventoryItem::ShowAnimNew() {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr;
    // Scaled to nothing before it is activated below, so the title does not flash at full size
    // ahead of its pop.
    _partsCountRect->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    if (locale != nullptr) _partsCount->SetText(locale->screen.collection.inventoryItem.titleNew);
    _border->SetSprite(_newBorder);
    ModifiersData::Modifier* live = Live();
    // Clears the mark in the live record as well as in the copy, so the cell loses its precedence
    // at the next sort.
    live->IsNew = false;
    _modifier.IsNew = false;
    if (_shine) _shine->SetActive(true);
    _partsCount->gameObject()->SetActive(true);

    Kill(_sequenceAnimNew);
    auto sequence = tween::Sequence::Create();
    // The new title (on the parts text) pops in from nothing.
    sequence->Insert(0.0f, DebugTweenShortcutExtensions::DOScaleDbg(
                               _partsCountRect.get(), "InventoryItem :: ShowAnimNew", kPop,
                               kHalfStep));
    sequence->Insert(kHalfStep, DebugTweenShortcutExtensions::DOScaleDbg(
                                    _partsCountRect.get(), "InventoryItem :: ShowAnimNew (1)",
                                    1.0f, kHalfStep));
    sequence->OnComplete([this] {
        _sequenceAnimNew = nullptr;
        // Puts the cell in front once the title has popped in; the place lasts until the next sort
        // assigns the sibling indices again.
        transform()->SetAsFirstSibling();
    });
    _sequenceAnimNew = sequence;

    // Settled before DispatchChange, so anything it reaches that compares the counts finds no
    // difference left to animate.
    _tempCount = live->Count;
    _tempPartsCount = live->PartsCount;
    if (_modifierController != nullptr) _modifierController->DispatchChange();
    _showNew = true;
}

void InventoryItem::ApplyRealCounts() {
    const ModifiersData::Modifier& real = *Live();
    _tempCount = real.Count;
    _tempPartsCount = real.PartsCount;
    UpdateTextCount();
}

// Does nothing unless the new look is up. Otherwise it replaces the new border through the rarity
// look and the new title through the parts text.
void InventoryItem::BeforeHide() {
    if (!_showNew) return;
    if (_shine) _shine->SetActive(false);
    if (_modifierLib) SetRarity(_modifierLib->rarity);
    ApplyRealCounts();
    _showNew = false;
}

void InventoryItem::Clear() {
    // A cut-off animation jumps to its result. The sequence is killed first, so no later step can
    // overwrite the real counts.
    if (IsAnimating()) {
        Kill(_sequenceShowAnimProgress);
        ApplyRealCounts();
    }
    Kill(_sequenceAnimNew);
    // A tween killed in the middle of a pop leaves its scale where it was, so both texts are set
    // back to full size.
    _countRect->SetLocalScale(engine::Vector3::one());
    _partsCountRect->SetLocalScale(engine::Vector3::one());
}

void InventoryItem::Dispose() { KillSequences(); }

void InventoryItem::KillSequences() {
    Kill(_sequenceShowAnimProgress);
    Kill(_sequenceAnimNew);
}

void InventoryItem::OnDestroy() { KillSequences(); }

void InventoryItem::Bind(engine::Binder& binder) {
    binder.Reference("_itemRectTransform", _itemRectTransform);
    binder.Reference("_icon", _icon);
    binder.Reference("_canvasGroup", _canvasGroup);
    binder.Reference("_title", _title);
    binder.Reference("_count", _count);
    binder.Reference("_countRect", _countRect);
    binder.Reference("_partsCount", _partsCount);
    binder.Reference("_partsCountRect", _partsCountRect);
    binder.Reference("_partsProgressbar", _partsProgressbar);
    binder.Reference("_button", _button);
    binder.Reference("_border", _border);
    binder.Reference("_progressbar", _progressbar);
    binder.Reference("_rarityIcon", _rarityIcon);
    binder.Reference("_rarityRect", _rarityRect);
    binder.Asset("_newBorder", _newBorder);
    // The one field bound as optional, which is why each use of _shine tests it first.
    engine::BindFields::OptionalReference(binder, "_shine", _shine);
    binder.Reference("_star", _star);
    binder.Reference("_ghost", _ghost);
    _rarityLooks.Bind(binder);
}

}  // namespace kestrune::ui
