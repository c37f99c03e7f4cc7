#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Binder;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace kestrune::ui {

// The element badge of the dungeon views: the element's icon and a number (a card's attack or a
// boss attack's power).
//
// Template fields: the references "_elementImage", "_elementValue"; "_sprites", the icons of
// the four elements in element order (Temptation, Intrigue, Domination, Submission).
class UiElement : public engine::Script {
public:
    static constexpr const char* TemplateName = "UiElement";

    static void RegisterComponent();

    // The number as a decimal integer; elements 1 to 4 set their icon, any other id keeps the
    // icon shown.
    void Load(std::int32_t elementId, std::int32_t count);

    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Image> _elementImage;
    engine::Ref<engine::Text> _elementValue;
    std::vector<std::shared_ptr<engine::Sprite>> _sprites;
};

}  // namespace kestrune::ui
