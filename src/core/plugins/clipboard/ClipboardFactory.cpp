/*
 * Makes a new Android clipboard object at each call and passes ownership to the caller.
 */
#include "core/plugins/clipboard/ClipboardFactory.h"

#include "core/plugins/clipboard/AndroidClipboard.h"

namespace vornhald::plugins {

std::unique_ptr<IClipboard> ClipboardFactory::Create() {
    return std::make_unique<AndroidClipboard>();
}

}  // namespace vornhald::plugins
