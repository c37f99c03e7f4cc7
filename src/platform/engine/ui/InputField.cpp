/*
 * Keeps the edited text in one string and sends the setters and the typing through the same path:
 * Filter cuts the candidate to what the settings allow, and Set stores it, redraws and notifies if
 * the result differs. Update gathers the frame's characters while the field has focus and hands
 * them to Type, which edits a copy and commits it through Set. Focus starts with a click or
 * ActivateInputField and ends in DeactivateInputField, which raises onEndEdit.
 */
#include "platform/engine/ui/InputField.h"

#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/PointerEventData.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Text.h"

#include <cctype>

namespace engine {
namespace {

// Byte length of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

// Judges one whole UTF-8 character against the text kept before it, since a minus sign or a
// decimal point depends on what already stands there.
bool Accepts(InputField::ContentType type, const std::string& sequence, const std::string& sofar) {
    // A longer sequence is a non-ASCII character, which the number, pin, alphanumeric and email
    // types refuse.
    if (sequence.size() != 1) {
        return type == InputField::ContentType::Standard ||
               type == InputField::ContentType::Autocorrected ||
               type == InputField::ContentType::Name || type == InputField::ContentType::Password;
    }
    const char c = sequence[0];
    // The ctype functions need a non-negative value, and a plain char may be signed.
    const auto u = static_cast<unsigned char>(c);
    switch (type) {
        case InputField::ContentType::IntegerNumber:
            return std::isdigit(u) || (c == '-' && sofar.empty());
        // At most one point and a leading minus: "1.2.3" is kept as "1.23", and "5-3" as "53".
        case InputField::ContentType::DecimalNumber:
            return std::isdigit(u) || (c == '-' && sofar.empty()) ||
                   (c == '.' && sofar.find('.') == std::string::npos);
        case InputField::ContentType::Pin: return std::isdigit(u) != 0;
        case InputField::ContentType::Alphanumeric: return std::isalnum(u) != 0;
        case InputField::ContentType::EmailAddress:
            return std::isalnum(u) ||
                   std::string_view("!#$%&'*+-/=?^_`{|}~.@").find(c) != std::string_view::npos;
        default: return true;
    }
}

}  // namespace

void InputField::Start() { Refresh(); }

// The edit ends before the base class handles the disabling, so a focused field still reports its
// text through onEndEdit.
void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

Text* InputField::textComponent() const { return textComponent_.get(); }
void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    Refresh();
}

Graphic* InputField::placeholder() const { return placeholder_.get(); }
void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Refresh();
}

// Builds the kept text character by character, so a multi-byte character is taken or dropped
// whole.
std::string InputField::Filter(const std::string& text) const {
    std::string kept;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size();) {
        // A sequence cut off at the end of the text is clamped to the bytes left.
        const std::size_t length =
            std::min(SequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
        const std::string sequence = text.substr(at, length);
        at += length;
        // Counts kept characters, not bytes or refused ones: with a limit of 3, an integer field
        // turns "a1b2c3d4" into "123".
        if (characterLimit_ > 0 && characters >= static_cast<std::size_t>(characterLimit_)) break;
        if (sequence == "\n" && lineType_ == LineType::SingleLine) continue;
        if (!Accepts(contentType_, sequence, kept)) continue;
        kept += sequence;
        ++characters;
    }
    return kept;
}

void InputField::SetText(std::string text) { Set(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

// The comparison uses the filtered text, so a keystroke that is refused entirely causes no redraw
// and no event. Text and display are updated before listeners run.
void InputField::Set(std::string text, bool sendCallback) {
    std::string filtered = Filter(text);
    if (filtered == text_) return;
    text_ = std::move(filtered);
    Refresh();
    if (sendCallback) onValueChanged_.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    // A negative limit becomes 0, which means unlimited. The present text then goes through the
    // filter again, so a limit of 3 cuts "hello" to "hel" and notifies.
    characterLimit_ = std::max(0, limit);
    Set(text_, true);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    Set(text_, true);
}

void InputField::Refresh() {
    if (Text* shown = textComponent_.get()) {
        if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin) {
            std::size_t characters = 0;
            for (char c : text_) {
                // Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" is masked by one
                // asterisk.
                if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
            }
            shown->SetText(std::string(characters, '*'));
        } else {
            shown->SetText(text_);
        }
    }
    if (Graphic* hint = placeholder_.get()) hint->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable() || readOnly_) return;
    focused_ = true;
}

// Does nothing without focus, so leaving a field after return has ended its edit raises no second
// onEndEdit. The flag is cleared before the event, so a listener that calls back in here does not
// raise it again.
void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

// Works on a copy and commits once, so several characters in one frame give at most one
// onValueChanged. Filtering waits for that commit: "x" followed by a backspace leaves "12" as "12"
// even in an integer field.
void InputField::Type(const std::string& typed) {
    std::string edited = text_;
    for (std::size_t at = 0; at < typed.size();) {
        const char c = typed[at];
        if (c == '\b') {
            // Drop the last whole character.
            while (!edited.empty() && (static_cast<unsigned char>(edited.back()) & 0xC0) == 0x80) {
                edited.pop_back();
            }
            if (!edited.empty()) edited.pop_back();
            ++at;
            continue;
        }
        // Return commits first, so that onEndEdit carries the final text. Characters typed after
        // it in the same frame are dropped.
        if ((c == '\n' || c == '\r') && lineType_ != LineType::MultiLineNewline) {
            Set(edited, true);
            DeactivateInputField();
            return;
        }
        const std::size_t length =
            std::min(SequenceLength(static_cast<unsigned char>(c)), typed.size() - at);
        edited += c == '\r' ? std::string("\n") : typed.substr(at, length);
        at += length;
    }
    Set(edited, true);
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    // A field that stops being interactable during an edit ends it here, before reading more
    // input.
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    std::string typed = Input::inputString();
    // Backspace and return may arrive as key presses without their character in the input string.
    // They are added only when it is missing, so one press does not count twice.
    if (Input::GetKeyDown(KeyCode::Backspace) && typed.find('\b') == std::string::npos)
        typed += '\b';
    if (Input::GetKeyDown(KeyCode::Return) && typed.find('\n') == std::string::npos) typed += '\n';
    if (!typed.empty()) Type(typed);
}

void InputField::RegisterComponent() {
    ComponentRegistry::Register<InputField>("InputField", [](InputField& field, Binder& b) {
        BindSelectable(field, b);
        // Binds the member itself, so loading raises no onValueChanged; Start brings the text
        // component and placeholder up to date.
        b.Field("text", field.text_);
        b.Field("characterLimit", field.characterLimit_);
        BindFields::EnumField(b, "contentType", field.contentType_,
                              {"Standard", "Autocorrected", "IntegerNumber", "DecimalNumber",
                               "Alphanumeric", "Name", "EmailAddress", "Password", "Pin"});
        BindFields::EnumField(b, "lineType", field.lineType_,
                              {"SingleLine", "MultiLineSubmit", "MultiLineNewline"});
        b.Field("readOnly", field.readOnly_);
        BindFields::OptionalReference(b, "textComponent", field.textComponent_);
        BindFields::OptionalReference(b, "placeholder", field.placeholder_);
    });
}

}  // namespace engine
