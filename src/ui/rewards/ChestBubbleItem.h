#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"

#include <memory>
#include <string>

namespace engine {
class Binder;
class CanvasGroup;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace kestrune::ui {

// One item of the chest contents bubble: an icon and a count.
//
// Template fields: "_count", "_icon", "_canvasGroup".
class ChestBubbleItem : public engine::Script {
public:
    static void RegisterComponent();

    void Load(std::shared_ptr<engine::Sprite> icon, const std::string& count);
    float Alpha() const;
    void SetAlpha(float alpha);

    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace kestrune::ui
