#pragma once

#include "ui/buttons/StateBtn.h"

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace kestrune::ui {

// A state button with an icon and a label.
//
// Template fields: "_icon", "_text".
class IconTextStateBtn : public StateBtn {
public:
    static void RegisterComponent();

    // The label, then a layout rebuild.
    void Load(const std::string& text);

    void Bind(engine::Binder& binder) override;

protected:
    void PerformOnStart() override;

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _text;
};

}  // namespace kestrune::ui
