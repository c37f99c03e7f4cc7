#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"

#include <memory>
#include <string>

namespace engine {
class Binder;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace kestrune::ui {

// One reward line: an icon and a count text, shown as the caller gives it (a number, a range,
// or an amount with a plus sign). The line's layout is rebuilt at once after each change.
//
// Template fields: "_image", "_count".
class UiDrop : public engine::Script {
public:
    static void RegisterComponent();

    void Load(std::shared_ptr<engine::Sprite> sprite, const std::string& count);
    void SetText(const std::string& count);

    void Bind(engine::Binder& binder);

protected:
    void Start() override;

private:
    void RebuildLayout();

    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace kestrune::ui
