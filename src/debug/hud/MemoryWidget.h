#pragma once

#include "debug/hud/HUDWidget.h"
#include "platform/engine/core/Ref.h"

#include "platform/engine/core/RoutineHandle.h"

#include <cstdint>

namespace engine {
class Binder;
class Button;
class Text;
}  // namespace engine

namespace kestrune::debugging {

// Shows the memory in use and the machine's memory every ten seconds.
class MemoryWidget : public HUDWidget {
public:
    static constexpr std::uint64_t _mbDivider = 1048576;

    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    void ShowMemory();

    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Text> _memoryText;
    engine::RoutineHandle _calculateLoop;
};

}  // namespace kestrune::debugging
