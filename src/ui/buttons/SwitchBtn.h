#pragma once

#include "ui/buttons/BaseBtn.h"
#include "ui/collection/SortingSettings.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Material;
class Sprite;
class Text;
}  // namespace engine

namespace kestrune::ui {

// A button of the collection's sorting panel: active or inactive (it never locks), standing
// for one sorting kind.
//
// Template fields: "_text", "_bg", "_activeMaterial", "_inactiveMaterial" (font
// materials), "_activeBg", "_inactiveBg" (sprites), "_sortingType".
class SwitchBtn : public BaseBtn {
public:
    static void RegisterComponent();

    void Activate();
    void Deactivate();
    void SetText(const std::string& text);
    SortingSettings::SortingType SortingType() const { return _sortingType; }

    void Bind(engine::Binder& binder) override;

private:
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Image> _bg;
    std::shared_ptr<engine::Material> _activeMaterial;
    std::shared_ptr<engine::Material> _inactiveMaterial;
    std::shared_ptr<engine::Sprite> _activeBg;
    std::shared_ptr<engine::Sprite> _inactiveBg;
    SortingSettings::SortingType _sortingType{};
};

}  // namespace kestrune::ui
