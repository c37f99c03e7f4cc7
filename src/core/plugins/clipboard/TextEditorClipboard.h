#pragma once

#include "core/plugins/clipboard/IClipboard.h"

namespace vornhald::plugins {

// The clipboard of the engine's own text editing, for builds without a platform clipboard: the
// message is set in a text editor, selected whole and copied to the engine's system copy buffer.
class TextEditorClipboard : public IClipboard {
public:
    void Push(const std::string& message) override;
};

}  // namespace vornhald::plugins
