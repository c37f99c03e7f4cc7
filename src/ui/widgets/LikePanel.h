#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"

#include <memory>

namespace engine {
class Binder;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace kestrune::ui {

// A plate with an icon and a count.
class LikePanel : public engine::Script {
public:
    static void RegisterComponent();

    // The back is drawn nine-sliced; the count in plain decimal.
    void Load(std::shared_ptr<engine::Sprite> back, std::shared_ptr<engine::Sprite> icon,
              int count);
    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Image> _imageBack;
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::Image> _imageIcon;
};

}  // namespace kestrune::ui
