#pragma once

#include <cstddef>
#include <string>

namespace engine {

// The system copy buffer that the engine's text editing copies to and pastes from. One per
// process; main thread only.
class GUIUtility {
public:
    static const std::string& systemCopyBuffer();
    static void SetSystemCopyBuffer(std::string text);
};

// The engine's plain text editor: a text with a selection, which Copy puts on the system copy
// buffer.
class TextEditor {
public:
    std::string text;

    void SelectAll();
    // The selected part of the text; empty without a selection.
    std::string SelectedText() const;
    // Puts the selected part on the system copy buffer; without a selection, nothing.
    void Copy() const;

private:
    std::size_t selectionStart_ = 0;
    std::size_t selectionEnd_ = 0;
};

}  // namespace engine
