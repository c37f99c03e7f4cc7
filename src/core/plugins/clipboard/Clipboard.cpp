#include "core/plugins/clipboard/Clipboard.h"

#include "core/plugins/clipboard/ClipboardFactory.h"
#include "core/plugins/clipboard/IClipboard.h"

#include <memory>

namespace vornhald::plugins {
namespace {

IClipboard* Implementation() {
    static const std::unique_ptr<IClipboard> s_clipboard = ClipboardFactory::Create();
    return s_clipboard.get();
}

}  // namespace

void Clipboard::Push(const std::string& message) {
    IClipboard* clipboard = Implementation();
    if (!clipboard) return;
    clipboard->Push(message);
}

}  // namespace vornhald::plugins
