#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "ui/buttons/BaseBtn.h"

#include <cstdint>
#include <functional>

namespace engine {
class Binder;
class Slider;
class Text;
}  // namespace engine

namespace kestrune::ui {

class DummyBtn;

// A plain list row of one modifier kind: "Name " and its id, and its count when above 1. Its
// button reports the modifier id, and only when a callback was given. No page makes one.
//
// Template fields: "_name", "_count", "_button" (DummyBtn).
class ModifierItem : public engine::Script {
public:
    static void RegisterComponent();

    void SetModifier(std::int32_t modifierId, std::int32_t count,
                     std::function<void(std::int32_t)> onClick);

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _count;
    engine::Ref<DummyBtn> _button;
    BaseBtn::ListenerHandle _buttonHandle = 0;
};

// A plain list row of one modifier's parts: "Name " and its id, a bar at count / maxCount and
// the text "count/maxCount". No page makes one.
//
// Template fields: "_name", "_progressbar", "_progressText".
class PartItem : public engine::Script {
public:
    static void RegisterComponent();

    void SetPart(std::int32_t partId, std::int32_t count, std::int32_t maxCount);

    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Slider> _progressbar;
    engine::Ref<engine::Text> _progressText;
};

}  // namespace kestrune::ui
