#pragma once

#include "ui/rewards/UiDropSmallBaseAnim.h"

#include <cstdint>
#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace kestrune::ui {

class CharacterLoader;

// The small summary item of a card: its picture behind a spinner, and its age.
//
// Template fields: those of the base, "_image", "_loader", "_age".
class UiCardSmall : public UiDropSmallBaseAnim {
public:
    static void RegisterComponent();

    void Load(const std::string& imageUrl, std::int32_t age);
    void Dispose() override;

    void Bind(engine::Binder& binder) override;

private:
    engine::Ref<engine::Image> _image;
    engine::Ref<CharacterLoader> _loader;
    engine::Ref<engine::Text> _age;
};

}  // namespace kestrune::ui
