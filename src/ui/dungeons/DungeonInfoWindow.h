#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace kestrune::ui {

class DummyBtn;

// Explains the four dungeon elements: a bubble text and each element's title, in element order
// whatever the library's order. A tap anywhere runs onClose (when set), then the window hides.
//
// Template fields: those of Window; the references "_tapText", "_button" (the full-window tap
// area), "_bubbleText", "_bubbleLayout", "_element1Title" to "_element4Title".
class DungeonInfoWindow : public Window {
public:
    static constexpr const char* TemplateName = "DungeonInfo";

    static void RegisterComponent();

    void Preload(Action onClose);
    void Load() override;
    // The text, and the bubble laid out again at once.
    void SetBubbleText(const std::string& text);
    void OnClick();
    // The back key, the dim layer and a downward swipe are the tap.
    void GoBack() override;

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    engine::Ref<engine::Text> _tapText;
    engine::Ref<DummyBtn> _button;
    engine::Ref<engine::Text> _bubbleText;
    engine::Ref<engine::RectTransform> _bubbleLayout;
    std::array<engine::Ref<engine::Text>, 4> _elementTitles;
    Action _onClose;
    std::optional<BaseBtn::ListenerHandle> _click;
};

}  // namespace kestrune::ui
