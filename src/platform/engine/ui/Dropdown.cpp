/*
 * Keeps a list of options and a chosen index, and mirrors the chosen option into an optional
 * caption text and image. Changes of the index go through Set, which clamps, redraws the caption
 * and notifies if asked; loading and ClearOptions write the index directly. Changes to the options
 * redraw the caption without raising onValueChanged. The open state is one flag, and the template
 * object is switched on and off along with it.
 */
#include "platform/engine/ui/Dropdown.h"

#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/PointerEventData.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <algorithm>

namespace engine {

void Dropdown::Start() {
    if (RectTransform* list = template_.get()) list->gameObject()->SetActive(false);
    RefreshShownValue();
}

// Closes the list before the base class handles the disable, so a dropdown that is enabled again
// starts closed.
void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

// Set clamps the old index to the new list but returns early when the index stays the same, so the
// caption needs its own refresh: index 1 may now name another option.
void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    Set(value_, false);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options_.push_back({text, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

// With no options, last is 0 and the index becomes 0. With three options, a request for 7 is
// clamped to 2, and if 2 is already chosen nothing is redrawn or sent.
void Dropdown::Set(int value, bool sendCallback) {
    const int last = std::max(0, static_cast<int>(options_.size()) - 1);
    const int clamped = std::clamp(value, 0, last);
    if (clamped == value_) return;
    value_ = clamped;
    RefreshShownValue();
    if (sendCallback) onValueChanged_.Invoke(value_);
}

Text* Dropdown::captionText() const { return captionText_.get(); }
void Dropdown::SetCaptionText(Text* text) {
    captionText_ = text;
    RefreshShownValue();
}

Image* Dropdown::captionImage() const { return captionImage_.get(); }
void Dropdown::SetCaptionImage(Image* image) {
    captionImage_ = image;
    RefreshShownValue();
}

RectTransform* Dropdown::templateRect() const { return template_.get(); }
void Dropdown::SetTemplate(RectTransform* rect) { template_ = rect; }

void Dropdown::RefreshShownValue() {
    // The index can lie outside the list, as with no options or after loading a value that was not
    // clamped. An empty option is shown then, which blanks the text and disables the image.
    const bool any = value_ >= 0 && value_ < static_cast<int>(options_.size());
    const OptionData shown = any ? options_[static_cast<std::size_t>(value_)] : OptionData{};
    if (Text* caption = captionText_.get()) caption->SetText(shown.text);
    if (Image* picture = captionImage_.get()) {
        picture->SetSprite(shown.image);
        picture->SetEnabled(shown.image != nullptr);
    }
}

void Dropdown::Show() {
    if (expanded_ || !isActiveAndEnabled() || !IsInteractable()) return;
    expanded_ = true;
    if (RectTransform* list = template_.get()) list->gameObject()->SetActive(true);
}

void Dropdown::Hide() {
    if (!expanded_) return;
    expanded_ = false;
    if (RectTransform* list = template_.get()) list->gameObject()->SetActive(false);
}

// Hide has no interactable check while Show has one, so a click can still close an open list after
// the dropdown stops being interactable.
void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (expanded_) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::RegisterComponent() {
    ComponentRegistry::Register<Dropdown>("Dropdown", [](Dropdown& dropdown, Binder& b) {
        BindSelectable(dropdown, b);
        std::vector<std::string> texts;
        for (const OptionData& option : dropdown.options_) texts.push_back(option.text);
        b.Field("options", texts);
        // Just the texts are bound, so rebuilding the options drops their images. The rebuild is
        // therefore limited to data that has the key; otherwise the existing options stay as they
        // are.
        if (b.reading() && b.Find("options") != nullptr) {
            dropdown.options_.clear();
            for (const std::string& text : texts) dropdown.options_.push_back({text, nullptr});
        }
        b.Field("value", dropdown.value_);
        BindFields::OptionalReference(b, "captionText", dropdown.captionText_);
        BindFields::OptionalReference(b, "captionImage", dropdown.captionImage_);
        BindFields::OptionalReference(b, "template", dropdown.template_);
    });
}

}  // namespace engine
