#pragma once

#include "ui/buttons/BaseBtn.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace kestrune::ui {

// A language of the language list: normal, or selected for the current language.
//
// Template fields: "_image", "_text" (optional), "_normalState", "_selectedState" (sprites).
class LanguageStateBtn : public BaseBtn {
public:
    static void RegisterComponent();

    void SetText(const std::string& text);
    // The normal sprite, unlocked.
    void SetNormalState();
    // Locked when needLock, else unlocked; the selected sprite.
    void SetSelectedState(bool needLock);

    void Bind(engine::Binder& binder) override;

protected:
    void PerformOnStart() override;

private:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _text;
    std::shared_ptr<engine::Sprite> _normalState;
    std::shared_ptr<engine::Sprite> _selectedState;
};

}  // namespace kestrune::ui
