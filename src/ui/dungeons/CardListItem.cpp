/*
 * Shows one card of a list, hides it while it is chosen, and counts down its rest. Load fills the
 * entry and resets its selected and resting flags, so SetSelected and SetResting have to be called
 * after it. From then on Update refreshes the countdown while the rest lasts, and the two flags
 * decide which of the callbacks given to Load a tap reaches.
 */
#include "ui/dungeons/CardListItem.h"

#include "content/cache/CacheContainer.h"
#include "content/library/LocaleLibrary.h"
#include "core/utils/TimeUtil.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/cards/XpProgressbar.h"
#include "ui/dungeons/UiElement.h"
#include "ui/framework/ParallaxImage.h"

#include <algorithm>
#include <string>
#include <utility>

namespace kestrune::ui {

void CardListItem::RegisterComponent() {
    engine::ComponentRegistry::Register<CardListItem>("CardListItem");
}

void CardListItem::Load(const Character& card, CardAction onClick, CardAction onRecovery) {
    _data = card;
    _onClick = std::move(onClick);
    _onRecovery = std::move(onRecovery);
    const auto& generation = _data.CurrentGeneration;
    // A generation without a picture has nothing to fetch.
    if (generation && !generation->Image.empty()) {
        _image->Load(generation->Image, caching::CacheContainer::Player,
                     engine::TextureWrapMode::Repeat, nullptr);
    } else {
        _image->Dispose();
    }
    _isSelected = false;
    _selected->SetActive(false);
    const LocaleLibrary* library = LocaleLibrary::Instance();
    if (const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr)
        _restingTitle->SetText(locale->dungeons.battle.itemResting);
    SetRestingShown(false);
    // Load can run again on the same entry: with the old listener still connected, one tap would
    // call OnClick twice.
    if (_clickHandle) _button->RemoveListener(*_clickHandle);
    _clickHandle = _button->AddListener([this] { OnClick(); });
}

void CardListItem::LoadElement(std::int32_t elementId, std::int32_t count) {
    _element->Load(elementId, count);
}

void CardListItem::LoadHp(std::int32_t maxHp) {
    _hpProgressbar->SetText(std::to_string(maxHp));
    _hpProgressbar->SetValue(1.0f, true);
}

// The entry switches off its own object, which changes what the list has to arrange, so the caller
// marks the layout afterwards as UpdateList does.
void CardListItem::SetSelected(bool selected) {
    _isSelected = selected;
    _selected->SetActive(selected);
    gameObject()->SetActive(!selected);
}

void CardListItem::SetResting(std::int32_t endTimestamp) {
    // With an end of 1000, the rest shows at 940 with 60 seconds left. At 1000 it still passes
    // this test, but UpdateTimer finds 0 seconds and hides it in the same call; at 1001 it is
    // refused.
    if (endTimestamp != 0 && endTimestamp >= vornhald::utils::TimeUtil::GetTimestamp()) {
        _restingEndTimestamp = endTimestamp;
        SetRestingShown(true);
        UpdateTimer();
    } else {
        SetRestingShown(false);
    }
}

void CardListItem::SetRestingShown(bool resting) {
    _inResting = resting;
    _resting->SetActive(resting);
}

void CardListItem::Update() {
    if (_inResting) UpdateTimer();
}

void CardListItem::UpdateTimer() {
    // An update can come after the end second: 1000 - 1002 is clamped to 0, so the check for 0
    // below still ends the rest.
    const std::int32_t seconds =
        std::max(_restingEndTimestamp - vornhald::utils::TimeUtil::GetTimestamp(), 0);
    _restingTimer->SetText(vornhald::utils::TimeUtil::SecondsToTime(seconds, false, true, true, true));
    // The model forgets its record at its next lookup.
    if (seconds == 0) SetRestingShown(false);
}

void CardListItem::OnClick() {
    if (_isSelected) return;
    // The callback may destroy this entry: keep what it needs.
    const CardAction action = _inResting ? _onRecovery : _onClick;
    const Character card = _data;
    if (action) action(card);
}

// The button's listener captures this entry, so it has to be removed before the entry is gone.
void CardListItem::OnDestroy() {
    if (_image) _image->Dispose();
    if (_button && _clickHandle) _button->RemoveListener(*_clickHandle);
    _clickHandle.reset();
}

void CardListItem::Bind(engine::Binder& binder) {
    binder.Reference("_image", _image);
    binder.Reference("_button", _button);
    binder.Reference("_selected", _selected);
    binder.Reference("_element", _element);
    binder.Reference("_hpProgressbar", _hpProgressbar);
    binder.Reference("_resting", _resting);
    binder.Reference("_restingTitle", _restingTitle);
    binder.Reference("_restingTimer", _restingTimer);
}

}  // namespace kestrune::ui
