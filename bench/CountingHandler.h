#pragma once

#include "core/juggler/IUpdateHandler.h"

#include <cstdint>

namespace benchsupport {

// The update handler of the hub benchmark and of its anchor. Its hook is defined in its own
// translation unit, so that the anchor's loop makes the same virtual call that the hub makes
// and the compiler cannot replace it with the inlined increment.
class CountingHandler final : public vornhald::IUpdateHandler {
public:
    void OnUpdate() override;
    std::uint64_t calls = 0;
};

}  // namespace benchsupport
