#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"

#include <string>

namespace engine {
class Binder;
class CanvasGroup;
class Text;
}  // namespace engine

namespace kestrune::ui {

// The content of the day bubble: the time left until the day ends under its description.
//
// Template fields: "_description", "_count" (labels), "_canvasGroup" (the item's alpha).
class DayBubbleItem : public engine::Script {
public:
    static void RegisterComponent();

    // The time text in "_count", the daily quest's day description in "_description".
    void Load(const std::string& time);
    engine::CanvasGroup* CanvasGroup() const;

    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace kestrune::ui
