#pragma once

#include "platform/engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace kestrune::ui {

class CharacterLoader;

// How the card views show a card: the spinner restarts, the picture comes through the file
// cache of the player's content (a KTX2 picture, wrap mode Repeat) and stops the spinner when
// the load ends either way, and the age reads "<shared.age> <age>".
class CardPicture {
public:
    static void Load(CharacterLoader& loader, const engine::Ref<engine::Image>& image,
                     engine::Text& ageLabel, const std::string& imageUrl, std::int32_t age);
};

}  // namespace kestrune::ui
