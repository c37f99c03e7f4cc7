/*
 * Keeps one process-wide copy buffer and a selection of byte offsets into an editor's text.
 */
#include "platform/engine/ui/TextEditor.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::string& CopyBuffer() {
    static std::string buffer;
    return buffer;
}

}  // namespace

const std::string& GUIUtility::systemCopyBuffer() { return CopyBuffer(); }

void GUIUtility::SetSystemCopyBuffer(std::string text) { CopyBuffer() = std::move(text); }

void TextEditor::SelectAll() {
    selectionStart_ = 0;
    selectionEnd_ = text.size();
}

std::string TextEditor::SelectedText() const {
    // The text is public and may shrink after SelectAll, so both ends are clamped: offsets 0 and 5
    // on "hi" give "hi".
    const std::size_t end = std::min(selectionEnd_, text.size());
    const std::size_t start = std::min(selectionStart_, end);
    return text.substr(start, end - start);
}

void TextEditor::Copy() const {
    const std::string selected = SelectedText();
    if (!selected.empty()) GUIUtility::SetSystemCopyBuffer(selected);
}

}  // namespace engine
