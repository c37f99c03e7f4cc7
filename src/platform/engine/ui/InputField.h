#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/UIEvent.h"
#include "platform/engine/ui/Selectable.h"

#include <string>

namespace engine {

class Graphic;
class Text;

// An editable text. A click focuses it; while focused the characters typed each frame are
// added (backspace removes the last character; return ends a single-line edit), up to
// characterLimit characters (0: no limit) and only those the content type accepts.
// onValueChanged follows every change, onEndEdit comes when the edit ends (return, or the
// field losing focus). The text component shows the text (masked for passwords); the
// placeholder shows while it is empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    const std::string& text() const { return text_; }
    // Cut to the limit and to the accepted characters; onValueChanged when it changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type);
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType type) { lineType_ = type; }
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    Text* textComponent() const;
    void SetTextComponent(Text* text);
    Graphic* placeholder() const;
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    UIEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
    UIEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect() override;

    static void RegisterComponent();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    std::string Filter(const std::string& text) const;
    void Set(std::string text, bool sendCallback);
    void Refresh();
    void Type(const std::string& typed);

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    bool readOnly_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
    UIEvent<const std::string&> onValueChanged_;
    UIEvent<const std::string&> onEndEdit_;
};

}  // namespace engine
