#pragma once

#include "debug/hud/HUDWidget.h"
#include "platform/engine/core/Ref.h"

#include "platform/engine/core/RoutineHandle.h"

#include <cstdint>
#include <string>

namespace engine {
class Binder;
class Button;
class Text;
}  // namespace engine

namespace kestrune::debugging {

// Shows the heap in use every second; a tap on it gives freed memory back to the system.
class HeapWidget : public HUDWidget {
public:
    static constexpr std::uint64_t _mbDivider = 1048576;

    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    void ShowHeap();
    // "{0}Mb" of whole megabytes.
    static std::string HeapText(std::uint64_t bytes);
    // Bytes of the heap in use now.
    static std::uint64_t HeapSize();

    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Text> _heapText;
    engine::Ref<engine::Button> _bodyBtn;
    engine::RoutineHandle _calculateLoop;
};

}  // namespace kestrune::debugging
