/*
 * Copies through a temporary text editor, selecting everything first because Copy takes the
 * selection.
 */
#include "core/plugins/clipboard/TextEditorClipboard.h"

#include "platform/engine/ui/TextEditor.h"

namespace vornhald::plugins {

void TextEditorClipboard::Push(const std::string& message) {
    engine::TextEditor editor;
    editor.text = message;
    editor.SelectAll();
    editor.Copy();
}

}  // namespace vornhald::plugins
