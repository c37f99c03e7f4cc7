#pragma once

#include "core/plugins/clipboard/IClipboard.h"

namespace vornhald::plugins {

// Android's clipboard service. Android lets only its UI thread touch the clipboard, so the
// write is posted there and happens after Push has returned.
class AndroidClipboard : public IClipboard {
public:
    static constexpr const char* CLIP_DATA_CLASS = "android.content.ClipData";
    static constexpr const char* CLIPBOARD_SERVICE = "clipboard";
    static constexpr const char* CLIP_LABEL = "text";

    void Push(const std::string& message) override;
};

}  // namespace vornhald::plugins
