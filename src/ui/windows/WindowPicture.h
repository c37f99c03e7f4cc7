#pragma once

#include "platform/engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Image;
}

namespace kestrune {
class LocaleLibData;
}

namespace kestrune::ui {

// What the share, chest and news windows share: the loaded locale texts, and a picture from
// the file cache of the player's content (a JPEG, wrap mode Repeat).
class WindowPicture {
public:
    // The loaded locale texts, or null.
    static const LocaleLibData* Locale();
    // `onComplete` (may be null) runs once the picture is applied. An empty path is logged and
    // loads nothing: the completion never runs.
    static void Load(const engine::Ref<engine::Image>& image, const std::string& url,
                     std::function<void()> onComplete);
};

}  // namespace kestrune::ui
