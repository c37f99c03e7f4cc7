#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"

#include <cstdint>
#include <string>

namespace engine {
class Binder;
class Image;
class Text;
}  // namespace engine

namespace kestrune::ui {

class CharacterLoader;

// A card picture behind a spinner, and its age; no animation.
//
// Template fields: "_image", "_loader", "_age".
class UiCard : public engine::Script {
public:
    static void RegisterComponent();

    void Load(const std::string& imageUrl, std::int32_t age);

    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Image> _image;
    engine::Ref<CharacterLoader> _loader;
    engine::Ref<engine::Text> _age;
};

}  // namespace kestrune::ui
