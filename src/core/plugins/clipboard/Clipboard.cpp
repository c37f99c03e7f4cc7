/*
 * Forwards the text to the implementation that the facade creates once and keeps; if the factory
 * gave null, nothing is copied.
 */
#include "core/plugins/clipboard/Clipboard.h"

#include "core/plugins/PlatformFacade.h"
#include "core/plugins/clipboard/ClipboardFactory.h"
#include "core/plugins/clipboard/IClipboard.h"

namespace vornhald::plugins {
namespace {

using Facade = PlatformFacade<IClipboard, ClipboardFactory>;

}  // namespace

void Clipboard::Push(const std::string& message) {
    Facade::With([&](IClipboard& clipboard) { clipboard.Push(message); });
}

}  // namespace vornhald::plugins
