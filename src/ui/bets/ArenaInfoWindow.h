#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/framework/Window.h"

namespace engine {
class Text;
}

namespace kestrune::ui {

// The static explanation of arenas, likes and wins, opened from the arena chooser's info
// button.
//
// Template fields: those of Window; the texts "_title", "_descriptionArena",
// "_descriptionLike", "_descriptionWin", "_tapText". The rest of the template is decoration.
class ArenaInfoWindow : public Window {
public:
    static constexpr const char* TemplateName = "ArenaInfo";

    static void RegisterComponent();

    void Load() override;

    void Bind(engine::Binder& binder) override;

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _descriptionArena;
    engine::Ref<engine::Text> _descriptionLike;
    engine::Ref<engine::Text> _descriptionWin;
    engine::Ref<engine::Text> _tapText;
};

}  // namespace kestrune::ui
