#pragma once

#include "platform/engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
}

namespace kestrune {
class LocaleLibData;
}

namespace kestrune::ui {

class CharacterLoader;

// What the windows about one card share: the loaded locale texts, and a card picture from the
// file cache of the player's content (KTX, wrap mode Repeat) behind its spinner, which is
// aborted and restarted before the load and stopped when the load ends either way.
class CardWindowPicture {
public:
    // The loaded locale texts, or null.
    static const LocaleLibData* Locale();
    // "<shared.age> <age>".
    static std::string AgeText(int age);
    // An empty key loads nothing and leaves the spinner playing.
    static void Load(CharacterLoader& loader, const engine::Ref<engine::Image>& image,
                     const std::string& imageUrl);
};

}  // namespace kestrune::ui
