/*
 * Shows one chosen card, or an empty place, and reports a tap on its delete button. Init connects
 * the button and empties the slot, so it comes before LoadData, LoadHp and LoadElement, which
 * switch on the parts they fill. A delete empties the slot first and then hands the slot itself to
 * the callback, which can still read the card through Data.
 */
#include "ui/dungeons/CardSelectedItem.h"

#include "content/cache/CacheContainer.h"
#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/StateBtn.h"
#include "ui/cards/XpProgressbar.h"
#include "ui/dungeons/UiElement.h"
#include "ui/framework/ParallaxImage.h"

#include <string>
#include <utility>

#include <fmt/format.h>

namespace kestrune::ui {

void CardSelectedItem::RegisterComponent() {
    engine::ComponentRegistry::Register<CardSelectedItem>("CardSelectedItem");
}

void CardSelectedItem::Init(DeleteAction onDeleteClick) {
    _onDeleteClick = std::move(onDeleteClick);
    RemoveListener();
    _deleteHandle = _deleteBtn->AddListener([this] { OnDeleteClick(); });
    SetEmpty();
}

// Only visibility changes: _data keeps the last card, so Data does not tell whether the slot is
// filled.
void CardSelectedItem::SetEmpty() {
    _loadedContent->SetActive(false);
    _emptyContent->SetActive(true);
    _hpProgressbar->gameObject()->SetActive(false);
    _element->gameObject()->SetActive(false);
    _deleteBtn->gameObject()->SetActive(false);
}

void CardSelectedItem::LoadData(const Character& card) {
    _data = card;
    const auto& generation = _data.CurrentGeneration;
    // A generation without a picture has nothing to fetch.
    if (generation && !generation->Image.empty()) {
        _image->Load(generation->Image, caching::CacheContainer::Player,
                     engine::TextureWrapMode::Repeat, nullptr);
    } else {
        _image->Dispose();
    }
    const LocaleLibrary* library = LocaleLibrary::Instance();
    const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr;
    // With the locale word "Age" and an age of 25, the text is "Age 25".
    _age->SetText(fmt::format("{0} {1}", locale != nullptr ? locale->shared.age : std::string(),
                              _data.Age));
    _loadedContent->SetActive(true);
    _emptyContent->SetActive(false);
    // This brings back a button hidden by HideDeleteBtn, so a slot that should not offer the
    // delete needs that call after LoadData.
    _deleteBtn->gameObject()->SetActive(true);
}

void CardSelectedItem::LoadHp(std::int32_t maxHp) {
    _hpProgressbar->SetText(std::to_string(maxHp));
    _hpProgressbar->SetValue(1.0f, true);
    _hpProgressbar->gameObject()->SetActive(true);
}

void CardSelectedItem::LoadElement(std::int32_t elementId, std::int32_t count) {
    _element->Load(elementId, count);
    _element->gameObject()->SetActive(true);
}

void CardSelectedItem::HideDeleteBtn() { _deleteBtn->gameObject()->SetActive(false); }

void CardSelectedItem::RemoveListener() {
    if (_deleteBtn && _deleteHandle) _deleteBtn->RemoveListener(*_deleteHandle);
    // An empty handle makes the next call do nothing, so Init and OnDestroy can call this whether
    // or not a listener is connected.
    _deleteHandle.reset();
}

void CardSelectedItem::OnDeleteClick() {
    // The slot is emptied before the callback runs, because the callback may load a card into it
    // again; emptying it afterwards would hide that card.
    _loadedContent->SetActive(false);
    _hpProgressbar->gameObject()->SetActive(false);
    _element->gameObject()->SetActive(false);
    _deleteBtn->gameObject()->SetActive(false);
    _emptyContent->SetActive(true);
    _image->Dispose();
    // The callback reloads the slots: keep what it needs.
    const DeleteAction onDelete = _onDeleteClick;
    if (onDelete) onDelete(*this);
}

void CardSelectedItem::OnDestroy() {
    if (_image) _image->Dispose();
    RemoveListener();
}

void CardSelectedItem::Bind(engine::Binder& binder) {
    binder.Reference("_deleteBtn", _deleteBtn);
    binder.Reference("_emptyContent", _emptyContent);
    binder.Reference("_loadedContent", _loadedContent);
    binder.Reference("_image", _image);
    binder.Reference("_age", _age);
    binder.Reference("_hpProgressbar", _hpProgressbar);
    binder.Reference("_element", _element);
}

}  // namespace kestrune::ui
